/*
 * Appends every drawing call to one list and later walks it to make the same calls on another
 * canvas. An entry has room for the arguments of every kind, and its kind tells PlayOn which of
 * them to read. Pens, brushes and the current point are not worked out while recording, so the
 * order of entries alone ties a line to its colour and start.
 */
#include "drawing/call_list.h"

namespace drawing {

// The reference holds only until the next Add, which may move the entries, so callers fill in
// their extra field at once.
CallList::Call& CallList::Add(Call::Kind kind, int x1, int y1, int x2, int y2)
{
    Call& call = calls_.emplace_back();
    call.kind = kind;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    return call;
}

void CallList::SetPenStyle(PenStyle style)
{
    Add(Call::Kind::PenStyle).penStyle = style;
}

void CallList::SetPenColor(Colour colour)
{
    Add(Call::Kind::PenColour).colour = colour;
}

void CallList::SetBrushStyle(BrushStyle style)
{
    Add(Call::Kind::BrushStyle).brushStyle = style;
}

void CallList::SetBrushColor(Colour colour)
{
    Add(Call::Kind::BrushColour).colour = colour;
}

void CallList::MoveTo(int x, int y)
{
    Add(Call::Kind::MoveTo, x, y);
}

void CallList::LineTo(int x, int y)
{
    Add(Call::Kind::LineTo, x, y);
}

void CallList::Ellipse(int x1, int y1, int x2, int y2)
{
    Add(Call::Kind::Ellipse, x1, y1, x2, y2);
}

void CallList::FillRect(int x1, int y1, int x2, int y2)
{
    Add(Call::Kind::FillRect, x1, y1, x2, y2);
}

void CallList::RightAlignedText(int right, int middle, const std::string& text)
{
    // PlayOn reads right back from x1 and middle from y1.
    Add(Call::Kind::Text, right, middle).text = text;
}

void CallList::PlayOn(Canvas& canvas) const
{
    // The list must not be played on itself: appending to calls_ would invalidate this loop.
    for (const Call& call : calls_) {
        switch (call.kind) {
        case Call::Kind::PenStyle:
            canvas.SetPenStyle(call.penStyle);
            break;
        case Call::Kind::PenColour:
            canvas.SetPenColor(call.colour);
            break;
        case Call::Kind::BrushStyle:
            canvas.SetBrushStyle(call.brushStyle);
            break;
        case Call::Kind::BrushColour:
            canvas.SetBrushColor(call.colour);
            break;
        case Call::Kind::MoveTo:
            canvas.MoveTo(call.x1, call.y1);
            break;
        case Call::Kind::LineTo:
            canvas.LineTo(call.x1, call.y1);
            break;
        case Call::Kind::Ellipse:
            canvas.Ellipse(call.x1, call.y1, call.x2, call.y2);
            break;
        case Call::Kind::FillRect:
            canvas.FillRect(call.x1, call.y1, call.x2, call.y2);
            break;
        case Call::Kind::Text:
            canvas.RightAlignedText(call.x1, call.y1, call.text);
            break;
        }
    }
}

} // namespace drawing
