/*
 * Writes the comparison of DCT and DFT as text: the values of both transforms, the errors of the
 * signals rebuilt from them, and the energy share for each count. The three functions do not
 * depend on one another; they share the number helpers and one translation context. Lines are
 * parted by newlines, with none after the last.
 */
#include "window/dct_dft_text.h"

#include "dct/number_text.h"

#include <QCoreApplication>

#include <cstddef>

namespace {

constexpr int kValueDecimals = 4; // as the coefficients are shown
constexpr int kPercentDecimals = 2;

QString Tr(const char* text)
{
    // The context must be the same as in the QT_TRANSLATE_NOOP marks below, or the marked names
    // would not be found.
    return QCoreApplication::translate("DctDftText", text);
}

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals));
}

QString ShareText(const std::optional<double>& share)
{
    // A missing share gives a dash, so it cannot be taken for a share of zero; 0.5 is shown as 50
    // percent.
    if (!share)
        return QStringLiteral("\u2014");
    return Tr("%1 %").arg(Fixed(*share * 100.0, kPercentDecimals));
}

QString ErrorsLine(const char* name, const ReconstructionFigures& figures)
{
    // name is translated only here, through a variable, which the tools that collect strings
    // cannot see; hence the marks at the callers.
    return Tr("%1: RMS error %2, largest error %3")
        .arg(Tr(name), Fixed(figures.rmsError, kValueDecimals), Fixed(figures.largestError, kValueDecimals));
}

} // namespace

QString TransformValuesText(const CoefficientBlock& coefficients, const DftBlock& transform)
{
    QStringList lines;
    // transform is read at the same k, so it needs at least as many entries as coefficients.
    for (std::size_t k = 0; k < coefficients.size(); ++k)
        lines << Tr("k = %1: DCT %2; DFT re %3, im %4")
                     .arg(k)
                     .arg(Fixed(coefficients[k], kValueDecimals), Fixed(transform[k].real(), kValueDecimals),
                          Fixed(transform[k].imag(), kValueDecimals));
    return lines.join('\n');
}

QString RebuiltErrorsText(int realNumbers, const ReconstructionFigures& dct, const ReconstructionFigures& dft)
{
    return Tr("From N = %1 real numbers each:").arg(realNumbers) + '\n' +
           ErrorsLine(QT_TRANSLATE_NOOP("DctDftText", "DCT"), dct) + '\n' +
           ErrorsLine(QT_TRANSLATE_NOOP("DctDftText", "DFT"), dft);
}

QString CompactionText(const EnergyCompaction& compaction)
{
    QStringList lines;
    // Entry 0 belongs to N = 1. The dct list sets the number of lines, and dft must be at least as
    // long.
    for (std::size_t entry = 0; entry < compaction.dct.size(); ++entry)
        lines << Tr("N = %1: DCT %2, DFT %3")
                     .arg(entry + 1)
                     .arg(ShareText(compaction.dct[entry]), ShareText(compaction.dft[entry]));
    return lines.join('\n');
}
