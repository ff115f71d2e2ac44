// The curve as text: what --curve writes.
#pragma once

#include "lessons/compare/cli/quality_curve.h"

#include <string>
#include <vector>

namespace lessons::compare {

// A line a quality: quality, bytes, bits per pixel (three decimals) and PSNR
// (two decimals, or inf), tab-separated, as the Image Block's figures print
// them.
std::string CurveText(const std::vector<QualityFigures>& curve);

// The line naming those columns.
inline constexpr const char* kCurveColumns = "quality\tbytes\tbits-per-pixel\tpsnr";

} // namespace lessons::compare
