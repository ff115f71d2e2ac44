// The Image Block window lays itself out: at any quality, on a quiet block
// or a busy one, on a wide picture or a tall one, in grey or in colour (which
// asks for no more height than grey), in a small font or a large one, in its own size or squeezed
// towards a 1024x768 screen, with the table marked custom and the zig-zag
// path drawn, no part that draws text or a picture lies over another, and
// every text is whole in its part.
#include "block/block_grid.h"
#include "block/chroma_subsampling.h"
#include "block/test_images.h"
#include "form_fixture.h"
#include "lessons/image_block/image_block_window.h"
#include "scoped_font.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <optional>
#include <random>

using lessons::image_block::ImageBlockWindow;

Q_DECLARE_METATYPE(std::optional<block::ChromaSampling>)

namespace {

// A photograph's worth of detail: soft shading under strong grain, so that
// at quality 100 nearly every level of every block is kept and its code is
// as long as a block's gets.
block::GreyImage BusyPhoto(int width, int height)
{
    block::GreyImage picture = block::BlankImage(width, height);
    std::mt19937 grain(7U);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int shade = 60 + (x * 3 + y * 2) % 120;
            picture.Pixels[std::size_t(y * width + x)] = std::uint8_t(shade + int(grain() % 70U));
        }
    return picture;
}

// The first block of the picture with both of its greys in it.
QPoint EdgeBlock(const block::GreyImage& picture)
{
    for (int row = 0; row < block::BlocksDown(picture); ++row)
        for (int col = 0; col < block::BlocksAcross(picture); ++col) {
            const block::PixelBlock pixels = block::BlockAt(picture, col, row);
            if (*std::min_element(pixels.begin(), pixels.end()) != *std::max_element(pixels.begin(), pixels.end()))
                return {col, row};
        }
    return {};
}

template <class... Kinds>
bool IsAny(const QObject* object)
{
    return (... || (qobject_cast<const Kinds*>(object) != nullptr));
}

// A control that draws its own inner parts: those parts are its business.
bool IsWholeControl(const QObject* object)
{
    return IsAny<QAbstractItemView, QAbstractSpinBox, QComboBox>(object);
}

struct Drawn {
    QWidget* part;
    QRect shown; // in the window, cut to what the parts around it show
};

// Every part that draws: the controls that draw their own inner parts, and
// every other part with nothing inside it.
QList<Drawn> DrawnParts(QWidget& window)
{
    QList<Drawn> parts;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (!part->isVisible())
            continue;
        bool inner = false;
        for (QWidget* around = part->parentWidget(); around && around != &window; around = around->parentWidget())
            inner = inner || IsWholeControl(around);
        const bool hasParts = !part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        if (inner || (hasParts && !IsWholeControl(part)))
            continue;
        QRect shown(part->mapTo(&window, QPoint(0, 0)), part->size());
        for (QWidget* around = part->parentWidget(); around && around != &window; around = around->parentWidget())
            shown &= QRect(around->mapTo(&window, QPoint(0, 0)), around->size());
        if (!shown.isEmpty())
            parts.append({part, shown});
    }
    return parts;
}

QString Named(const QWidget* part)
{
    return QString("%1 %2").arg(part->metaObject()->className(), part->objectName());
}

// Why a part's text is not whole in it; empty when it is.
QString CutText(const QWidget& part)
{
    const auto cut = [&](const QString& text) { return Named(&part) + " cuts \"" + text + "\""; };
    if (const auto* label = qobject_cast<const QLabel*>(&part)) {
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width() &&
                                                  label->sizeHint().height() <= label->height();
        return fits ? QString() : cut(label->text());
    }
    if (IsAny<QAbstractButton, QAbstractSpinBox, QComboBox>(&part)) {
        const QSize wanted = part.sizeHint();
        return wanted.width() <= part.width() && wanted.height() <= part.height() ? QString() : cut({});
    }
    if (const auto* table = qobject_cast<const QTableWidget*>(&part)) {
        const QFontMetrics metrics = table->fontMetrics();
        if (table->horizontalHeader()->length() > table->viewport()->width() ||
            table->verticalHeader()->length() > table->viewport()->height())
            return cut("its cells");
        for (int v = 0; v < table->rowCount(); ++v)
            for (int u = 0; u < table->columnCount(); ++u) {
                const QString text = table->item(v, u)->text();
                if (metrics.horizontalAdvance(text) + 5 > table->columnWidth(u) || metrics.height() > table->rowHeight(v))
                    return cut(text);
            }
    }
    return {};
}

void SettleLayout()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

class ImageBlockLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void nothingOverlapsAndEveryTextIsWhole_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("growsWhileOpen");
        QTest::addColumn<std::optional<block::ChromaSampling>>("colour");
        const std::optional<block::ChromaSampling> grey;
        QTest::newRow("10 pt") << 10 << false << grey;
        QTest::newRow("18 pt") << 18 << false << grey;
        QTest::newRow("grows to 18 pt while open") << 18 << true << grey;
        // The planes, the rule, the channel and the longer figures.
        QTest::newRow("10 pt in 4:2:0") << 10 << false << std::optional(block::ChromaSampling::HalfEachWay);
        QTest::newRow("18 pt in 4:2:2") << 18 << false << std::optional(block::ChromaSampling::HalfAcross);
    }

    void nothingOverlapsAndEveryTextIsWhole()
    {
        QFETCH(int, pointSize);
        QFETCH(bool, growsWhileOpen);
        QFETCH(std::optional<block::ChromaSampling>, colour);
        const ScopedApplicationFont font(growsWhileOpen ? 10 : pointSize);
        FormFixture fixture;
        auto* window = OpenWithKey<ImageBlockWindow>(fixture.form(), Qt::Key_F4, OpenedWhen::Exposed);
        QVERIFY(window);
        if (growsWhileOpen)
            ScopedApplicationFont::SetPointSize(pointSize);
        const QSize opening = window->size();
        auto* content = window->findChild<QWidget*>("Content");
        QVERIFY(content);
        QCoreApplication::processEvents();
        SettleLayout();
        const QSize greyContent = content->sizeHint();
        window->ChooseColour(colour);
        const auto passDone = [&] { return colour ? window->CurrentColourOutcome() != nullptr : window->CurrentOutcome() != nullptr; };
        const block::GreyImage edge = block::MakeTestImage(block::TestImage::Edge, 320, 240);
        const struct {
            const char* name;
            block::GreyImage picture;
            QPoint block;
        } pictures[] = {{"edge", edge, EdgeBlock(edge)}, {"busy photo", BusyPhoto(320, 240), {13, 9}},
                        {"tall photo", BusyPhoto(90, 400), {5, 40}}};
        for (const auto& shown : pictures) {
            window->ShowPicture(shown.picture, shown.name);
            window->ChooseBlock(shown.block.x(), shown.block.y());
            for (const int quality : {1, 50, 100}) {
                window->SetQuality(quality);
                // With every part that may show shown: the table's mark, the path.
                window->findChild<QTableWidget*>("StepTable")->item(7, 7)->setText("254");
                window->findChild<QCheckBox*>("ZigZagPathChoice")->setChecked(true);
                QVERIFY(QTest::qWaitFor(passDone, 20000));
                for (const QSize size : {opening, QSize(1024, 768)}) {
                    window->resize(size);
                    SettleLayout();
                    const QString where = QString("%1 at quality %2 in %3x%4: ")
                                              .arg(shown.name).arg(quality).arg(window->width()).arg(window->height());
                    // Where the screen is smaller than the content, the content
                    // scrolls: its parts are laid out at its own size, which
                    // colour makes no taller than grey's, so a window opened
                    // in grey does not have to scroll down in colour.
                    QVERIFY2(content->sizeHint().height() <= greyContent.height(),
                             qPrintable(where + QString("the content asks for %1 pixels down, more than grey's %2")
                                                    .arg(content->sizeHint().height()).arg(greyContent.height())));
                    const QList<Drawn> parts = DrawnParts(*content);
                    QVERIFY(parts.size() > 30);
                    for (qsizetype i = 0; i < parts.size(); ++i) {
                        const QString cut = CutText(*parts[i].part);
                        QVERIFY2(cut.isEmpty(), qPrintable(where + cut));
                        for (qsizetype j = i + 1; j < parts.size(); ++j)
                            QVERIFY2(!parts[i].shown.intersects(parts[j].shown),
                                     qPrintable(where + Named(parts[i].part) + " over " + Named(parts[j].part)));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(ImageBlockLayoutTest)
#include "image_block_layout_test.moc"
