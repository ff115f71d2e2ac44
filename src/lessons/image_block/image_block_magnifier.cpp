// The block window's magnifier: the original, the rebuilt picture and their
// difference around the chosen block, four or eight times, pixel for pixel;
// in colour the original and what a decoder shows of it in colour, once,
// four or eight times, beside the studied channel's plane as rebuilt.
#include "lessons/image_block/image_block_window.h"

#include "block/block_surround.h"
#include "block/colour_surround.h"
#include "lessons/image_block/colour_pass_runner.h"
#include "lessons/image_block/magnifier_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace lessons::image_block {

namespace {

// Each view's side: 24 pixels of the picture at four times, the block and
// the whole of its neighbours, and 12 at eight times.
constexpr int kViewSide = 96;
// In colour, three views as wide as the two pictures above them: 13 pixels
// at eight times, most of a 4:2:0 MCU, and 104 at its own size.
constexpr int kColourViewSide = 104;
constexpr int kBlock = 8;
constexpr int kGap = 6;
// As the block's own difference: eight times, around mid-grey.
constexpr int kDifferenceGain = 8;

// Distance in pixels from a square's left or top edge to the first grid line at or after it, from
// 0 to step - 1. The % of a negative number is zero or negative in C++, so step is added before a
// second %: a left of 20 gives -20 % 8 = -4, then 4, and the line lies at 24. A left of -8 gives
// 0.
int FirstLine(int left, int step = kBlock)
{
    return ((-left) % step + step) % step;
}

// Zoom as words for the accessible names. The default stands for 8, the one other zoom
// ShowMagnified picks.
QString ZoomText(int zoom)
{
    switch (zoom) {
    case 1: return ImageBlockWindow::tr("at its own size");
    case 4: return ImageBlockWindow::tr("four times");
    default: return ImageBlockWindow::tr("eight times");
    }
}

} // namespace

// Makes the magnifier's controls and views, with side as the widgets' parent, and returns their
// layout for the caller to place. ArrangeMagnifier comes last because it sets up widgets made
// here, and in colour it also reads ChannelChoice.
QLayout* ImageBlockWindow::BuildMagnifier(QWidget* side)
{
    MagnifyOne = new QRadioButton(tr("×1"), side);
    MagnifyOne->setAccessibleName(tr("Magnify once: the picture's own pixels"));
    MagnifyOne->hide();
    MagnifyFour = new QRadioButton(tr("×4"), side);
    MagnifyFour->setAccessibleName(tr("Magnify four times"));
    MagnifyEight = new QRadioButton(tr("×8"), side);
    MagnifyEight->setAccessibleName(tr("Magnify eight times"));
    auto* zooms = new QButtonGroup(side);
    zooms->addButton(MagnifyOne);
    zooms->addButton(MagnifyFour);
    zooms->addButton(MagnifyEight);
    // Checked before the toggled signals are connected below: ShowMagnified reads image_, which
    // has no picture yet while the controls are being built.
    MagnifyFour->setChecked(true);
    MagnifierGrid = new QCheckBox(tr("&Grid"), side);
    MagnifierGrid->setToolTip(tr("The blocks' edges, and the chosen block in red."));
    MagnifierGrid->setChecked(true);
    MagnifiedOriginal = new MagnifierView(side, kViewSide);
    MagnifiedRebuilt = new MagnifierView(side, kViewSide);
    MagnifiedDifference = new MagnifierView(side, kViewSide);
    // A choice made turns another off: the one turned on tells of it.
    for (QRadioButton* zoom : {MagnifyOne, MagnifyFour, MagnifyEight})
        connect(zoom, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ShowMagnified();
        });
    connect(MagnifierGrid, &QCheckBox::toggled, this, [this](bool shows) {
        for (MagnifierView* view : {MagnifiedOriginal, MagnifiedRebuilt, MagnifiedDifference})
            view->SetShowsGrid(shows);
    });

    auto* choices = new QHBoxLayout;
    auto* title = new QLabel(tr("Magnified:"), side);
    title->setAccessibleName(tr("Magnifier"));
    choices->addWidget(title);
    choices->addWidget(MagnifyOne);
    choices->addWidget(MagnifyFour);
    choices->addWidget(MagnifyEight);
    choices->addWidget(MagnifierGrid);
    choices->addStretch(1);
    auto* views = new QGridLayout;
    views->setHorizontalSpacing(4);
    views->setVerticalSpacing(2);
    MagnifiedDifferenceCaption = new QLabel(side);
    int column = 0;
    for (const auto& [view, heading] :
         {std::pair<QWidget*, QLabel*>{MagnifiedOriginal, new QLabel(tr("Original"), side)},
          {MagnifiedRebuilt, new QLabel(tr("Rebuilt"), side)},
          {MagnifiedDifference, MagnifiedDifferenceCaption}}) {
        // A caption wider than its view keeps a gap from the next one.
        heading->setContentsMargins(0, 0, kGap, 0);
        views->addWidget(heading, 0, column);
        views->addWidget(view, 1, column, Qt::AlignLeft | Qt::AlignTop);
        ++column;
    }
    // The loop leaves column at 3, the empty column past the last view. It takes all the spare
    // width, so the three views stay together at the left.
    views->setColumnStretch(column, 1);
    auto* magnifier = new QVBoxLayout;
    magnifier->setSpacing(2);
    magnifier->addLayout(choices);
    magnifier->addLayout(views);
    ArrangeMagnifier();
    return magnifier;
}

// Fits captions, sizes and descriptions to the grey or the colour lesson, and has to run again
// when colour_ or channel_ changes. In colour it sets no accessible names: those tell the place as
// well, so ShowColourMagnified writes them with each new square.
void ImageBlockWindow::ArrangeMagnifier()
{
    MagnifyOne->setVisible(colour_.has_value());
    // The ×1 button is hidden in grey, so a choice of it must not outlive colour. Checking ×4
    // emits toggled, which draws the square again at once.
    if (!colour_ && MagnifyOne->isChecked())
        MagnifyFour->setChecked(true);
    for (MagnifierView* view : {MagnifiedOriginal, MagnifiedRebuilt, MagnifiedDifference})
        view->SetSide(colour_ ? kColourViewSide : kViewSide);
    if (colour_) {
        // The channel's index serves as the row in the list, so the list's entries have to stand
        // in the order of block::ChannelIndex.
        const QString channel = ChannelChoice->itemText(int(block::ChannelIndex(channel_)));
        MagnifiedDifferenceCaption->setText(tr("%1 rebuilt").arg(channel));
        MagnifiedOriginal->setAccessibleDescription(
            tr("The picture's own colours, each pixel a square of its colour, never smoothed."));
        MagnifiedRebuilt->setAccessibleDescription(
            tr("The colours a decoder gives back at this quality, each Cb and Cr sample over every pixel that shares "
               "it: where a stroke and its ground share one, the stroke's colour bleeds into the ground."));
        MagnifiedDifference->setAccessibleDescription(
            tr("The %1 plane as a decoder rebuilds it, in grey, each sample as large as the pixels that share it; "
               "the grid is its own blocks', the studied block outlined.")
                .arg(channel));
        // Until the planes are made there is nothing to show.
        if (!colourStudy_)
            for (MagnifierView* view : {MagnifiedOriginal, MagnifiedRebuilt, MagnifiedDifference})
                view->Show(MagnifiedSquare{});
        return;
    }
    // The caption and the description below repeat kDifferenceGain in words: a new gain needs new
    // texts.
    MagnifiedDifferenceCaption->setText(tr("Difference ×8"));
    MagnifiedOriginal->setAccessibleName(tr("Original, magnified"));
    MagnifiedOriginal->setAccessibleDescription({});
    MagnifiedRebuilt->setAccessibleName(tr("Rebuilt, magnified"));
    MagnifiedRebuilt->setAccessibleDescription({});
    MagnifiedDifference->setAccessibleName(tr("Difference, magnified"));
    MagnifiedDifference->setAccessibleDescription(tr("Rebuilt less original, times eight, around mid-grey."));
}

// Draws the square around the chosen block again, at the zoom the buttons tell. It works out the
// rebuilt pixels itself from steps_ and does not wait for the pass over the whole picture, so it
// follows each move of the block or the slider.
void ImageBlockWindow::ShowMagnified()
{
    const int zoom = MagnifyEight->isChecked() ? 8 : MagnifyOne->isChecked() ? 1 : 4;
    if (colour_) {
        ShowColourMagnified(zoom);
        return;
    }
    // The side is counted in the picture's pixels, not the screen's.
    const int side = kViewSide / zoom;
    block::Surround around = block::SurroundOf(*image_, col_, row_, side, steps_);
    // Starts with every pixel marked as outside; the loop overwrites only those the picture holds,
    // so the marks remain past its edges. An original of 100 rebuilt as 103 gives 128 + 8 * 3 =
    // 152, and one rebuilt as 80 gives -32, clamped to 0.
    std::vector<int> difference(around.Original.size(), block::kOutsidePicture);
    for (std::size_t i = 0; i < difference.size(); ++i)
        if (around.Original[i] != block::kOutsidePicture)
            difference[i] = std::clamp(128 + kDifferenceGain * (around.Rebuilt[i] - around.Original[i]), 0, 255);
    const QPoint firstLine(FirstLine(around.Left), FirstLine(around.Top));
    // The block's corner as counted from the square's own: block 5 starts at pixel 40, so with
    // Left at 32 it lies at 8.
    const QPoint chosen(col_ * kBlock - around.Left, row_ * kBlock - around.Top);
    // The vectors are moved out from here on, so the difference has to be worked out before.
    MagnifiedOriginal->Show(std::move(around.Original), side, zoom, firstLine, chosen);
    MagnifiedRebuilt->Show(std::move(around.Rebuilt), side, zoom, firstLine, chosen);
    MagnifiedDifference->Show(std::move(difference), side, zoom, firstLine, chosen);
}

// The colour lesson's square. Without the planes it returns and leaves the views as they are;
// ColourStudied brings it back here through Restudy and ShowLesson.
void ImageBlockWindow::ShowColourMagnified(int zoom)
{
    if (!colourStudy_)
        return;
    const int side = kColourViewSide / zoom;
    block::ColourSurround around = block::ColourSurroundOf(*colourStudy_->Picture, colourStudy_->Planes,
                                                           block::ScaledColourTables(Quality->value()), col_, row_, side);
    const QPoint firstLine(FirstLine(around.Left), FirstLine(around.Top));
    const QRect chosen(col_ * kBlock - around.Left, row_ * kBlock - around.Top, kBlock, kBlock);
    // The studied channel's blocks cover as many pixels as share a sample.
    const block::SharedPixels shared =
        channel_ == block::Channel::Y ? block::SharedPixels{} : block::SharedBy(*colour_);
    // A block of the studied plane in picture pixels: where two pixels share a sample each way it
    // covers 16 x 16. Block 5 across then lies in plane block 5 / 2 = 2, which starts at pixel 32.
    const QSize planeBlock(kBlock * shared.Across, kBlock * shared.Down);
    const QPoint studiedBlock(col_ / shared.Across, row_ / shared.Down);
    const QRect studied(studiedBlock.x() * planeBlock.width() - around.Left,
                        studiedBlock.y() * planeBlock.height() - around.Top, planeBlock.width(), planeBlock.height());
    std::vector<int> samples = std::move(around.RebuiltSamples[block::ChannelIndex(channel_)]);
    // Turns each sample into a grey of equal red, green and blue, 90 into (90, 90, 90). Negative
    // entries are no samples and pass through unchanged.
    for (int& sample : samples)
        if (sample >= 0)
            sample = block::PackedRgb(sample, sample, sample);

    // Where the square lies, as a screen reader says it: the part of it the
    // picture holds, in pixels.
    const int right = std::min(around.Left + side, image_->Width) - 1;
    // The last row the square shows, itself included: a Top of 236 and a side of 13 in a picture
    // 240 high give min(249, 240) - 1 = 239.
    const int bottom = std::min(around.Top + side, image_->Height) - 1;
    const QString where = tr("%1, pixels %2 to %3 across and %4 to %5 down, around block %6, %7")
                              .arg(ZoomText(zoom))
                              .arg(std::max(around.Left, 0))
                              .arg(right)
                              .arg(std::max(around.Top, 0))
                              .arg(bottom)
                              .arg(col_)
                              .arg(row_);
    const QString channel = ChannelChoice->itemText(int(block::ChannelIndex(channel_)));
    MagnifiedOriginal->setAccessibleName(tr("Original in colour, magnified: %1").arg(where));
    MagnifiedRebuilt->setAccessibleName(tr("Rebuilt in colour, magnified: %1").arg(where));
    MagnifiedDifference->setAccessibleName(
        tr("%1 rebuilt, magnified: %2; its block %3, %4 outlined").arg(channel, where).arg(studiedBlock.x()).arg(studiedBlock.y()));
    MagnifiedOriginal->Show({std::move(around.Original), side, zoom, firstLine, {kBlock, kBlock}, chosen});
    MagnifiedRebuilt->Show({std::move(around.Rebuilt), side, zoom, firstLine, {kBlock, kBlock}, chosen});
    // This view has a grid of its own, with the plane's blocks for step: with a Left of 20 and
    // blocks 16 wide the first line comes after 12 pixels, at 32, where the other two views have
    // one at 24.
    MagnifiedDifference->Show({std::move(samples), side, zoom,
                               QPoint(FirstLine(around.Left, planeBlock.width()), FirstLine(around.Top, planeBlock.height())),
                               planeBlock, studied});
}

} // namespace lessons::image_block
