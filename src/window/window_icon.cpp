#include "window/window_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace {

// What title bars, task bars and window lists draw; each size more is
// decoded and sent to the X server at every start, and desktops take the
// large ones from the icon theme anyway.
constexpr int kSizes[] = {16, 32, 48};

// Read as PNG outright: left to guess, Qt's image reader loads every image
// format plugin to ask whether it reads the file, the SVG one among them,
// which is what the PNGs are there to spare the start.
QPixmap IconPixmap(int size)
{
    QImageReader reader(QString(":/icons/%1x%1/io.github.dct_teacher.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : kSizes)
        icon.addPixmap(IconPixmap(size));
    return icon;
}
