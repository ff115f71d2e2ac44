/*
 * Paints bytes and PSNR against quality in one frame with two vertical scales, and keeps a spoken
 * description of the same figures. Each setter stores its value and asks for a repaint; those of
 * the curve and the marks also renew the description. Painting and description both fall back to a
 * waiting state while the curve is null or empty. paintEvent first measures the whole curve to fix
 * round scales, then draws from back to front: grid and numbers, marks, the two curves, the
 * legend.
 */
#include "lessons/compare/curve_view.h"

#include "lessons/compare/compare_figures_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lessons::compare {

namespace {

// Room for the scales' numbers left and right, the legend above and the
// qualities below.
constexpr int kLeft = 64;
constexpr int kRight = 52;
constexpr int kTop = 26;
constexpr int kBottom = 24;
// Steps, not lines: each scale has five lines, tick 0 to tick 4.
constexpr int kTicks = 4;

// A round top for a scale: 1, 2 or 5 times a power of ten, at least value.
double RoundedUp(double value)
{
    // The logarithm below needs a value above zero.
    if (value <= 0.0)
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    // For 9250 the power is 1000; 1000, 2000 and 5000 fall short, so the top is 10000. The step of
    // 10 is there for values above 5 times the power.
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= value)
            return step * power;
    return 10.0 * power;
}

} // namespace

CurveView::CurveView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Bytes and PSNR against quality"));
    Describe();
}

void CurveView::SetCurve(std::shared_ptr<const Curve> curve, bool colour)
{
    curve_ = std::move(curve);
    colour_ = colour;
    Describe();
    update();
}

void CurveView::SetMarked(const std::array<int, kPanes>& qualities)
{
    marked_ = qualities;
    Describe();
    update();
}

void CurveView::SetMessage(const QString& message)
{
    message_ = message;
    update();
}

// What the curve shows at the marked qualities, for a screen reader.
void CurveView::Describe()
{
    if (!curve_ || curve_->empty()) {
        setAccessibleDescription(tr("Being worked out."));
        return;
    }
    QStringList marks;
    for (const int quality : marked_) {
        // The curve is indexed by quality, so it must hold one entry for each quality in rising
        // order from the lowest; with a lowest of 1, quality 50 is entry 49. Marks never set are 0
        // and are passed over.
        if (quality >= kLowestQuality && quality <= kHighestQuality)
            marks << FiguresSentence((*curve_)[static_cast<std::size_t>(quality - kLowestQuality)], colour_);
    }
    setAccessibleDescription(tr("Bytes solid, on the left scale; PSNR dashed, on the right one. Marked: %1.")
                                 .arg(marks.join("; ")));
}

void CurveView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().windowText().color();
    const QColor grid = palette().mid().color();
    const QRect frame = rect().adjusted(kLeft, kTop, -kRight, -kBottom);
    painter.setPen(ink);
    // Everything below relies on a curve with at least one entry.
    if (!curve_ || curve_->empty()) {
        painter.drawText(rect(), Qt::AlignCenter, message_);
        return;
    }
    double mostBytes = 0.0;
    double leastPsnr = 1e9;
    double mostPsnr = 0.0;
    for (const QualityFigures& figures : *curve_) {
        mostBytes = std::max(mostBytes, static_cast<double>(figures.bytes));
        // A picture rebuilt without any error has an infinite PSNR, which would leave the scale
        // without a usable top, so only finite values set its range.
        if (std::isfinite(figures.psnr)) {
            leastPsnr = std::min(leastPsnr, figures.psnr);
            mostPsnr = std::max(mostPsnr, figures.psnr);
        }
    }
    // Each scale in round steps, one a tick.
    const double bytesTop = RoundedUp(mostBytes / kTicks) * kTicks;
    // With no finite PSNR at all, leastPsnr is still 1e9 and mostPsnr 0; the smaller of the two
    // puts the bottom at 0.
    const double psnrBottom = std::floor(std::min(leastPsnr, mostPsnr) / 10.0) * 10.0;
    // PSNR from 27.3 to 46 gives a bottom of 20; the remaining 26 over four ticks is 6.5, rounded
    // up to 10, so the scale runs from 20 to 60. The floor of 1.0 keeps the range above zero, as
    // yPsnr divides by it.
    const double psnrTop = psnrBottom + RoundedUp(std::max(mostPsnr - psnrBottom, 1.0) / kTicks) * kTicks;
    const auto x = [&](double quality) {
        // The lowest quality falls on the frame's left edge and the highest one frame width
        // further right.
        return frame.left() + (quality - kLowestQuality) * frame.width() / (kHighestQuality - kLowestQuality);
    };
    const auto yBytes = [&](double bytes) { return frame.bottom() - bytes / bytesTop * frame.height(); };
    const auto yPsnr = [&](double psnr) {
        // An infinite PSNR is held to the top of the scale, so the dashed curve runs along the
        // frame's upper edge there instead of breaking the path.
        return frame.bottom() - (std::min(psnr, psnrTop) - psnrBottom) / (psnrTop - psnrBottom) * frame.height();
    };

    // The scales, a line for each tick, and the qualities below.
    const QFontMetrics metrics(font());
    for (int tick = 0; tick <= kTicks; ++tick) {
        const double y = frame.bottom() - static_cast<double>(tick) * frame.height() / kTicks;
        painter.setPen(QPen(grid, 1, Qt::DotLine));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        painter.setPen(ink);
        const QString bytes = QString::number(bytesTop * tick / kTicks, 'f', 0);
        painter.drawText(QRectF(0, y - 10, kLeft - 6, 20), Qt::AlignRight | Qt::AlignVCenter, bytes);
        const QString psnr = QString::number(psnrBottom + (psnrTop - psnrBottom) * tick / kTicks, 'f', 0);
        painter.drawText(QRectF(frame.right() + 6, y - 10, kRight - 6, 20), Qt::AlignLeft | Qt::AlignVCenter, psnr);
    }
    for (const int quality : {1, 25, 50, 75, 100})
        painter.drawText(QRectF(x(quality) - 20, frame.bottom() + 2, 40, kBottom - 2), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(quality));
    painter.drawRect(frame);

    // The marked qualities under the curves.
    const QColor mark = palette().highlight().color();
    for (const int quality : marked_) {
        painter.setPen(QPen(mark, 2));
        painter.drawLine(QPointF(x(quality), frame.top()), QPointF(x(quality), frame.bottom()));
        painter.setPen(ink);
        painter.drawText(QPointF(x(quality) + 4, frame.top() + metrics.ascent() + 2), QString::number(quality));
    }

    QPainterPath bytes;
    QPainterPath psnr;
    for (const QualityFigures& figures : *curve_) {
        const QPointF atBytes(x(figures.quality), yBytes(static_cast<double>(figures.bytes)));
        const QPointF atPsnr(x(figures.quality), yPsnr(figures.psnr));
        // Both paths grow in step, so the element count of one tells for both whether this is the
        // first point.
        if (bytes.elementCount() == 0) {
            bytes.moveTo(atBytes);
            psnr.moveTo(atPsnr);
        } else {
            bytes.lineTo(atBytes);
            psnr.lineTo(atPsnr);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 2));
    painter.drawPath(bytes);
    painter.setPen(QPen(ink, 2, Qt::DashLine));
    painter.drawPath(psnr);

    // The legend, above the frame.
    const int legendY = kTop / 2;
    painter.setPen(QPen(ink, 2));
    painter.drawLine(kLeft, legendY, kLeft + 24, legendY);
    const QString bytesLegend = tr("bytes (left)");
    painter.drawText(QPoint(kLeft + 30, legendY + metrics.ascent() / 2 - 1), bytesLegend);
    // Measured from the text as translated, so a longer wording pushes the second entry along
    // instead of running into it.
    const int second = kLeft + 30 + metrics.horizontalAdvance(bytesLegend) + 24;
    painter.setPen(QPen(ink, 2, Qt::DashLine));
    painter.drawLine(second, legendY, second + 24, legendY);
    painter.setPen(ink);
    painter.drawText(QPoint(second + 30, legendY + metrics.ascent() / 2 - 1), colour_ ? tr("PSNR over RGB in dB (right)") : tr("PSNR in dB (right)"));
    const QString qualityLegend = tr("quality");
    painter.drawText(QPoint(frame.right() - metrics.horizontalAdvance(qualityLegend), legendY + metrics.ascent() / 2 - 1),
                     qualityLegend);
}

} // namespace lessons::compare
