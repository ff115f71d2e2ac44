// The Quantise window's figures as the student reads them.
#pragma once

#include "dct/quantisation_figures.h"

#include <QString>

// The error's energy as a share of the samples', the levels not zero of
// eight, and the RMS and largest errors, one a line.
QString QuantisationFiguresText(const dct::QuantisationFigures& figures);
