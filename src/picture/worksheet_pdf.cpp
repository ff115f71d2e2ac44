/*
 * Lays a worksheet out down A4 pages and returns the finished PDF as bytes built in memory.
 * PageWriter keeps a cursor, y_, which its drawing methods move down past what they drew; they ask
 * Room for space first, and it starts a new page when too little is left. The order of calls is
 * therefore the order on paper. In the questions variant the tables are gone through a second time
 * to print the answers.
 */
#include "picture/worksheet_pdf.h"

#include "platform/qpainter_canvas.h"
#include "worksheet/worksheet_plot.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace picture {

namespace {

// In points, at 72 to the inch.
constexpr int kResolution = 72;
constexpr int kMargin = 40;
constexpr int kRowHeight = 16;
constexpr int kPlotWidth = 480;
constexpr int kPlotHeight = 274;
constexpr int kTextPoints = 9;

class PageWriter {
public:
    PageWriter(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter)
    {
        const QRect page = painter.viewport();
        width_ = page.width() - 2 * kMargin;
        bottom_ = page.height() - kMargin;
    }

    // At 16 points this asks for 48 but moves y_ by only 32, 20 down to the baseline and 12 below
    // it, so one row still fits under the heading. The font is left plain at kTextPoints for
    // whatever is drawn next.
    void Heading(const QString& text, int points)
    {
        QFont font = painter_.font();
        font.setPointSize(points);
        font.setBold(true);
        Room(2 * points + kRowHeight);
        painter_.setFont(font);
        y_ += points + 4;
        painter_.drawText(kMargin, y_, text);
        y_ += points / 2 + 4;
        font.setPointSize(kTextPoints);
        font.setBold(false);
        painter_.setFont(font);
    }

    void Line(const QString& text)
    {
        Room(kRowHeight);
        y_ += kRowHeight;
        painter_.drawText(kMargin, y_ - 4, text);
    }

    void Plot(const worksheet::Worksheet& sheet)
    {
        Room(kPlotHeight);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        painter_.save();
        // The plot draws from its own (0, 0); restore() undoes the shift, since the other methods
        // use page coordinates.
        painter_.translate(kMargin, y_);
        platform::QPainterCanvas canvas(painter_, QRect(0, 0, kPlotWidth, kPlotHeight), palette);
        worksheet::DrawWorksheetPlot(canvas, kPlotWidth, kPlotHeight, sheet.model, sheet.showAll);
        painter_.restore();
        y_ += kPlotHeight;
    }

    void Table(const worksheet::Table& table, bool emptyAnswers)
    {
        // Whole on one page where a page holds it.
        const int height = 2 * 11 + kRowHeight + static_cast<int>(table.rows.size() + 1) * kRowHeight;
        // Three rows are estimated at 22 + 16 + 64 = 102, a little over the 96 they use, so a
        // table that fits a page does not break inside. One too tall for any page starts here and
        // breaks between rows.
        if (y_ + height > bottom_ && height <= bottom_ - kMargin)
            NewPage();
        Heading(QString::fromStdString(table.heading), 11);
        // With width_ at 500, two columns get 200 each and nine get 55; max() keeps a table
        // without columns from dividing by zero.
        const int columns = static_cast<int>(table.columns.size());
        // A table of a few columns names its rows in words; a wide one holds numbers.
        const int cell = std::min(width_ / std::max(columns, 1), columns <= 2 ? 200 : 120);
        // Both vectors are indexed up to columns, so they must be at least that long.
        const auto row = [&](const std::vector<QString>& texts, const std::vector<bool>& header) {
            Room(kRowHeight);
            for (int i = 0; i < columns; ++i) {
                const QRect box(kMargin + i * cell, y_, cell, kRowHeight);
                painter_.drawRect(box);
                QFont font = painter_.font();
                font.setBold(header[static_cast<std::size_t>(i)]);
                painter_.setFont(font);
                painter_.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                                  texts[static_cast<std::size_t>(i)]);
            }
            QFont font = painter_.font();
            font.setBold(false);
            painter_.setFont(font);
            y_ += kRowHeight;
        };
        std::vector<QString> names;
        for (const std::string& column : table.columns)
            names.push_back(QString::fromStdString(column));
        row(names, std::vector<bool>(names.size(), true));
        for (const std::vector<worksheet::Cell>& cells : table.rows) {
            std::vector<QString> texts;
            std::vector<bool> header;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                // A blanked answer keeps its place in the row, so its box is still drawn.
                texts.push_back(cells[i].answer && emptyAnswers ? QString() : QString::fromStdString(cells[i].text));
                header.push_back(i == 0);
            }
            // A short row is padded with empty plain cells; a long one loses its surplus.
            texts.resize(names.size());
            header.resize(names.size());
            row(texts, header);
        }
        y_ += kRowHeight / 2;
    }

    void NewPage()
    {
        writer_.newPage();
        y_ = kMargin;
    }

private:
    // A new page when what comes does not fit on this one.
    void Room(int height)
    {
        // With bottom_ at 802, a row starting at 786 just fits and one at 787 goes to the next
        // page.
        if (y_ + height > bottom_)
            NewPage();
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    int width_ = 0;
    int bottom_ = 0;
    int y_ = kMargin;
};

} // namespace

std::string WorksheetPdfBytes(const worksheet::Worksheet& sheet, bool questions)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Declared before the painter so that it outlives it. Both must be gone before the buffer
        // is read, because the end of the PDF is written only when painting finishes.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Makes one unit one point, so font sizes and the layout constants share a scale;
        // PageWriter measures the page in these units.
        writer.setResolution(kResolution);
        writer.setTitle(QString::fromStdString(sheet.title));
        writer.setCreator("dct-teacher");
        QPainter painter(&writer);
        QFont font("Liberation Sans");
        font.setPointSize(kTextPoints);
        painter.setFont(font);
        PageWriter page(writer, painter);
        page.Heading(QString::fromStdString(sheet.title), 16);
        page.Line(QString("The samples as dots and the signal rebuilt from the first N = %1 coefficients as a line; "
                          "the values on the left are those of the grid's lines.")
                      .arg(sheet.model.CoefficientCount));
        page.Plot(sheet);
        for (const worksheet::Table& table : sheet.tables)
            page.Table(table, questions);
        if (questions) {
            page.NewPage();
            page.Heading("Answers", 16);
            for (const worksheet::Table& table : sheet.tables) {
                if (worksheet::HasAnswers(table))
                    page.Table(table, false);
            }
        }
    }
    return buffer.data().toStdString();
}

} // namespace picture
