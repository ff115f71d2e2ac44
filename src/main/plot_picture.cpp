/*
 * Turns the plot into a raster image or an SVG document and saves either to disk. Both routes hand
 * DrawPlot a canvas of the same size and take their colours from the same palette, so a change to
 * the drawing reaches both. Saving chooses the route by file name and reports failures as
 * ExportError.
 */
#include "plot_picture.h"

#include "export.h"
#include "plot.h"
#include "qpainter_canvas.h"
#include "svg_canvas.h"

#include <QPainter>
#include <QSaveFile>

namespace {

// What the window shows where the plot is: the paint box draws no background
// of its own, so the window's colour shows through.
void PaintPlot(QPainter& painter, QSize size, bool showAll, const QPalette& palette)
{
    const QRect area(QPoint(0, 0), size);
    painter.fillRect(area, palette.color(QPalette::Window));
    platform::QPainterCanvas canvas(painter, area, palette);
    DrawPlot(canvas, size.width(), size.height(), showAll);
}

[[noreturn]] void ThrowCouldNotWrite(const QString& path, const QString& reason)
{
    // The two-argument arg() fills both places in one pass, so a path that itself contains %2 is
    // not altered by the reason.
    throw ExportError(QString("Could not write %1: %2").arg(path, reason).toStdString());
}

bool IsSvgName(const QString& path)
{
    return path.endsWith(".svg", Qt::CaseInsensitive);
}

SvgColour ToSvgColour(const QColor& colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

void WriteSvg(QSaveFile& file, QSize size, bool showAll, const QPalette& palette)
{
    const QByteArray svg = PlotSvg(size, showAll, palette);
    // A short write counts as a failure too, since write() gives the number of bytes taken, or -1.
    if (file.write(svg) != svg.size())
        ThrowCouldNotWrite(file.fileName(), file.errorString());
}

} // namespace

QByteArray PlotSvg(QSize size, bool showAll, const QPalette& palette)
{
    // The colours PaintPlot paints with, so that both pictures agree.
    const SvgColours colours{ToSvgColour(platform::PlotInk(palette)), ToSvgColour(platform::PlotGreyInk(palette)),
                             ToSvgColour(palette.color(QPalette::Window))};
    SvgCanvas canvas(size.width(), size.height(), colours, "Discrete Cosine Transform");
    DrawPlot(canvas, size.width(), size.height(), showAll);
    return QByteArray::fromStdString(canvas.Document());
}

QImage PlotImage(QSize size, bool showAll, const QPalette& palette)
{
    // A new QImage holds undefined pixels; PaintPlot's background fill is what gives each of them
    // a value.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPlot(painter, size, showAll, palette);
    return image;
}

void SavePlotPicture(const QString& path, QSize size, bool showAll, const QPalette& palette)
{
    // QSaveFile writes to a temporary file that takes the target's name only in commit(). Throwing
    // before that drops the temporary file and leaves the target alone.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        ThrowCouldNotWrite(path, file.errorString());
    if (IsSvgName(path))
        WriteSvg(file, size, showAll, palette);
    else if (!PlotImage(size, showAll, palette).save(&file, "PNG"))
        ThrowCouldNotWrite(path, file.error() != QFileDevice::NoError ? file.errorString() : "the image could not be encoded");
    // Errors that show only when buffered data is written out surface here, so this result matters
    // as much as the earlier ones.
    if (!file.commit())
        ThrowCouldNotWrite(path, file.errorString());
}
