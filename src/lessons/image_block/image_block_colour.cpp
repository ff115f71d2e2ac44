// The block window in colour: the choice of grey or a sampling, the planes
// side by side with the MCU around the chosen block, the channel whose block
// is studied, and the whole picture's colour pass and figures.
#include "lessons/image_block/image_block_window.h"

#include "block/block_grid.h"
#include "block/colour_figures_text.h"
#include "block/worksheet_text.h"
#include "dct/number_text.h"
#include "jpeg/jpeg_levels.h"
#include "picture/grey_picture.h"
#include "platform/read_aloud_label.h"
#include "lessons/common/figure_text.h"
#include "lessons/image_block/colour_pass_runner.h"
#include "lessons/image_block/image_pass_runner.h"
#include "lessons/image_block/picture_view.h"
#include "lessons/image_block/plane_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>

namespace lessons::image_block {

namespace {

QString Utf8Text(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// How a sampling makes each chroma sample, for the student to check.
QString SharingRule(block::ChromaSampling sampling)
{
    switch (sampling) {
    case block::ChromaSampling::Full: return ImageBlockWindow::tr("4:4:4: every pixel keeps its Cb and Cr");
    case block::ChromaSampling::HalfAcross:
        return ImageBlockWindow::tr("4:2:2: Cb and Cr the mean of two pixels across");
    case block::ChromaSampling::HalfEachWay:
        return ImageBlockWindow::tr("4:2:0: Cb and Cr the mean of 2 x 2 pixels");
    }
    return {};
}

} // namespace

QWidget* ImageBlockWindow::BuildColourPart(QWidget* side)
{
    auto* part = new QWidget(side);
    auto* planes = new QGridLayout;
    planes->setHorizontalSpacing(4);
    planes->setVerticalSpacing(2);
    for (const block::Channel channel : block::kChannels) {
        const std::size_t c = block::ChannelIndex(channel);
        Planes[c] = new PlaneView(part, channel);
        Planes[c]->setAccessibleName(tr("%1 plane").arg(Utf8Text(block::ChannelName(channel))));
        Planes[c]->setAccessibleDescription(tr("The plane as grey, each sample as large as the pixels that share "
                                               "it; the MCU around the chosen block outlined, with its blocks."));
        PlaneSizes[c] = new platform::ReadAloudLabel(tr("%1 plane").arg(Utf8Text(block::ChannelName(channel))), part);
        planes->addWidget(PlaneSizes[c], 0, int(c));
        planes->addWidget(Planes[c], 1, int(c));
        planes->setColumnStretch(int(c), 1);
    }
    ColourRule = new platform::ReadAloudLabel(tr("Colour rule"), part);
    ColourRule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ColourRule->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(planes, 1);
    layout->addWidget(ColourRule);
    part->hide();
    return part;
}

void ImageBlockWindow::ArrangePictures()
{
    for (QWidget* widget : {static_cast<QWidget*>(OriginalCaption), static_cast<QWidget*>(Original),
                            static_cast<QWidget*>(CompressedCaption), static_cast<QWidget*>(Compressed), PlanesPart})
        PictureGrid->removeWidget(widget);
    for (int row = 0; row < 5; ++row)
        PictureGrid->setRowStretch(row, 0);
    PictureGrid->setColumnStretch(1, 0);
    PictureGrid->addWidget(OriginalCaption, 0, 0);
    PictureGrid->addWidget(Original, 1, 0);
    if (colour_) {
        PictureGrid->addWidget(CompressedCaption, 0, 1);
        PictureGrid->addWidget(Compressed, 1, 1);
        PictureGrid->addWidget(PlanesPart, 2, 0, 1, 2);
        // The pictures are as wide as their half of the side lets them be,
        // each right under its caption and the planes right under them.
        PictureGrid->setColumnStretch(0, 1);
        PictureGrid->setColumnStretch(1, 1);
    } else {
        PictureGrid->addWidget(CompressedCaption, 2, 0);
        PictureGrid->addWidget(Compressed, 3, 0);
        PictureGrid->setRowStretch(1, 1);
        PictureGrid->setRowStretch(3, 1);
    }
    PlanesPart->setVisible(colour_.has_value());
    // In colour the pictures are as large as their width lets them be, so
    // the magnifier and the figures follow them closely and what height the
    // side has left goes below everything.
    if (auto* sideLayout = qobject_cast<QBoxLayout*>(PlanesPart->parentWidget()->layout())) {
        sideLayout->setStretch(sideLayout->indexOf(PictureGrid), colour_ ? 0 : 1);
        sideLayout->setStretch(sideLayout->count() - 1, colour_ ? 1 : 0);
    }
    // Side by side the two pictures share the width grey gives one of them,
    // rather than widening the window by a picture.
    for (QWidget* view : {static_cast<QWidget*>(Original), static_cast<QWidget*>(Compressed)}) {
        QSizePolicy policy = view->sizePolicy();
        policy.setHorizontalPolicy(colour_ ? QSizePolicy::Ignored : QSizePolicy::Preferred);
        view->setSizePolicy(policy);
    }
    Original->SetHeightFollowsWidth(colour_.has_value());
    Compressed->SetHeightFollowsWidth(colour_.has_value());
}


int ImageBlockWindow::ChannelCol() const
{
    return channel_ == block::Channel::Y || !colour_ ? col_ : col_ / block::SharedBy(*colour_).Across;
}

int ImageBlockWindow::ChannelRow() const
{
    return channel_ == block::Channel::Y || !colour_ ? row_ : row_ / block::SharedBy(*colour_).Down;
}

void ImageBlockWindow::ShowColourChoice()
{
    ArrangeMagnifier();
    ChannelLabel->setVisible(colour_.has_value());
    ChannelChoice->setVisible(colour_.has_value());
    const QString channel = colour_ ? Utf8Text(block::ChannelName(channel_)) : tr("Grey");
    SampleCaption->setText(colour_ ? tr("%1 values of the block").arg(channel) : tr("Grey values of the block"));
    SampleTable->setAccessibleName(colour_ ? tr("%1 values").arg(channel) : tr("Grey values"));
    Original->setAccessibleName(colour_ ? tr("Picture in colour") : tr("Picture in grey"));
    if (!colour_)
        return;
    // A line each, as narrow as the pictures above them.
    ColourRule->Show(tr("Y = (299 R + 587 G + 114 B + 500) / 1000\n"
                        "Cb = −0.168736 R − 0.331264 G + 0.5 B + 128\n"
                        "Cr = 0.5 R − 0.418688 G − 0.081312 B + 128\n") +
                     SharingRule(*colour_) + "\n" + tr("each rounded with halves up, within 0 to 255"));
}

const ColourOutcome* ImageBlockWindow::CurrentColourOutcome() const
{
    if (!colour_ || !colourOutcome_ || !colourStudy_ || colourOutcome_->Study != colourStudy_ ||
        colourOutcome_->Quality != Quality->value())
        return nullptr;
    return colourOutcome_.get();
}



void ImageBlockWindow::ShowColourFigures()
{
    const QString size = tr("%1: %2 x %3 pixels, %4")
                             .arg(name_)
                             .arg(image_->Width)
                             .arg(image_->Height)
                             .arg(Utf8Text(block::ChromaSamplingName(*colour_)));
    const ColourOutcome* current = CurrentColourOutcome();
    // Until the quality shown has its figures, those of the last quality
    // worked out stay, named by their quality.
    const bool earlier = !current && failure_.isEmpty() && colourOutcome_ && colourStudy_ &&
                         colourOutcome_->Study == colourStudy_;
    const ColourOutcome* outcome = earlier ? colourOutcome_.get() : current;
    if (!outcome) {
        // As many lines as the figures, so nothing moves when they come.
        const QString state = failure_.isEmpty()
                                  ? tr("Working out the whole picture…") + "\n"
                                  : tr("The whole picture could not be worked out:") + "\n" + failure_;
        PictureFigures->Show(size + "\n" + state + "\n\n\n\n\n");
        return;
    }
    const block::ColourResult& result = outcome->Result;
    const QString psnr =
        earlier ? tr("Quality %1: PSNR %2 over R, G and B; Y %3")
                      .arg(outcome->Quality)
                      .arg(lessons::PsnrText(result.Psnr), lessons::PsnrText(result.PsnrY))
                : tr("PSNR %1 over R, G and B; Y %2").arg(lessons::PsnrText(result.Psnr), lessons::PsnrText(result.PsnrY));
    const auto scan = static_cast<std::uint64_t>(result.ScanBits());
    const auto share = [scan, &result](block::Channel channel) {
        const auto bits = static_cast<std::uint64_t>(result.Bits[block::ChannelIndex(channel)]);
        return scan == 0 ? QString("-") : QString::fromStdString(block::HundredthsText(100 * bits, scan));
    };
    const QString bits = tr("Scan: %1 bits, %2 non-zero levels\nY %3 %, Cb %4 %, Cr %5 % of the bits")
                             .arg(scan)
                             .arg(result.NonZeroLevels)
                             .arg(share(block::Channel::Y), share(block::Channel::Cb), share(block::Channel::Cr));
    QString file;
    if (outcome->Jpeg) {
        const auto pixels = static_cast<std::uint64_t>(image_->Width) * static_cast<std::uint64_t>(image_->Height);
        file = tr("JPEG file: %1 bytes, %2 bits per pixel\n%3 times smaller than 24-bit RGB\nlibjpeg's own DCT: %4 bytes")
                   .arg(outcome->Jpeg->size())
                   .arg(QString::fromStdString(block::BitsPerPixelText(outcome->Jpeg->size(), pixels)))
                   .arg(QString::fromStdString(block::HundredthsText(3 * pixels, outcome->Jpeg->size())))
                   .arg(outcome->LibjpegBytes);
    } else {
        file = tr("No JPEG file: at most %1 pixels a side").arg(jpeg::kJpegLargestSide) + "\n\n";
    }
    PictureFigures->Show(size + "\n" + psnr + "\n" + bits + "\n" + file);
}

} // namespace lessons::image_block
