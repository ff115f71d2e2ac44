// A JPEG frame as the lesson's writers describe it: its size, its tables
// and each component's levels, sampling and table.
#pragma once

#include "block/block_types.h"
#include "block/image_pass.h"

#include <cstddef>
#include <vector>

namespace jpeg {

// One component: its blocks, row by row, each in natural order; its sampling
// factors across and down; and which of the frame's tables quantised it.
struct LevelComponent {
    const block::ImageLevels* Levels = nullptr;
    int HorizontalSampling = 1;
    int VerticalSampling = 1;
    std::size_t Table = 0;
};

struct LevelFrame {
    int Width = 0;
    int Height = 0;
    std::vector<block::StepTable> Tables;
    std::vector<LevelComponent> Components;
};

} // namespace jpeg
