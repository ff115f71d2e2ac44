// Where a window goes so that it lies on its screen, beside the others.
#pragma once

#include <vector>

namespace desktop {

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Box&, const Box&) = default;
};

// window moved just far enough to lie wholly inside area; unmoved where it
// already does. A window larger than the area keeps its top left corner on
// the area's, so that its title bar and first controls stay reachable.
Box MovedInto(Box window, Box area);

// window no larger than area, its top left corner where it was.
Box ShrunkInto(Box window, Box area);

// The pixels two boxes share.
long long Overlap(const Box& first, const Box& second);

// Where a new window of window's size opens beside owner: on the screen's
// area, covering neither owner nor any window in open while there is room for
// that; where there is not, covering as little of owner as it can, then as
// little of the others. Preferred, in order: right of owner, left of it,
// right or left of an open window, below or above owner, then the places
// lined up with the edges of the screen and of the windows; each moved onto
// the area. window is shrunk to the area first.
Box PlacedBeside(Box window, const Box& owner, const std::vector<Box>& open, const Box& area);

} // namespace desktop
