/*
 * Turns the figures of a quantisation into four lines of text, parted by newlines. The share and
 * the errors are first written with fixed decimals, then placed in translated sentences.
 */
#include "window/quantisation_figures_text.h"

#include "dct/dct.h"
#include "dct/number_text.h"

#include <QCoreApplication>

namespace {

constexpr int kPercentDecimals = 2;
constexpr int kErrorDecimals = 4; // as the coefficients are shown

QString Tr(const char* text)
{
    return QCoreApplication::translate("QuantisationFigures", text);
}

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals));
}

} // namespace

QString QuantisationFiguresText(const QuantisationFigures& figures)
{
    // The share is a fraction, so 0.0125 is shown as 1.25 percent; a missing one gives a dash
    // instead of a zero.
    const QString share = figures.errorEnergyShare
                              ? Tr("%1 %").arg(Fixed(*figures.errorEnergyShare * 100.0, kPercentDecimals))
                              : QStringLiteral("\u2014");
    return Tr("Error energy: %1 of the samples' energy").arg(share) + '\n' +
           Tr("Levels not zero: %1 of %2").arg(figures.nonZeroLevels).arg(kBlockLength) + '\n' +
           Tr("RMS error: %1").arg(Fixed(figures.rmsError, kErrorDecimals)) + '\n' +
           Tr("Largest error: %1").arg(Fixed(figures.largestError, kErrorDecimals));
}
