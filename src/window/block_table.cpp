/*
 * Makes a table of eight by eight cells and updates its texts and colours. MakeBlockTable gives
 * every cell an item at once, and the other two functions rely on that, using the items without a
 * null test. Their arrays run row by row, entry v * 8 + u, and an item is touched only where its
 * text or colour differs.
 */
#include "window/block_table.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

constexpr int kSide = 8;

} // namespace

QTableWidget* MakeBlockTable(QWidget* parent, const QString& name, bool editable, const QString& widest)
{
    auto* table = new QTableWidget(kSide, kSide, parent);
    table->setAccessibleName(name);
    table->setObjectName(name);
    table->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(editable ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    // Tab then moves on to the next widget instead of walking through the cells.
    table->setTabKeyNavigation(false);
    QStringList headers;
    for (int i = 0; i < kSide; ++i)
        headers << QString::number(i);
    table->setHorizontalHeaderLabels(headers);
    table->setVerticalHeaderLabels(headers);
    const int rowHeight = table->fontMetrics().height() + 4;
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Columns of one fixed width: fitting them to their contents at every
    // change would cost the slider its smoothness.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A style's own minimum could be wider than the texts need; with 1 the width set below holds
    // as computed.
    table->horizontalHeader()->setMinimumSectionSize(1);
    // The width follows from widest alone, so a longer text does not widen its column.
    table->horizontalHeader()->setDefaultSectionSize(table->fontMetrics().horizontalAdvance(widest) + 6);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bars are off, so the table has to be as large as its contents for every cell to
    // be in view.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Leaves out the selectable and editable flags but keeps the cell enabled, so that it
            // is not drawn as disabled.
            if (!editable)
                item->setFlags(Qt::ItemIsEnabled);
            table->setItem(v, u, item);
        }
    return table;
}

void FillBlockTable(QTableWidget& table, const std::array<std::string, 64>& texts)
{
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u) {
            // Row 2, column 3 takes entry 19.
            const QString text = QString::fromStdString(texts[static_cast<std::size_t>(v * kSide + u)]);
            QTableWidgetItem* item = table.item(v, u);
            // A new text emits the table's change signals just as an edit by the user does, so a
            // listener hears both.
            if (item->text() != text)
                item->setText(text);
        }
}

void MarkBlockCells(QTableWidget& table, const std::array<bool, 64>& marked)
{
    // Both brushes are fetched at each call, so a changed palette takes effect at the next one.
    const QBrush grey = table.palette().brush(QPalette::Disabled, QPalette::Text);
    const QBrush ink = table.palette().brush(QPalette::Active, QPalette::Text);
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u) {
            QTableWidgetItem* item = table.item(v, u);
            const QBrush& wanted = marked[static_cast<std::size_t>(v * kSide + u)] ? grey : ink;
            // An item starts without a brush of its own, so the first call sets the unmarked cells
            // as well.
            if (item->foreground() != wanted)
                item->setForeground(wanted);
        }
}
