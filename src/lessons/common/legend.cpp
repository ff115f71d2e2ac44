/*
 * Builds legend entries as small widgets, each a painted swatch beside its label, and lines them
 * up in a row.
 */
#include "lessons/common/legend.h"

#include "platform/paint_box.h"

#include <QHBoxLayout>
#include <QLabel>

namespace lessons {

namespace {

constexpr int kSwatchWidth = 24;
constexpr int kGap = 8;

} // namespace

QWidget* LegendItem(QWidget* parent, const LegendEntry& entry)
{
    auto* item = new QWidget(parent);
    // The swatch is captured by copy, since painting happens after entry may be gone.
    auto* swatch = new platform::PaintBox(item, [swatch = entry.swatch](drawing::Canvas& canvas, int width, int height) {
        plot::DrawLegendSwatch(canvas, width, height, swatch);
    });
    // The height follows the font, so swatch and words match in size.
    swatch->setFixedSize(kSwatchWidth, item->fontMetrics().height());
    swatch->setAccessibleName(entry.text);
    auto* words = new QLabel(entry.text, item);
    // Keeps Qt from reading markup into the text.
    words->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGap / 2);
    layout->addWidget(swatch);
    layout->addWidget(words);
    return item;
}

QHBoxLayout* LegendRow(std::initializer_list<QWidget*> items)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2 * kGap);
    for (QWidget* item : items)
        row->addWidget(item);
    // Takes up the spare width, which keeps the items at the left.
    row->addStretch(1);
    return row;
}

} // namespace lessons
