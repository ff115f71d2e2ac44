/*
 * Puts the error figures of a quantised row into four translated lines of text.
 */
#include "lessons/quantise/quantisation_figures_text.h"

#include "dct/dct.h"
#include "lessons/common/figure_text.h"

#include <QCoreApplication>

namespace lessons::quantise {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("QuantisationFigures", text);
}

} // namespace

QString QuantisationFiguresText(int count, const dct::QuantisationFigures& figures)
{
    // Each line fills its own placeholders before the lines are joined, so a %1 in one cannot take
    // a value meant for another.
    return Tr("Error energy with N = %1: %2 of the samples' energy")
               .arg(count)
               .arg(PercentText(figures.errorEnergyPercent)) +
           '\n' +
           Tr("Levels not zero: %1 of %2").arg(figures.nonZeroLevels).arg(dct::kBlockLength) + '\n' +
           Tr("RMS error: %1").arg(FixedText(figures.rmsError)) + '\n' +
           Tr("Largest error: %1").arg(FixedText(figures.largestError));
}

} // namespace lessons::quantise
