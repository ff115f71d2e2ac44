// One of the four qualities compared: its quality, the picture at that
// quality and its difference from the original at the magnifier's place,
// and its figures, worked out by the Image Block's own whole-picture pass,
// grey or colour, off the window's thread.
#pragma once

#include "lessons/compare/cli/quality_curve.h"
#include "lessons/compare/latest_job.h"

#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>

class QLabel;
class QSpinBox;
class QWidget;

namespace lessons::image_block {
class ImagePassRunner;
struct PassOutcome;
} // namespace lessons::image_block

namespace lessons::compare {

class MagnifiedView;
class SharedPlanes;

// Its parts are laid out by the window, each in the row of the other panes'.
class QualityPane : public QObject {
    Q_OBJECT

public:
    // index counts the panes from 0, left to right; the parts are window's.
    QualityPane(int index, int quality, QWidget* window);

    int Quality() const;
    void SetQuality(int quality);
    // In colour with the planes the panes share, or planes of its own.
    void SetPicture(const ComparedPicture& picture, std::shared_ptr<SharedPlanes> planes = nullptr);
    void SetPlace(QPoint centre, int magnification);
    void SetChosenBlock(int col, int row);

    // Those of the picture at the quality shown, once its pass is done.
    const std::optional<QualityFigures>& Figures() const { return figures_; }

    QSpinBox* QualityBox;
    MagnifiedView* Rebuilt;
    MagnifiedView* Difference;
    QLabel* FiguresLabel;

signals:
    void QualityChanged(int quality);
    // The figures now match the quality shown.
    void Finished();
    // From either view.
    void Clicked(QPoint pixel);
    void Stepped(int across, int down);

private:
    void Start();
    void StartColour();
    void Done(std::shared_ptr<const image_block::PassOutcome> outcome);
    void ColourDone(std::shared_ptr<const ColourQuality> done);
    void ShowFigures(const QualityFigures& figures);
    void Failed(const QString& reason);

    ComparedPicture picture_;
    std::optional<QualityFigures> figures_;
    image_block::ImagePassRunner* runner_;
    LatestJob colourJob_;
    std::shared_ptr<SharedPlanes> planes_;
};

} // namespace lessons::compare
