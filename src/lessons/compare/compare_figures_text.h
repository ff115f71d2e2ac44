// The figures of one quality as the Compare Qualities window shows them and
// tells a screen reader, in the digits of the Image Block's figures.
#pragma once

#include "lessons/compare/cli/quality_curve.h"

#include <QString>

namespace lessons::compare {

// "546548 bytes\n0.364 bits per pixel\nPSNR 38.44 dB"; in colour the PSNR
// is over R, G and B together, and says so.
QString FiguresLines(const QualityFigures& figures, bool colour = false);
// "Quality 50: 546548 bytes, 0.364 bits per pixel, PSNR 38.44 dB".
QString FiguresSentence(const QualityFigures& figures, bool colour = false);

} // namespace lessons::compare
