// Whether a magnifier shows what it should: every square of zoom x zoom
// screen pixels one colour, the one expected for that picture pixel.
#pragma once

#include "lessons/image_block/magnifier_view.h"

#include <QImage>
#include <QString>

#include <vector>

// expected holds side x side colours as 0xRRGGBB, -1 for the window's own;
// wrong names the first pixel that differs.
inline bool ShowsSquares(lessons::image_block::MagnifierView& view, const std::vector<int>& expected, int side,
                         int zoom, QString& wrong)
{
    const QImage shown = view.grab().toImage();
    const QRgb window = view.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int colour = expected[std::size_t(y * side + x)];
            const QRgb wanted = colour < 0 ? window : QRgb(colour);
            for (int dy = 0; dy < zoom; ++dy)
                for (int dx = 0; dx < zoom; ++dx)
                    if ((shown.pixel(x * zoom + dx, y * zoom + dy) & 0xffffff) != (wanted & 0xffffff)) {
                        wrong = QString("%1 at pixel %2, %3").arg(view.objectName()).arg(x).arg(y);
                        return false;
                    }
        }
    return true;
}

// Greys as the colours ShowsSquares expects.
inline std::vector<int> GreysAsColours(std::vector<int> greys)
{
    for (int& grey : greys)
        if (grey >= 0)
            grey = grey << 16 | grey << 8 | grey;
    return greys;
}
