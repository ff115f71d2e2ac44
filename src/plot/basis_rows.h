// The rows of the basis window, one per coefficient k: its cosine as a curve
// over the positions 0 to 7 with dots at the whole positions, about a dotted
// zero line. Rows the rebuilt signal leaves out (k >= the model's
// CoefficientCount) are grey.
#pragma once

#include "dct/dct.h"
#include "drawing/canvas.h"

#include <array>

namespace plot {

enum class BasisRowKind {
    // Each cosine weighted by its coefficient: the term it adds to the rebuilt
    // signal, all rows on one scale so that their sizes compare.
    Weighted,
    // The cosines themselves at amplitude 1, so that a row whose coefficient
    // is 0 still shows its shape.
    Unit,
};

// Row k's values at the eight whole positions, as the row's dots show them.
std::array<double, dct::kBlockLength> BasisRowValues(const DctModel& model, int k, BasisRowKind kind);

// The magnitude every row's half height stands for: the largest value of any
// row, 1 for the unit cosines, 0 when there is nothing to draw.
double BasisRowsLargest(const DctModel& model, BasisRowKind kind);

// Row k filling an area of width by height, largest reaching its padding.
void DrawBasisRow(drawing::Canvas& canvas, int width, int height, const DctModel& model, int k, BasisRowKind kind,
                  double largest);

} // namespace plot
