#include "lessons/image_block/block_table.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace lessons::image_block {

namespace {

constexpr int kSide = 8;

// A number in its cell and nothing more: the style's full item drawing,
// for 64 cells in four tables at every move of the quality slider, would take
// most of a frame.
class PlainCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        const QVariant foreground = index.data(Qt::ForegroundRole);
        painter->setPen(selected                      ? option.palette.color(QPalette::HighlightedText)
                        : foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color()
                                                          : option.palette.color(QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }
};

// The longest text a table's cells hold, kept with the table so that a new
// font can size its columns again.
constexpr const char* kWidestText = "widestText";

} // namespace

void FitBlockTable(QTableWidget& table)
{
    const QFontMetrics metrics = table.fontMetrics();
    table.verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    table.horizontalHeader()->setDefaultSectionSize(
        metrics.horizontalAdvance(table.property(kWidestText).toString()) + 6);
    table.updateGeometry();
}

QTableWidget* MakeBlockTable(QWidget* parent, const QString& name, bool editable, const QString& widest)
{
    auto* table = new QTableWidget(kSide, kSide, parent);
    table->setAccessibleName(name);
    table->setObjectName(name);
    table->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(editable ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    table->setTabKeyNavigation(false);
    table->setItemDelegate(new PlainCell(table));
    QStringList headers;
    for (int i = 0; i < kSide; ++i)
        headers << QString::number(i);
    table->setHorizontalHeaderLabels(headers);
    table->setVerticalHeaderLabels(headers);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Columns of one fixed width: fitting them to their contents at every
    // change would cost the slider its smoothness.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->setProperty(kWidestText, widest);
    FitBlockTable(*table);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u) {
            auto* item = new QTableWidgetItem;
            // As a plain int: the flags type would bring in a meta-type cache of its own.
            item->setData(Qt::TextAlignmentRole, static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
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
            const QString text = QString::fromStdString(texts[static_cast<std::size_t>(v * kSide + u)]);
            QTableWidgetItem* item = table.item(v, u);
            if (item->text() != text)
                item->setText(text);
        }
}

void MarkBlockCells(QTableWidget& table, const std::array<bool, 64>& marked)
{
    const QBrush grey = table.palette().brush(QPalette::Disabled, QPalette::Text);
    const QBrush ink = table.palette().brush(QPalette::Active, QPalette::Text);
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u) {
            QTableWidgetItem* item = table.item(v, u);
            const QBrush& wanted = marked[static_cast<std::size_t>(v * kSide + u)] ? grey : ink;
            if (item->foreground() != wanted)
                item->setForeground(wanted);
        }
}

} // namespace lessons::image_block
