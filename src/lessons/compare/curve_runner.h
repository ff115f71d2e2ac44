// The curve of a picture at every quality, worked out on threads of their
// own so the window stays responsive, with its progress. A new start cancels
// the curve still running; only the latest start ever finishes or fails.
#pragma once

#include "lessons/compare/cli/quality_curve.h"
#include "lessons/compare/latest_job.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace lessons::compare {

using Curve = std::vector<QualityFigures>;

class CurveRunner : public QObject {
    Q_OBJECT

public:
    explicit CurveRunner(QObject* parent = nullptr);

    void Start(ComparedPicture picture);

signals:
    // Progress done out of all, for the latest start only.
    void Progress(int done, int total);
    void Finished(std::shared_ptr<const Curve> curve);
    // Why the latest start could not be worked out.
    void Failed(const QString& reason);

private:
    LatestJob job_;
};

} // namespace lessons::compare
