// An 8x8 table of numbers for the block window: compact cells, headers 0..7
// for the frequency or position, and the numbers right-aligned.
#pragma once

#include <QString>

#include <array>
#include <string>

class QTableWidget;
class QWidget;

namespace lessons::image_block {

// widest is the longest text a cell will hold, which sets the columns' width.
QTableWidget* MakeBlockTable(QWidget* parent, const QString& name, bool editable, const QString& widest);

// Rows as high and columns as wide as the table's font needs for the widest
// text it was made for; again after the font changes.
void FitBlockTable(QTableWidget& table);

// Cell [v * 8 + u] into row v, column u; cells already holding the text keep
// their item, so an unchanged table costs no repaint.
void FillBlockTable(QTableWidget& table, const std::array<std::string, 64>& texts);

// Cells whose flag is set are greyed, as a level quantised to zero is.
void MarkBlockCells(QTableWidget& table, const std::array<bool, 64>& marked);

} // namespace lessons::image_block
