/*
 * Shows one picture rebuilt at several qualities side by side, each with its difference from the
 * original, above a curve of every quality. A change of the studied picture or the colour choice
 * goes from Refresh to ShowStudied, which compares it with what is held: a new picture restarts
 * the panes and the curve's runner, while a new block only moves the panes. The place and the
 * magnification are common to the panes, so a click or step in one moves them all. The controls
 * have to be built before the first ShowStudied.
 */
#include "lessons/compare/compare_window.h"

#include "block/block_grid.h"
#include "lessons/compare/curve_runner.h"
#include "lessons/compare/magnified_view.h"
#include "lessons/compare/quality_pane.h"
#include "lessons/compare/shared_planes.h"
#include "lessons/image_block/image_block_window.h"
#include "platform/read_aloud_label.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace lessons::compare {

namespace {

constexpr int kBlock = 8;

} // namespace

ComparedPicture ComparedPictureOf(const StudiedPicture& studied, const std::optional<block::ChromaSampling>& colour)
{
    // Colour takes both a chosen sampling and the colour pixels; with either one absent the
    // picture is compared in grey.
    if (colour && studied.colour)
        return {studied.grey, studied.colour, colour};
    return {studied.grey};
}

CompareWindow::CompareWindow(LessonState& state, QWidget* owner, const QString& title)
    : LessonWindow(state, owner, title), runner_(new CurveRunner(this))
{
    setObjectName("CompareWindow");
    BuildControls();
    connect(runner_, &CurveRunner::Progress, this, [this](int done, int total) {
        // The total comes with each report and replaces the range ShowPicture set for the start.
        Progress->setRange(0, total);
        Progress->setValue(done);
    });
    connect(runner_, &CurveRunner::Finished, this, &CompareWindow::CurveDone);
    connect(runner_, &CurveRunner::Failed, this, [this](const QString& reason) {
        Progress->setVisible(false);
        CurvePlot->SetMessage(tr("The curve could not be worked out: %1").arg(reason));
    });
    // Comes after the parts and connections are made, since it fills them, and sets picture_.grey,
    // which SetPlace reads without a check.
    ShowStudied();
    panes_.front()->QualityBox->setFocus();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::BuildControls()
{
    PictureName = new platform::ReadAloudLabel(tr("Picture"), this);
    PictureName->setObjectName("PictureName");
    Magnifier = new QComboBox(this);
    Magnifier->setObjectName("Magnifier");
    Magnifier->setAccessibleName(tr("Magnifier"));
    // The number is stored as the item's data, so Magnification does not depend on the translated
    // label.
    for (const int magnification : kMagnifications)
        Magnifier->addItem(tr("×%1").arg(magnification), magnification);
    auto* magnifierLabel = new QLabel(tr("&Magnifier:"), this);
    magnifierLabel->setBuddy(Magnifier);

    auto* top = new QHBoxLayout;
    top->addWidget(PictureName, 1);
    top->addWidget(magnifierLabel);
    top->addWidget(Magnifier);

    auto* panes = new QGridLayout;
    panes->addWidget(new QLabel(tr("At the quality"), this), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    DifferenceRule = new QLabel(tr("Less the original,\n×4 around mid grey"), this);
    DifferenceRule->setObjectName("DifferenceRule");
    panes->addWidget(DifferenceRule, 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = new QualityPane(static_cast<int>(i), kFirstQualities[i], this);
        panes_[i] = pane;
        // Each part of a pane in the row of the others' parts.
        const int column = static_cast<int>(i) + 1;
        panes->addWidget(pane->QualityBox, 0, column);
        panes->addWidget(pane->Rebuilt, 1, column);
        panes->addWidget(pane->Difference, 2, column);
        panes->addWidget(pane->FiguresLabel, 3, column, Qt::AlignTop);
        connect(pane, &QualityPane::QualityChanged, this, [this] { CurvePlot->SetMarked(Qualities()); });
        connect(pane, &QualityPane::Finished, this, &CompareWindow::PaneFinished);
        connect(pane, &QualityPane::Clicked, this, &CompareWindow::SetPlace);
        // A step is a whole block: (1, 0) from the place (20, 12) asks for (28, 12), which
        // SetPlace then keeps inside the picture.
        connect(pane, &QualityPane::Stepped, this,
                [this](int across, int down) { SetPlace(place_ + QPoint(across * kBlock, down * kBlock)); });
    }

    CurvePlot = new CurveView(this);
    CurvePlot->setObjectName("Curve");
    // The panes got their first qualities before their signals were connected, so the first marks
    // are set here.
    CurvePlot->SetMarked(Qualities());
    Progress = new QProgressBar(this);
    Progress->setObjectName("Progress");
    Progress->setAccessibleName(tr("Progress of the curve"));

    auto* layout = ContentLayout<QVBoxLayout>();
    layout->addLayout(top);
    layout->addLayout(panes);
    layout->addWidget(new QLabel(tr("Every quality from 1 to 100:"), this));
    layout->addWidget(CurvePlot, 1);
    layout->addWidget(Progress);

    // Connected last: adding the first item already changes the box's index, and ShowPlace needs
    // the panes to exist.
    connect(Magnifier, &QComboBox::currentIndexChanged, this, [this] { ShowPlace(); });
}

std::array<int, kPanes> CompareWindow::Qualities() const
{
    std::array<int, kPanes> qualities{};
    // A pane not made yet counts with its first quality.
    for (std::size_t i = 0; i < panes_.size(); ++i)
        qualities[i] = panes_[i] != nullptr ? panes_[i]->Quality() : kFirstQualities[i];
    return qualities;
}

void CompareWindow::SetQuality(int pane, int quality)
{
    // A negative pane becomes a huge index, so at() throws for it as it does for one past the end.
    panes_.at(static_cast<std::size_t>(pane))->SetQuality(quality);
}

int CompareWindow::Magnification() const
{
    return Magnifier->currentData().toInt();
}

void CompareWindow::SetMagnification(int magnification)
{
    // findData gives -1 for a magnification the box does not offer, and the present one then
    // stays.
    const int index = Magnifier->findData(magnification);
    if (index >= 0)
        Magnifier->setCurrentIndex(index);
}

void CompareWindow::SetPlace(QPoint pixel)
{
    const block::GreyImage& grey = *picture_.grey;
    // In a picture 100 pixels wide x ends up from 0 to 99. The inner max keeps the upper bound at
    // 0 for an empty picture, as std::clamp needs bounds in order.
    place_ = QPoint(std::clamp(pixel.x(), 0, std::max(grey.Width - 1, 0)),
                    std::clamp(pixel.y(), 0, std::max(grey.Height - 1, 0)));
    ShowPlace();
}

void CompareWindow::ShowPlace()
{
    for (QualityPane* pane : panes_)
        pane->SetPlace(place_, Magnification());
}

void CompareWindow::Refresh(LessonState::Changes what)
{
    if (what.testFlag(LessonState::Change::Studied) || what.testFlag(LessonState::Change::Colour))
        ShowStudied();
}

void CompareWindow::ShowStudied()
{
    StudiedPicture studied = State().Studied();
    if (!studied.grey)
        studied = image_block::FirstStudiedPicture();
    ComparedPicture picture = ComparedPictureOf(studied, State().Colour());
    // The pointers are compared, not the pixels: an equal picture in a new object starts
    // everything again.
    const bool newPicture = picture.grey != picture_.grey || picture.colour != picture_.colour ||
                            picture.sampling != picture_.sampling;
    // Worked out before studied_ is overwritten below. A new picture counts as a new block even at
    // the same column and row, so that the place is fitted to its size.
    const bool newBlock = newPicture || studied.col != studied_.col || studied.row != studied_.row;
    studied_ = std::move(studied);
    if (newPicture) {
        picture_ = std::move(picture);
        ShowPicture();
    }
    // Column 3 and row 2 give the place (28, 20), inside the block that covers 24 to 31 across and
    // 16 to 23 down.
    if (newBlock) {
        for (QualityPane* pane : panes_)
            pane->SetChosenBlock(studied_.col, studied_.row);
        // The magnifier starts on the chosen block and follows a new one.
        SetPlace(QPoint(studied_.col * kBlock + kBlock / 2, studied_.row * kBlock + kBlock / 2));
    }
}

void CompareWindow::ShowPicture()
{
    const QString size = tr("%1: %2 x %3 pixels").arg(studied_.name).arg(picture_.grey->Width).arg(picture_.grey->Height);
    if (picture_.InColour()) {
        const std::string_view sampling = block::ChromaSamplingName(*picture_.sampling);
        // A string_view need not end in a zero, so its length goes along.
        PictureName->Show(tr("%1, in colour at %2").arg(size, QString::fromUtf8(sampling.data(), qsizetype(sampling.size()))));
        DifferenceRule->setText(tr("Less the original,\n×4 around mid grey,\nin each of R, G and B"));
    } else {
        PictureName->Show(size);
        DifferenceRule->setText(tr("Less the original,\n×4 around mid grey"));
    }
    // The old curve is dropped first, so it is not shown beside the new picture while the next one
    // is worked out.
    curve_.reset();
    CurvePlot->SetCurve(nullptr);
    CurvePlot->SetMessage(tr("Working out every quality…"));
    Progress->setRange(0, kHighestQuality - kLowestQuality + 1);
    Progress->setValue(0);
    Progress->setVisible(true);
    // The panes share one copy of the colour planes, made by the first of
    // them to need it.
    const auto planes = picture_.InColour() ? std::make_shared<SharedPlanes>(picture_) : nullptr;
    for (QualityPane* pane : panes_)
        pane->SetPicture(picture_, planes);
    runner_->Start(picture_);
}

void CompareWindow::PaneFinished()
{
    // Asked at each pane's finish, so the signal goes out when the last pane has its figures, and
    // again whenever one finishes while the others still have theirs.
    if (std::all_of(panes_.begin(), panes_.end(), [](const QualityPane* pane) { return pane->Figures().has_value(); }))
        emit PanesFinished();
}

void CompareWindow::CurveDone(std::shared_ptr<const Curve> curve)
{
    // The curve is stored and plotted before CurveFinished goes out, so a listener finds both in
    // place.
    curve_ = std::move(curve);
    Progress->setVisible(false);
    CurvePlot->SetCurve(curve_, picture_.InColour());
    emit CurveFinished();
}

} // namespace lessons::compare
