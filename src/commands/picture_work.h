// What the outputs of a command line need done with pictures that the
// libraries below the window leave to the program around them: drawing,
// reading and writing pictures of formats they do not know.
#pragma once

#include "block/colour_image.h"
#include "block/grey_image.h"
#include "block/grey_rows.h"
#include "dct/dct.h"
#include "options/option_values.h"
#include "options/picture_names.h"
#include "worksheet/worksheet.h"

#include <string>

namespace commands {

class PictureWork {
public:
    virtual ~PictureWork() = default;

    // The plot of model as the window draws it, as the bytes of a file.
    virtual std::string PlotPicture(options::PictureFormat format, options::PlotSize size, const DctModel& model,
                                    bool showAll) const = 0;
    // Any picture the program reads, in grey. Throws FileError.
    virtual block::GreyImage ReadGreyPicture(const std::string& path) const = 0;
    // The PNG file of a grey picture whose rows are handed over band by band
    // as they are made.
    virtual std::string GreyPngFile(int width, int height, const block::GreyRows& rows) const = 0;
    // The same picture in colour. Throws FileError.
    virtual block::ColourImage ReadColourPicture(const std::string& path) const = 0;
    virtual std::string ColourPngFile(const block::ColourImage& image) const = 0;
    // A worksheet as a PDF file, as Export Worksheet… writes it.
    virtual std::string WorksheetPdf(const worksheet::Worksheet& sheet, bool questions) const = 0;
};

} // namespace commands
