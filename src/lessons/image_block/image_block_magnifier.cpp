// The block window's magnifier: the original, the rebuilt picture and their
// difference around the chosen block, four or eight times, pixel for pixel.
#include "lessons/image_block/image_block_window.h"

#include "block/block_surround.h"
#include "lessons/image_block/magnifier_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lessons::image_block {

namespace {

// Each view's side: 24 pixels of the picture at four times, the block and
// the whole of its neighbours, and 12 at eight times.
constexpr int kViewSide = 96;
constexpr int kBlock = 8;
constexpr int kGap = 6;
// As the block's own difference: eight times, around mid-grey.
constexpr int kDifferenceGain = 8;

int FirstLine(int left)
{
    return ((-left) % kBlock + kBlock) % kBlock;
}

} // namespace

QLayout* ImageBlockWindow::BuildMagnifier(QWidget* side)
{
    MagnifyFour = new QRadioButton(tr("×4"), side);
    MagnifyFour->setAccessibleName(tr("Magnify four times"));
    MagnifyEight = new QRadioButton(tr("×8"), side);
    MagnifyEight->setAccessibleName(tr("Magnify eight times"));
    auto* zooms = new QButtonGroup(side);
    zooms->addButton(MagnifyFour);
    zooms->addButton(MagnifyEight);
    MagnifyFour->setChecked(true);
    MagnifierGrid = new QCheckBox(tr("&Grid"), side);
    MagnifierGrid->setToolTip(tr("The blocks' edges, and the chosen block in red."));
    MagnifierGrid->setChecked(true);
    MagnifiedOriginal = new MagnifierView(side, kViewSide);
    MagnifiedOriginal->setAccessibleName(tr("Original, magnified"));
    MagnifiedRebuilt = new MagnifierView(side, kViewSide);
    MagnifiedRebuilt->setAccessibleName(tr("Rebuilt, magnified"));
    MagnifiedDifference = new MagnifierView(side, kViewSide);
    MagnifiedDifference->setAccessibleName(tr("Difference, magnified"));
    MagnifiedDifference->setAccessibleDescription(tr("Rebuilt less original, times eight, around mid-grey."));
    // Either choice turns the other off, so one of them tells of every change.
    connect(MagnifyEight, &QRadioButton::toggled, this, [this] { ShowMagnified(); });
    connect(MagnifierGrid, &QCheckBox::toggled, this, [this](bool shows) {
        for (MagnifierView* view : {MagnifiedOriginal, MagnifiedRebuilt, MagnifiedDifference})
            view->SetShowsGrid(shows);
    });

    auto* choices = new QHBoxLayout;
    auto* title = new QLabel(tr("Magnified:"), side);
    title->setAccessibleName(tr("Magnifier"));
    choices->addWidget(title);
    choices->addWidget(MagnifyFour);
    choices->addWidget(MagnifyEight);
    choices->addWidget(MagnifierGrid);
    choices->addStretch(1);
    auto* views = new QGridLayout;
    views->setHorizontalSpacing(4);
    views->setVerticalSpacing(2);
    int column = 0;
    for (const auto& [view, caption] : {std::pair<QWidget*, QString>{MagnifiedOriginal, tr("Original")},
                                        {MagnifiedRebuilt, tr("Rebuilt")},
                                        {MagnifiedDifference, tr("Difference ×8")}}) {
        auto* heading = new QLabel(caption, side);
        // A caption wider than its view keeps a gap from the next one.
        heading->setContentsMargins(0, 0, kGap, 0);
        views->addWidget(heading, 0, column);
        views->addWidget(view, 1, column, Qt::AlignLeft | Qt::AlignTop);
        ++column;
    }
    views->setColumnStretch(column, 1);
    auto* magnifier = new QVBoxLayout;
    magnifier->setSpacing(2);
    magnifier->addLayout(choices);
    magnifier->addLayout(views);
    return magnifier;
}

void ImageBlockWindow::ShowMagnified()
{
    const int zoom = MagnifyEight->isChecked() ? 8 : 4;
    const int side = kViewSide / zoom;
    block::Surround around = block::SurroundOf(*image_, col_, row_, side, steps_);
    std::vector<int> difference(around.Original.size(), block::kOutsidePicture);
    for (std::size_t i = 0; i < difference.size(); ++i)
        if (around.Original[i] != block::kOutsidePicture)
            difference[i] = std::clamp(128 + kDifferenceGain * (around.Rebuilt[i] - around.Original[i]), 0, 255);
    const QPoint firstLine(FirstLine(around.Left), FirstLine(around.Top));
    const QPoint chosen(col_ * kBlock - around.Left, row_ * kBlock - around.Top);
    MagnifiedOriginal->Show(std::move(around.Original), side, zoom, firstLine, chosen);
    MagnifiedRebuilt->Show(std::move(around.Rebuilt), side, zoom, firstLine, chosen);
    MagnifiedDifference->Show(std::move(difference), side, zoom, firstLine, chosen);
}

} // namespace lessons::image_block
