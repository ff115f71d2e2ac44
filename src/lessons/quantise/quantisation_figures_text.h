// The Quantise window's figures as the student reads them.
#pragma once

#include "dct/quantisation_figures.h"

#include <QString>

namespace lessons::quantise {

// The error's energy as a share of the samples', with the count N of
// dequantised coefficients the row was rebuilt from, the levels not zero of
// eight, and the RMS and largest errors, one a line.
QString QuantisationFiguresText(int count, const dct::QuantisationFigures& figures);

} // namespace lessons::quantise
