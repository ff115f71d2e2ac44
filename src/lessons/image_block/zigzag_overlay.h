// The zig-zag path drawn over an 8x8 table: from cell (0, 0) along the
// anti-diagonals to (7, 7), through the middle of each cell in the order a
// JPEG file lists them. It takes no clicks, so the table under it works as
// before.
#pragma once

#include <QWidget>

class QTableWidget;

namespace lessons::image_block {

class ZigZagOverlay : public QWidget {
public:
    explicit ZigZagOverlay(QTableWidget& table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTableWidget& table_;
};

} // namespace lessons::image_block
