// The Image Block lesson's picture at four qualities side by side, each with
// its bytes, bits per pixel and PSNR; one magnifier that shows the same
// place of all four, and of their differences from the original; and the
// curve of bytes and PSNR against every quality, worked out off the
// window's thread, the four qualities marked on it. It follows the picture
// and the block the Image Block window shows, and its choice of grey or a
// colour sampling.
#pragma once

#include "lessons/common/lesson_window.h"
#include "lessons/compare/curve_view.h"

#include <QPoint>

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;

namespace platform {
class ReadAloudLabel;
} // namespace platform

namespace lessons::compare {

class CurveRunner;
class QualityPane;

// The qualities the window opens with, left to right.
inline constexpr std::array<int, kPanes> kFirstQualities{90, 50, 20, 5};
// What the magnifier offers, the first at the start.
inline constexpr std::array<int, 3> kMagnifications{1, 4, 8};

// The one place the compared picture is made of the studied one: in colour
// at the sampling chosen once its colour pixels have been read, else grey.
ComparedPicture ComparedPictureOf(const StudiedPicture& studied, const std::optional<block::ChromaSampling>& colour);

class CompareWindow : public LessonWindow {
    Q_OBJECT

public:
    CompareWindow(LessonState& state, QWidget* owner, const QString& title);
    ~CompareWindow() override;

    std::array<int, kPanes> Qualities() const;
    void SetQuality(int pane, int quality);
    int Magnification() const;
    void SetMagnification(int magnification);
    // The picture's pixel the magnifier is centred on.
    QPoint Place() const { return place_; }
    void SetPlace(QPoint pixel);

    const QualityPane& Pane(int pane) const { return *panes_.at(static_cast<std::size_t>(pane)); }
    // Null until the curve of the picture shown is worked out.
    const std::shared_ptr<const Curve>& CurveShown() const { return curve_; }

signals:
    // Every pane's figures match its quality.
    void PanesFinished();
    void CurveFinished();

protected:
    void Refresh(LessonState::Changes what) override;

private:
    void BuildControls();
    void ShowStudied();
    void ShowPicture();
    void ShowPlace();
    void PaneFinished();
    void CurveDone(std::shared_ptr<const Curve> curve);

    platform::ReadAloudLabel* PictureName;
    QLabel* DifferenceRule;
    QComboBox* Magnifier;
    QProgressBar* Progress;
    CurveView* CurvePlot;
    std::array<QualityPane*, kPanes> panes_{};

    StudiedPicture studied_;
    ComparedPicture picture_;
    QPoint place_;
    std::shared_ptr<const Curve> curve_;
    CurveRunner* runner_;
};

} // namespace lessons::compare
