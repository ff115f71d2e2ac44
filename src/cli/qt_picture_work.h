// The picture work of a run without a window, done with Qt: the plot drawn in
// the window's light colours, pictures read in grey and written as PNG.
#pragma once

#include "commands/picture_work.h"
#include "platform/headless_application.h"

namespace cli {

class QtPictureWork : public commands::PictureWork {
public:
    explicit QtPictureWork(const platform::HeadlessApplication& application) : application_(application) {}

    std::string PlotPicture(options::PictureFormat format, options::PlotSize size, const DctModel& model,
                            bool showAll) const override;
    block::GreyImage ReadGreyPicture(const std::string& path) const override;
    std::string GreyPngFile(int width, int height, const block::GreyRows& rows) const override;
    block::ColourImage ReadColourPicture(const std::string& path) const override;
    std::string ColourPngFile(const block::ColourImage& image) const override;
    std::string WorksheetPdf(const worksheet::Worksheet& sheet, bool questions) const override;

private:
    const platform::HeadlessApplication& application_;
};

} // namespace cli
