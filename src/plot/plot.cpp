#include "plot.h"

void DrawPlot(Canvas&, int, int, bool) {}
