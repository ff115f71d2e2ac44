#pragma once

#include "dct/dct.h"

#include <array>
#include <string>

// Keeps the last text each coefficient label was given.
class CaptionsRecorder : public dct::CoefficientCaptions {
public:
    void SetCoefficientCaption(int k, const std::string& text) override
    {
        captions.at(static_cast<std::size_t>(k)) = text;
        ++calls;
    }

    std::array<std::string, dct::kBlockLength> captions;
    int calls = 0;
};
