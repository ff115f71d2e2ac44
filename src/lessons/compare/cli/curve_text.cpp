/*
 * Writes one line for each entry in the order given, each closed by a newline, so an empty curve
 * gives an empty string.
 */
#include "lessons/compare/cli/curve_text.h"

#include "block/worksheet_text.h"

namespace lessons::compare {

std::string CurveText(const std::vector<QualityFigures>& curve)
{
    std::string text;
    for (const QualityFigures& figures : curve) {
        text += std::to_string(figures.quality) + '\t' + std::to_string(figures.bytes) + '\t' +
                block::BitsPerPixelText(figures.bytes, figures.pixels) + '\t' + block::PsnrText(figures.psnr) + '\n';
    }
    return text;
}

} // namespace lessons::compare
