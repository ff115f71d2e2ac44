// An 8x8 table under the directions its headings count in: down the rows at
// the left, above the row numbers, and across the columns at the right; the
// two on one line where the table is wide enough for both in its font, the
// one across above the one down where it is not.
#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QTableWidget;

namespace lessons::image_block {

class HeadedTable : public QWidget {
    Q_OBJECT

public:
    // Takes table in; the headings' accessible names follow its own.
    HeadedTable(QWidget* parent, QTableWidget* table, const QString& down, const QString& across);

    // Once the table has its size in the font of the moment.
    void Arrange();

private:
    QGridLayout* grid_;
    QLabel* down_;
    QLabel* across_;
    QTableWidget* table_;
};

} // namespace lessons::image_block
