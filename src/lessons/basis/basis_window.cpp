#include "lessons/basis/basis_window.h"

#include "dct/basis.h"
#include "dct/number_text.h"
#include "plot/coefficient_bars.h"
#include "plot/grey_strip.h"
#include "plot/legend_swatch.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/read_aloud_label.h"
#include "lessons/basis/basis_row_texts.h"
#include "lessons/common/reconstruction_figures_text.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <functional>

using plot::BasisRowKind;
using plot::BasisRowsLargest;
using plot::DrawBasisRow;
using plot::DrawCoefficientBar;
using plot::DrawGreyStrip;
using plot::DrawLegendSwatch;
using plot::LargestCoefficient;

using drawing::Canvas;

namespace lessons::basis {

using platform::PaintBox;

namespace {

constexpr int kGap = 8; // between the parts
constexpr int kRowGap = 2;
constexpr int kCoefficientDecimals = 4;
constexpr int kSmallestRowHeight = 22;
constexpr int kSmallestCurveWidth = 64;
constexpr int kSmallestBarWidth = 64;
constexpr int kSwatchWidth = 24;
// Small enough for any screen at any scale; the content scrolls below it.
constexpr QSize kSmallestWindow(200, 160);
constexpr QSize kOpeningSize(520, 600);
// A strip's squares stay a few rows high however wide the window is.
constexpr int kTallestStrip = 48;

// A strip of eight squares is an eighth as high as it is wide; two strips in
// one column are then of one size to the pixel.
class StripBox : public PaintBox {
public:
    using PaintBox::PaintBox;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return std::min(width / dct::kBlockLength, kTallestStrip); }
};

// A paint box whose tooltip is its own text: the box turns the tooltip event
// into Hint, so the text is shown from there.
template <class Box = PaintBox>
PaintBox* Part(QWidget* parent, const QString& name, PaintBox::Drawing draw)
{
    auto* box = new Box(parent, std::move(draw));
    box->setAccessibleName(name);
    QObject::connect(box, &PaintBox::Hint, box, [box](QPoint position) {
        if (box->toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(box->mapToGlobal(position), box->toolTip(), box);
    });
    return box;
}

void Describe(QWidget& part, const QString& text)
{
    part.setAccessibleDescription(text);
    part.setToolTip(text);
}

QLabel* Heading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

std::string CoefficientText(const DctModel& model, int k)
{
    return dct::FormatFixed(model.Coefficients.at(static_cast<std::size_t>(k)), kCoefficientDecimals);
}

} // namespace

BasisWindow::BasisWindow(LessonState& state, QWidget* owner, const QString& title)
    : LessonWindow(state, owner, title), model_(state.Model())
{
    setObjectName("BasisWindow");
    setMinimumSize(kSmallestWindow);

    Scroll = new QScrollArea(this);
    Scroll->setFrameShape(QFrame::NoFrame);
    Scroll->setWidgetResizable(true);
    Scroll->setWidget(BuildContent());
    // The window behind is filled already; the content would fill it again.
    Scroll->widget()->setAutoFillBackground(false);
    Scroll->viewport()->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Scroll);
    ShowRows();
    // All of the content where the screen has room for it: placement
    // shrinks the window to the screen, and the content scrolls there.
    const QSize scrollBars(Scroll->verticalScrollBar()->sizeHint().width(),
                           Scroll->horizontalScrollBar()->sizeHint().height());
    resize(kOpeningSize.expandedTo(Scroll->widget()->sizeHint() + scrollBars));
    // The figures only once the size is chosen: it is the same for any row.
    Name({{WeightedChoice, "WeightedChoice"}, {UnitChoice, "UnitChoice"}, {RowsArea, "RowsArea"},
          {SampleStrip, "SampleStrip"}, {RebuiltStrip, "RebuiltStrip"}, {Figures, "Figures"}, {Scroll, "Scroll"},
          {QuantiseButton, "QuantiseButton"}});
    NameRow(RowTitles, "RowTitle");
    NameRow(CoefficientTexts, "CoefficientText");
    NameRow(Curves, "Curve");
    NameRow(Bars, "Bar");
    Refresh(LessonState::Change::Samples);
}

QWidget* BasisWindow::BuildContent()
{
    auto* content = new QWidget;
    content->setObjectName("BasisContent");
    Figures = new platform::ReadAloudLabel(tr("Figures"), content);
    Figures->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    layout->addLayout(BuildChoiceAndLegend(content));
    layout->addLayout(BuildRows(content), 1);
    layout->addLayout(BuildStrips(content));
    auto* figures = new QHBoxLayout;
    // As wide as its text, so that new figures repaint the text and not the
    // window's width.
    figures->addWidget(Figures);
    figures->addStretch(1);
    QuantiseButton = new QPushButton(tr("&Quantise…"), content);
    QuantiseButton->setToolTip(tr("The same row with its coefficients quantised as JPEG does (F6)"));
    connect(QuantiseButton, &QPushButton::clicked, this, &BasisWindow::QuantiseAsked);
    figures->addWidget(QuantiseButton, 0, Qt::AlignBottom);
    layout->addLayout(figures);
    return content;
}

// Which rows show, and what their inks mean, side by side.
QLayout* BasisWindow::BuildChoiceAndLegend(QWidget* content)
{
    WeightedChoice = new QRadioButton(tr("&Weighted by the coefficients"), content);
    UnitChoice = new QRadioButton(tr("The basis functions &themselves"), content);
    WeightedChoice->setChecked(true);
    auto* choice = new QButtonGroup(content);
    choice->addButton(WeightedChoice);
    choice->addButton(UnitChoice);
    connect(WeightedChoice, &QRadioButton::toggled, this, &BasisWindow::ShowRows);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kGap);
    grid->setVerticalSpacing(0);
    grid->addWidget(WeightedChoice, 0, 0);
    grid->addWidget(UnitChoice, 1, 0);
    const auto legend = [&](int row, bool used, const QString& text) {
        PaintBox* swatch = Part(content, text, [used](Canvas& canvas, int width, int height) {
            DrawLegendSwatch(canvas, width, height, used ? plot::kKeptBar : plot::kLeftOutBar);
        });
        swatch->setFixedWidth(kSwatchWidth);
        grid->addWidget(swatch, row, 1);
        grid->addWidget(Heading(content, text), row, 2);
    };
    // Words without colours: the swatch shows the ink, whatever the scheme.
    legend(0, true, tr("used (k < N)"));
    legend(1, false, tr("left out (k ≥ N)"));
    grid->setColumnStretch(3, 1);
    return grid;
}

// Title, coefficient, cosine and bar of each k on one line, k = 0 at the top.
QLayout* BasisWindow::BuildRows(QWidget* content)
{
    RowsArea = new QWidget(content);
    auto* grid = new QGridLayout(RowsArea);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kGap);
    grid->setVerticalSpacing(kRowGap);
    for (int k = 0; k < dct::kBlockLength; ++k) {
        const auto at = static_cast<std::size_t>(k);
        RowTitles[at] = Heading(RowsArea, BasisRowTitle(k));
        CoefficientTexts[at] = new platform::Label(RowsArea);
        CoefficientTexts[at]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        CoefficientTexts[at]->SetSpokenName(BasisCoefficientName(k));
        Curves[at] = Part(RowsArea, tr("Row k = %1").arg(k), [this, k](Canvas& canvas, int width, int height) {
            DrawBasisRow(canvas, width, height, model_, k, RowKind(), rowsLargest_);
        });
        Curves[at]->setMinimumSize(kSmallestCurveWidth, kSmallestRowHeight);
        Bars[at] = Part(RowsArea, {}, [this, k](Canvas& canvas, int width, int height) {
            DrawCoefficientBar(canvas, width, height, model_.Coefficients.at(static_cast<std::size_t>(k)),
                               barsLargest_, k < model_.CoefficientCount);
        });
        Bars[at]->setMinimumSize(kSmallestBarWidth, kSmallestRowHeight);
        grid->addWidget(RowTitles[at], k, 0);
        // As tall as its text, so that a new value repaints the text and not the row.
        grid->addWidget(CoefficientTexts[at], k, 1, Qt::AlignVCenter);
        grid->addWidget(Curves[at], k, 2);
        grid->addWidget(Bars[at], k, 3);
        grid->setRowStretch(k, 1);
    }
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout;
    layout->addWidget(RowsArea);
    return layout;
}

QLayout* BasisWindow::BuildStrips(QWidget* content)
{
    SampleStrip = Part<StripBox>(content, tr("Samples as grey levels"), [this](Canvas& canvas, int width, int height) {
        DrawGreyStrip(canvas, width, height, model_.Samples);
    });
    RebuiltStrip = Part<StripBox>(content, tr("Rebuilt signal as grey levels"),
                                  [this](Canvas& canvas, int width, int height) {
                                      DrawGreyStrip(canvas, width, height, dct::RebuiltAtSamplePositions(model_));
                                  });
    for (PaintBox* strip : {SampleStrip, RebuiltStrip})
        strip->setMaximumHeight(kTallestStrip);
    auto* strips = new QGridLayout;
    strips->setSpacing(kGap);
    strips->addWidget(Heading(content, tr("Samples")), 0, 0);
    strips->addWidget(SampleStrip, 0, 1);
    strips->addWidget(Heading(content, tr("Rebuilt")), 1, 0);
    strips->addWidget(RebuiltStrip, 1, 1);
    strips->setColumnStretch(1, 1);
    return strips;
}

BasisRowKind BasisWindow::RowKind() const
{
    return UnitChoice->isChecked() ? BasisRowKind::Unit : BasisRowKind::Weighted;
}

void BasisWindow::Refresh(LessonState::Changes what)
{
    if (!LessonState::RowChanged(what))
        return;
    Figures->Show(ReconstructionFiguresText(model_.CoefficientCount, dct::ReconstructionFiguresOf(model_)));
    ShowRows();
}

void BasisWindow::ShowRows()
{
    const BasisRowKind kind = RowKind();
    rowsLargest_ = BasisRowsLargest(model_, kind);
    barsLargest_ = LargestCoefficient(model_.Coefficients);
    RowsArea->setAccessibleName(kind == BasisRowKind::Weighted ? tr("Weighted basis functions")
                                                               : tr("Basis functions at amplitude 1"));
    for (int k = 0; k < dct::kBlockLength; ++k) {
        const auto at = static_cast<std::size_t>(k);
        CoefficientTexts[at]->SetCaption(CoefficientText(model_, k));
        const QString row = BasisRowDescription(model_, k, kind);
        Describe(*RowTitles[at], row);
        Describe(*Curves[at], row);
        const QString bar = BasisBarText(model_, k);
        Bars[at]->setAccessibleName(bar);
        Bars[at]->setToolTip(bar);
        Curves[at]->InvalidateChanges();
        Bars[at]->InvalidateChanges();
    }
    Describe(*SampleStrip, tr("0 is black, 255 white."));
    Describe(*RebuiltStrip, tr("0 is black, 255 white."));
    SampleStrip->InvalidateChanges();
    RebuiltStrip->InvalidateChanges();
    WidenCoefficientColumn();
}

void BasisWindow::WidenCoefficientColumn()
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int k = 0; k < dct::kBlockLength; ++k)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(CoefficientText(model_, k))));
    // A pixel to spare for the rounding of text widths.
    for (platform::Label* text : CoefficientTexts)
        text->setMinimumWidth(widest + 2);
}

void BasisWindow::changeEvent(QEvent* event)
{
    ExtraWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        WidenCoefficientColumn();
}

} // namespace lessons::basis
