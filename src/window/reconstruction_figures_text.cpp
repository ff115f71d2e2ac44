/*
 * Turns the figures of a rebuilt signal into three lines of text: the energy kept by the given
 * count, then the two errors.
 */
#include "window/reconstruction_figures_text.h"

#include "dct/number_text.h"

#include <QCoreApplication>

namespace {

constexpr int kPercentDecimals = 2;
constexpr int kErrorDecimals = 4; // as the coefficients are shown

QString Tr(const char* text)
{
    return QCoreApplication::translate("ReconstructionFigures", text);
}

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals));
}

QString ShareText(const std::optional<double>& share)
{
    // A missing share is not the same as zero, so it gets a dash.
    if (!share)
        return QStringLiteral("\u2014");
    return Tr("%1 %").arg(Fixed(*share * 100.0, kPercentDecimals));
}

} // namespace

QString ReconstructionFiguresText(int count, const ReconstructionFigures& figures)
{
    // The share goes in after the count, so its percent sign is never searched for place markers.
    return Tr("Energy kept with N = %1: %2").arg(count).arg(ShareText(figures.energyShare)) + '\n' +
           Tr("RMS error: %1").arg(Fixed(figures.rmsError, kErrorDecimals)) + '\n' +
           Tr("Largest error: %1").arg(Fixed(figures.largestError, kErrorDecimals));
}
