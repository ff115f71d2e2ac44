/*
 * Lays two heading labels and a table out in one two-column grid, with the headings on one line or
 * two by comparing size hints; Arrange runs once on construction and has to run again when the
 * font or the table's size changes.
 */
#include "lessons/image_block/headed_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>

namespace lessons::image_block {

namespace {

constexpr int kGap = 6;

} // namespace

HeadedTable::HeadedTable(QWidget* parent, QTableWidget* table, const QString& down, const QString& across)
    : QWidget(parent), grid_(new QGridLayout(this)), down_(new QLabel(down, this)), across_(new QLabel(across, this)),
      table_(table)
{
    table_->setParent(this);
    down_->setAccessibleName(tr("%1, rows").arg(table_->accessibleName()));
    across_->setAccessibleName(tr("%1, columns").arg(table_->accessibleName()));
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(kGap);
    grid_->setVerticalSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Arrange();
}

void HeadedTable::Arrange()
{
    const int both = down_->sizeHint().width() + kGap + across_->sizeHint().width();
    // Headings 60 and 100 wide need 166: a table 170 wide puts them on one line, one 160 wide on
    // two.
    const bool oneLine = both <= table_->sizeHint().width();
    grid_->removeWidget(down_);
    grid_->removeWidget(across_);
    grid_->removeWidget(table_);
    grid_->addWidget(across_, 0, oneLine ? 1 : 0, 1, oneLine ? 1 : 2, Qt::AlignRight);
    grid_->addWidget(down_, oneLine ? 0 : 1, 0, Qt::AlignLeft);
    grid_->addWidget(table_, oneLine ? 1 : 2, 0, 1, 2);
}

} // namespace lessons::image_block
