// What the basis window says about row k, in its labels, tooltips and to a
// screen reader: which cosine the row is, its coefficient, whether the count
// uses it, and the row's values at the eight samples.
#pragma once

#include "dct/dct.h"
#include "plot/basis_rows.h"

#include <QString>

namespace lessons::basis {

// "k = 3 · 1½ waves": the row's k and how many cosine waves it has across the
// eight samples.
QString BasisRowTitle(int k);

// "Coefficient k = 3", what a screen reader says before the coefficient.
QString BasisCoefficientName(int k);

// The row's tooltip and description: its k, coefficient, use and values.
QString BasisRowDescription(const DctModel& model, int k, plot::BasisRowKind kind);

// The bar's tooltip and name: "Bar k = 3: -207.8873, used".
QString BasisBarText(const DctModel& model, int k);

} // namespace lessons::basis
