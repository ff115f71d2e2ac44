// The plot as the window shows it, as a picture: for the clipboard, a file or
// the command line.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <QString>

// The plot at size, drawn by the same routine and in the same colours as the
// paint box under palette. For the window's default light look pass
// QApplication::style()->standardPalette().
QImage PlotImage(QSize size, bool showAll, const QPalette& palette);

// The plot at size as an SVG document, the same shapes in the same colours as
// PlotImage, placed so that a renderer lights the same pixels.
QByteArray PlotSvg(QSize size, bool showAll, const QPalette& palette);

// Writes the plot to path as SVG when its name ends in ".svg" (any case), as
// PNG otherwise. The file is replaced whole or not at all: a failure leaves
// any earlier file as it was and throws ExportError naming path and reason.
void SavePlotPicture(const QString& path, QSize size, bool showAll, const QPalette& palette);
