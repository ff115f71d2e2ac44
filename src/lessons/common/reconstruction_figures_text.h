// The figures of the chosen count as the windows put them in words, one
// figure a line, with locale-free numbers.
#pragma once

#include "dct/basis.h"

#include <QString>

namespace lessons {

QString ReconstructionFiguresText(int count, const dct::ReconstructionFigures& figures);

} // namespace lessons
