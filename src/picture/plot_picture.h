// The plot as the window shows it, as a picture: for the clipboard, a file or
// the command line.
#pragma once

#include "dct/dct.h"
#include "options/picture_names.h"

#include <QImage>
#include <QPalette>
#include <QSize>

#include <string>

namespace picture {

// The plot of model at size, drawn by the same routine and in the same
// colours as the paint box under palette. For the window's default light look
// pass QApplication::style()->standardPalette().
QImage PlotImage(QSize size, const DctModel& model, bool showAll, const QPalette& palette);

// The same picture as the bytes of a file of the format.
std::string PlotPictureBytes(options::PictureFormat format, QSize size, const DctModel& model, bool showAll,
                             const QPalette& palette);

// Writes the plot to path, taken byte for byte, as SVG when its name ends in
// ".svg" (any case), as PNG otherwise. The file is replaced whole or not at
// all: a failure leaves any earlier file as it was and throws FileError.
void SavePlotPicture(const std::string& path, QSize size, const DctModel& model, bool showAll,
                     const QPalette& palette);

} // namespace picture
