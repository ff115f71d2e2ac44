/*
 * Joins three translated lines with newlines between them, each figure turned to text before it
 * fills its marker.
 */
#include "lessons/common/reconstruction_figures_text.h"

#include "lessons/common/figure_text.h"

#include <QCoreApplication>

namespace lessons {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ReconstructionFigures", text);
}

} // namespace

QString ReconstructionFiguresText(int count, const dct::ReconstructionFigures& figures)
{
    // Each arg call fills the lowest marker left: count takes %1, the percentage %2.
    return Tr("Energy kept with N = %1: %2").arg(count).arg(PercentText(figures.energyPercent)) + '\n' +
           Tr("RMS error: %1").arg(FixedText(figures.rmsError)) + '\n' +
           Tr("Largest error: %1").arg(FixedText(figures.largestError));
}

} // namespace lessons
