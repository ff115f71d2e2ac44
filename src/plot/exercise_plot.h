// The plot of the exercise "build the signal": the target row in grey, dots
// joined by a line, and over it the sum of the student's weighted basis
// functions as a black curve.
#pragma once

#include "dct/dct.h"
#include "drawing/canvas.h"
#include "plot/legend_swatch.h"

namespace plot {

// The target's dots and the line joining them; the built row is drawn as
// kRebuiltRow, over the frame's zero line, kZeroLine.
inline constexpr Swatch kTargetRow{Mark::DotsOnLine, Ink::Grey};

// exercise as ExerciseModel makes it: Samples the target, Coefficients the
// student's, all eight used.
void DrawExercisePlot(drawing::Canvas& canvas, int width, int height, const DctModel& exercise);

} // namespace plot
