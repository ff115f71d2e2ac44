// The numbers of the window that sets the DCT beside the DFT, as its labels
// put them in words for the eye and the screen reader alike: one line per
// value, locale-free numbers.
#pragma once

#include "dct/basis.h"
#include "dct/dct.h"
#include "dct/dft.h"
#include "dct/energy_compaction.h"

#include <QString>

namespace lessons::dct_dft {

// Eight lines, k = 0 to 7: the DCT coefficient, then the DFT's X_k as real
// and imaginary part, four decimals each.
QString TransformValuesText(const dct::CoefficientBlock& coefficients, const dct::DftBlock& transform);

// What the same N real numbers of each transform rebuild: the RMS and the
// largest error at the eight sample positions, one line per transform.
QString RebuiltErrorsText(int realNumbers, const dct::ReconstructionFigures& dct, const dct::ReconstructionFigures& dft);

// Eight lines, N = 1 to 8: the share of the energy each transform keeps, in
// percent with two decimals, a dash where the row has no energy.
QString CompactionText(const dct::EnergyCompaction& compaction);

} // namespace lessons::dct_dft
