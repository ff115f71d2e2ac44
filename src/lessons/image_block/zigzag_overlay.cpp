/*
 * Paints one line through a table's cells in the order of block::kZigZag, on a child widget laid
 * over the table's viewport. An event filter keeps the two the same size, and each paint asks the
 * table anew where its cells lie.
 */
#include "lessons/image_block/zigzag_overlay.h"

#include "block/zigzag.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>

namespace lessons::image_block {

ZigZagOverlay::ZigZagOverlay(QTableWidget& table) : QWidget(table.viewport()), table_(table)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(table.viewport()->rect());
    table.viewport()->installEventFilter(this);
}

bool ZigZagOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_.viewport() && event->type() == QEvent::Resize)
        setGeometry(table_.viewport()->rect());
    // The resize is passed on, not swallowed, so the viewport still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void ZigZagOverlay::paintEvent(QPaintEvent*)
{
    QPainterPath path;
    for (std::size_t i = 0; i < block::kZigZag.size(); ++i) {
        const int cell = block::kZigZag[i];
        // Cells are numbered row by row, so 17 is row 2, column 1. The place is asked of the item,
        // so each cell is expected to hold one.
        const QPointF middle = QRectF(table_.visualItemRect(table_.item(cell / 8, cell % 8))).center();
        if (i == 0)
            path.moveTo(middle);
        else
            path.lineTo(middle);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The selection's colour, half seen through: it stands out from the
    // numbers in every scheme and leaves them readable.
    QColor ink = palette().color(QPalette::Highlight);
    ink.setAlpha(150);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    // Element 0 is the moveTo point, so the dot marks where the path begins.
    const QPointF start = path.elementAt(0);
    painter.setBrush(ink);
    painter.drawEllipse(start, 3.5, 3.5);
}

} // namespace lessons::image_block
