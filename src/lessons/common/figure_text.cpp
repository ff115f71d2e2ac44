/*
 * Turns figures into display text: FixedText writes the digits, and the other two catch their
 * special value before calling it.
 */
#include "lessons/common/figure_text.h"

#include "dct/number_text.h"

#include <QCoreApplication>

#include <cmath>

namespace lessons {

QString FixedText(double value, int decimals)
{
    return QString::fromStdString(dct::FormatFixed(value, decimals));
}

QString PsnrText(double psnr)
{
    // A PSNR is infinite when the error is zero, hence the words.
    return std::isinf(psnr) ? QCoreApplication::translate("FigureText", "no difference") : FixedText(psnr, 2) + " dB";
}

QString PercentText(const std::optional<double>& percent)
{
    if (!percent)
        return QStringLiteral("\u2014");
    return QCoreApplication::translate("FigureText", "%1 %").arg(FixedText(*percent, dct::kPrintedPercentDecimals));
}

} // namespace lessons
