// The curve of the picture's bytes and PSNR against quality, 1 to 100: the
// bytes solid on the left scale, the PSNR dashed on the right one, and the
// four compared qualities marked, in the desktop's colours.
#pragma once

#include "lessons/compare/curve_runner.h"

#include <QWidget>

#include <array>
#include <memory>

namespace lessons::compare {

inline constexpr int kPanes = 4;

class CurveView : public QWidget {
    Q_OBJECT

public:
    explicit CurveView(QWidget* parent = nullptr);

    // Null while the curve is worked out; in colour its PSNR is over R, G
    // and B together.
    void SetCurve(std::shared_ptr<const Curve> curve, bool colour = false);
    void SetMarked(const std::array<int, kPanes>& qualities);
    // Said in place of the curve while there is none.
    void SetMessage(const QString& message);

    QSize sizeHint() const override { return {800, 220}; }
    QSize minimumSizeHint() const override { return {400, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Describe();

    std::shared_ptr<const Curve> curve_;
    bool colour_ = false;
    std::array<int, kPanes> marked_{};
    QString message_;
};

} // namespace lessons::compare
