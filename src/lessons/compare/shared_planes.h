// The planes of the compared colour picture, made once for every pane: the
// first pane's worker to ask makes them, the others wait for them, and all
// four panes share the one copy for as long as the picture is compared.
#pragma once

#include "block/colour_planes.h"
#include "lessons/compare/cli/quality_curve.h"

#include <mutex>
#include <optional>
#include <utility>

namespace lessons::compare {

class SharedPlanes {
public:
    // A picture in colour.
    explicit SharedPlanes(ComparedPicture picture) : picture_(std::move(picture)) {}

    // Made on the first call, from any thread; a call that throws leaves
    // them to the next.
    const block::ColourPlanes& Get()
    {
        std::call_once(made_, [this] { planes_.emplace(block::MakePlanes(*picture_.colour, *picture_.sampling)); });
        return *planes_;
    }

private:
    ComparedPicture picture_;
    std::once_flag made_;
    std::optional<block::ColourPlanes> planes_;
};

} // namespace lessons::compare
