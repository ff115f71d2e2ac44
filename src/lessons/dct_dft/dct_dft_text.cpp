/*
 * Writes a row's transform values, errors and energy shares as lines of text, each filled into a
 * translated pattern and joined by line breaks. The last line has no break after it.
 */
#include "lessons/dct_dft/dct_dft_text.h"

#include "lessons/common/figure_text.h"

#include <QCoreApplication>

#include <cstddef>

namespace lessons::dct_dft {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("DctDftText", text);
}

// The caller marks name for translation and passes it untranslated; it is looked up here.
QString ErrorsLine(const char* name, const dct::ReconstructionFigures& figures)
{
    return Tr("%1: RMS error %2, largest error %3")
        .arg(Tr(name), FixedText(figures.rmsError), FixedText(figures.largestError));
}

} // namespace

QString TransformValuesText(const dct::CoefficientBlock& coefficients, const dct::DftBlock& transform)
{
    QStringList lines;
    // One index serves both blocks, so they must be equally long. The first arg fills %1 with k,
    // the second fills %2 to %4 in one pass.
    for (std::size_t k = 0; k < coefficients.size(); ++k)
        lines << Tr("k = %1: DCT %2; DFT re %3, im %4")
                     .arg(k)
                     .arg(FixedText(coefficients[k]), FixedText(transform[k].real()),
                          FixedText(transform[k].imag()));
    return lines.join('\n');
}

QString RebuiltErrorsText(int realNumbers, const dct::ReconstructionFigures& dct, const dct::ReconstructionFigures& dft)
{
    return Tr("From N = %1 real numbers each:").arg(realNumbers) + '\n' +
           ErrorsLine(QT_TRANSLATE_NOOP("DctDftText", "DCT"), dct) + '\n' +
           ErrorsLine(QT_TRANSLATE_NOOP("DctDftText", "DFT"), dft);
}

QString CompactionText(const dct::EnergyCompaction& compaction)
{
    QStringList lines;
    // Entry 0 is N = 1, so entry 7 gives the line for N = 8.
    for (std::size_t entry = 0; entry < compaction.dct.size(); ++entry)
        lines << Tr("N = %1: DCT %2, DFT %3")
                     .arg(entry + 1)
                     .arg(PercentText(compaction.dctPercent[entry]), PercentText(compaction.dftPercent[entry]));
    return lines.join('\n');
}

} // namespace lessons::dct_dft
