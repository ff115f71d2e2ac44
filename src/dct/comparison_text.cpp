/*
 * Turns a row of samples into tab-separated lines, either its DFT or the energy shares of both
 * transforms. Each function computes its figures afresh from the samples and formats them through
 * FormatFixed, keeping no state between calls.
 */
#include "dct/comparison_text.h"

#include "dct/dft.h"
#include "dct/energy_compaction.h"
#include "dct/exact_shares.h"
#include "dct/number_text.h"

#include <cstddef>
#include <optional>

namespace dct {

namespace {

constexpr int kDftDecimals = 4;
// An absent percentage becomes a dash, so it cannot be mistaken for a share of 0.
std::string PercentText(const std::optional<double>& percent)
{
    return percent ? FormatFixed(*percent, kPrintedPercentDecimals) : std::string("-");
}

} // namespace

std::string DftWorksheetText(const SampleBlock& samples)
{
    std::string text;
    for (const std::complex<double>& frequency : ForwardDFT(samples)) {
        text += FormatFixed(frequency.real(), kDftDecimals);
        text += '\t';
        text += FormatFixed(frequency.imag(), kDftDecimals);
        text += '\n';
    }
    return text;
}

std::string CompactionWorksheetText(const SampleBlock& samples)
{
    const EnergyCompaction compaction = EnergyCompactionOf(samples);
    std::string text;
    // The index counts from 0 but N from 1, so entry 0 is printed as N = 1. The length of dct sets
    // the number of lines, and both percentage lists are read at the same index.
    for (std::size_t entry = 0; entry < compaction.dct.size(); ++entry) {
        // Appended piece by piece: one long chain of + trips a false
        // overlap warning in GCC 12's string inlining.
        text += std::to_string(entry + 1);
        text += '\t';
        text += PercentText(compaction.dctPercent[entry]);
        text += '\t';
        text += PercentText(compaction.dftPercent[entry]);
        text += '\n';
    }
    return text;
}

} // namespace dct
