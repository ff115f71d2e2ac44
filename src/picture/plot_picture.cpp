#include "picture/plot_picture.h"

#include "export/file_replace.h"
#include "platform/qpainter_canvas.h"
#include "plot/plot.h"
#include "drawing/svg_canvas.h"

#include <QBuffer>
#include <QPainter>

#include <stdexcept>

using plot::DrawPlot;

using drawing::SvgCanvas;

namespace picture {

namespace {

// What the window shows where the plot is: the paint box draws on the
// window's colour.
void PaintPlot(QPainter& painter, QSize size, const DctModel& model, bool showAll, const QPalette& palette)
{
    const QRect area(QPoint(0, 0), size);
    painter.fillRect(area, palette.color(QPalette::Window));
    platform::QPainterCanvas canvas(painter, area, palette);
    DrawPlot(canvas, size.width(), size.height(), model, showAll);
}

// Written by our own canvas, not Qt's SVG module: lines on pixel centres and
// the grid's dots as dots, so that other programs draw what the PNG shows.
std::string SvgBytes(QSize size, const DctModel& model, bool showAll, const QPalette& palette)
{
    // The colours PaintPlot paints with, so that both pictures agree.
    SvgCanvas canvas(size.width(), size.height(), platform::PlotInks(palette),
                     platform::ToColour(palette.color(QPalette::Window)), "Discrete Cosine Transform");
    DrawPlot(canvas, size.width(), size.height(), model, showAll);
    return canvas.Document();
}

std::string PngBytes(QSize size, const DctModel& model, bool showAll, const QPalette& palette)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory fails only when memory does.
    if (!PlotImage(size, model, showAll, palette).save(&buffer, "PNG"))
        throw std::runtime_error("the plot could not be encoded as PNG");
    return buffer.data().toStdString();
}

} // namespace

QImage PlotImage(QSize size, const DctModel& model, bool showAll, const QPalette& palette)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPlot(painter, size, model, showAll, palette);
    return image;
}

std::string PlotPictureBytes(options::PictureFormat format, QSize size, const DctModel& model, bool showAll,
                             const QPalette& palette)
{
    return format == options::PictureFormat::Svg ? SvgBytes(size, model, showAll, palette)
                                                 : PngBytes(size, model, showAll, palette);
}

void SavePlotPicture(const std::string& path, QSize size, const DctModel& model, bool showAll,
                     const QPalette& palette)
{
    const options::PictureFormat format = options::PlotFormatOf(path).value_or(options::PictureFormat::Png);
    files::ReplaceFileContent(path, PlotPictureBytes(format, size, model, showAll, palette));
}

} // namespace picture
