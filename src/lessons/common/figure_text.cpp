#include "lessons/common/figure_text.h"

#include "dct/number_text.h"

#include <QCoreApplication>

namespace lessons {

QString FixedText(double value, int decimals)
{
    return QString::fromStdString(dct::FormatFixed(value, decimals));
}

QString PercentText(const std::optional<double>& percent)
{
    if (!percent)
        return QStringLiteral("\u2014");
    return QCoreApplication::translate("FigureText", "%1 %").arg(FixedText(*percent, dct::kPrintedPercentDecimals));
}

} // namespace lessons
