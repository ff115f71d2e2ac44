/*
 * Carries out the picture work the outputs ask for by handing each request to one function of the
 * picture library. Nothing is kept between calls, and what those functions throw passes through to
 * the caller.
 */
#include "cli/qt_picture_work.h"

#include "picture/colour_picture.h"
#include "picture/grey_picture.h"
#include "picture/plot_picture.h"
#include "picture/png_grey_writer.h"
#include "picture/worksheet_pdf.h"

#include <QSize>

namespace cli {

// The only method here that needs the application: its palette gives the plot its colours.
std::string QtPictureWork::PlotPicture(options::PictureFormat format, options::PlotSize size, const DctModel& model,
                                       bool showAll) const
{
    return picture::PlotPictureBytes(format, QSize(size.width, size.height), model, showAll,
                                     application_.LightPalette());
}

std::string QtPictureWork::WorksheetPdf(const worksheet::Worksheet& sheet, bool questions) const
{
    return picture::WorksheetPdfBytes(sheet, questions);
}

block::GreyImage QtPictureWork::ReadGreyPicture(const std::string& path) const
{
    return picture::ReadGreyImage(path);
}

// The rows are passed on as they are, not gathered into a picture here.
std::string QtPictureWork::GreyPngFile(int width, int height, const block::GreyRows& rows) const
{
    return picture::GreyPngOfRows(width, height, rows);
}

block::ColourImage QtPictureWork::ReadColourPicture(const std::string& path) const
{
    return picture::ReadColourImage(path);
}

std::string QtPictureWork::ColourPngFile(const block::ColourImage& image) const
{
    return picture::ColourPngBytes(image);
}

} // namespace cli
