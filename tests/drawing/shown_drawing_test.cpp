// What a box repaints to show a new drawing, from what it was asked to show
// before: all of it when that is not known or of another size, the changed
// areas otherwise, and nothing when nothing changed.
#include "drawing/shape_record.h"
#include "drawing/shown_drawing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using drawing::ChangedAreas;
using drawing::DrawnShape;
using drawing::Rect;
using drawing::ShapeRecorder;
using drawing::ShownDrawing;

namespace {

// A dot at column x, drawn at row 20.
std::vector<DrawnShape> DotAt(int x)
{
    ShapeRecorder recorder;
    recorder.Ellipse(x - 3, 17, x + 4, 24);
    return recorder.shapes;
}

struct Request {
    enum class Kind { Show, Forget } kind;
    int dotAt = 0;
    int width = 200;
    int height = 100;
};

struct Expected {
    bool whole;
    std::vector<Rect> areas;
};

struct Case {
    std::string name;
    std::vector<Request> requests;
    Expected last; // what the last Show gives
};

constexpr Request Show(int dotAt, int width = 200, int height = 100)
{
    return {Request::Kind::Show, dotAt, width, height};
}
constexpr Request kForget{Request::Kind::Forget};

// The areas that take a box of 200 by 100 from a dot at from to one at to.
std::vector<Rect> Moved(int from, int to)
{
    return ChangedAreas(DotAt(from), DotAt(to), 200, 100);
}

TEST(ShownDrawingTest, RepaintsWhatTheRequestsAskFor)
{
    const Case cases[] = {
        {"the first request", {Show(50)}, {true, {}}},
        {"the same drawing again", {Show(50), Show(50)}, {false, {}}},
        {"a moved dot", {Show(50), Show(120)}, {false, Moved(50, 120)}},
        {"compared with the last request, not the first", {Show(50), Show(120), Show(121)},
         {false, Moved(120, 121)}},
        {"back where it was", {Show(50), Show(120), Show(50)}, {false, Moved(120, 50)}},
        {"another width", {Show(50), Show(50, 201)}, {true, {}}},
        {"another height", {Show(50), Show(50, 200, 99)}, {true, {}}},
        {"the new size is known from then on", {Show(50), Show(50, 201), Show(50, 201)}, {false, {}}},
        {"forgotten", {Show(50), kForget, Show(50)}, {true, {}}},
        {"forgotten before anything was shown", {kForget, Show(50)}, {true, {}}},
        {"known again after forgetting", {Show(50), kForget, Show(50), Show(50)}, {false, {}}},
        {"an empty box", {Show(50, 0, 0), Show(60, 0, 0)}, {false, {}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ShownDrawing shown;
        std::optional<ShownDrawing::Repaint> last;
        for (const Request& request : test.requests) {
            if (request.kind == Request::Kind::Forget)
                shown.Forget();
            else
                last = shown.Show(DotAt(request.dotAt), request.width, request.height);
        }
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->whole, test.last.whole);
        EXPECT_EQ(last->areas, test.last.areas);
    }
    // A move repaints a part of the box, not nothing and not all of it.
    for (const Rect& box : Moved(50, 120))
        EXPECT_NE(box, (Rect{0, 0, 200, 100}));
    EXPECT_FALSE(Moved(50, 120).empty());
}

} // namespace
