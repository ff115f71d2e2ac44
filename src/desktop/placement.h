// Where a window goes so that it lies on its screen.
#pragma once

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
