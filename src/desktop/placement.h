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

// What a window manager draws around a window's client area: the borders
// and the title bar.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const Margins&, const Margins&) = default;
};

// The frame around client, and the client area inside frame.
Box Framed(const Box& client, const Margins& margins);
Box Unframed(const Box& frame, const Margins& margins);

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

// Where the client area of a window goes so that its frame lies wholly on
// area: shrunk to fit there, then moved just far enough; a window whose
// frame fits stays where client puts it.
Box ClientOnScreen(const Box& client, const Margins& margins, const Box& area);

// The largest part of window that fits beside owner on area without covering
// it: window shrunk to the room right of owner, left, below or above it,
// whichever keeps the most of it, and placed against owner there; empty
// where owner leaves no room at all.
Box ShrunkBeside(const Box& window, const Box& owner, const Box& area);

// Where the client area of a new window of client's size goes, its frame
// placed by PlacedBeside among the frames of owner and of the windows open;
// where that covers owner, the window opens smaller beside owner instead
// (ShrunkBeside) if it keeps at least a quarter of its size there: its
// content scrolls, and the owner, which it follows, stays in view.
Box ClientBeside(const Box& client, const Margins& margins, const Box& ownerFrame, const std::vector<Box>& openFrames,
                 const Box& area);

} // namespace desktop
