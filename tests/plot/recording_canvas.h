// A canvas that keeps every call made on it, for comparing against what the
// plot should draw.
#pragma once

#include "drawing/canvas.h"

#include <iterator>
#include <utility>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// Turns each drawing call into a plain value in a list, so that a test can compare, search and
// print what was drawn. The canvas overrides build their entries with the free helper functions
// and append them in call order, pen and brush changes included. The queries then read that list
// without changing it, and some depend on its order: the signal is found by its place after the
// last ellipse, and a dotted line by the pen style set before it.
enum class CanvasOp {
    PenSolid, PenDot, PenBlack, PenGrey, BrushSolid, BrushBlack, BrushGrey, BrushLevel, MoveTo, LineTo, Ellipse,
    FillRect, Text
};

struct CanvasCall {
    CanvasOp op;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text = {};

    // Compares every field, used or not, so a call that needs fewer must leave the rest at their
    // defaults. MoveTo(40, 122) matches only with x2 and y2 at 0 and an empty text.
    bool operator==(const CanvasCall&) const = default;

    // Centre of an ellipse's box, without overflowing on pinned corners.
    int CentreX() const { return x1 + (x2 - x1) / 2; }
    int CentreY() const { return y1 + (y2 - y1) / 2; }
};

inline CanvasCall MoveTo(int x, int y) { return {CanvasOp::MoveTo, x, y}; }
inline CanvasCall LineTo(int x, int y) { return {CanvasOp::LineTo, x, y}; }
inline CanvasCall Ellipse(int x1, int y1, int x2, int y2) { return {CanvasOp::Ellipse, x1, y1, x2, y2}; }
inline CanvasCall Op(CanvasOp op) { return {op}; }
inline CanvasCall FillRect(int x1, int y1, int x2, int y2) { return {CanvasOp::FillRect, x1, y1, x2, y2}; }
inline CanvasCall BrushLevel(int level) { return {CanvasOp::BrushLevel, level}; }
// The anchor goes into x1 and y1; the two zeros only fill the places before the text.
inline CanvasCall Text(int right, int middle, std::string text) { return {CanvasOp::Text, right, middle, 0, 0, std::move(text)}; }

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of CanvasCall.
inline void PrintTo(const CanvasCall& call, std::ostream* out)
{
    switch (call.op) {
    case CanvasOp::PenSolid: *out << "pen solid"; return;
    case CanvasOp::PenDot: *out << "pen dot"; return;
    case CanvasOp::PenBlack: *out << "pen black"; return;
    case CanvasOp::PenGrey: *out << "pen grey"; return;
    case CanvasOp::BrushSolid: *out << "brush solid"; return;
    case CanvasOp::BrushBlack: *out << "brush black"; return;
    case CanvasOp::BrushGrey: *out << "brush grey"; return;
    case CanvasOp::BrushLevel: *out << "brush level " << call.x1; return;
    case CanvasOp::MoveTo: *out << "MoveTo(" << call.x1 << ", " << call.y1 << ")"; return;
    case CanvasOp::LineTo: *out << "LineTo(" << call.x1 << ", " << call.y1 << ")"; return;
    case CanvasOp::Ellipse:
        *out << "Ellipse(" << call.x1 << ", " << call.y1 << ", " << call.x2 << ", " << call.y2 << ")";
        return;
    case CanvasOp::FillRect:
        *out << "FillRect(" << call.x1 << ", " << call.y1 << ", " << call.x2 << ", " << call.y2 << ")";
        return;
    case CanvasOp::Text: *out << "Text(" << call.x1 << ", " << call.y1 << ", \"" << call.text << "\")"; return;
    }
}

// Its inks are no grey level, so a drawing's black and grey are told from
// the greys that stand for values.
class RecordingCanvas final : public drawing::Canvas {
public:
    RecordingCanvas() : drawing::Canvas(drawing::Inks{{0, 0, 1}, {128, 128, 129}}) {}

    std::vector<CanvasCall> calls;

    void SetPenStyle(drawing::PenStyle style) override
    {
        switch (style) {
        case drawing::PenStyle::Solid: Record(Op(CanvasOp::PenSolid)); return;
        case drawing::PenStyle::Dot: Record(Op(CanvasOp::PenDot)); return;
        }
    }
    void SetPenColor(drawing::Colour colour) override
    {
        // Thrown before anything is recorded, so a pen in any other colour stops the drawing
        // instead of passing as grey below.
        if (colour != Black() && colour != Grey())
            throw std::logic_error("a pen is drawn in one of the inks");
        Record(Op(colour == Black() ? CanvasOp::PenBlack : CanvasOp::PenGrey));
    }
    void SetBrushStyle(drawing::BrushStyle style) override
    {
        switch (style) {
        case drawing::BrushStyle::Solid: Record(Op(CanvasOp::BrushSolid)); return;
        }
    }
    void SetBrushColor(drawing::Colour colour) override
    {
        // The inks are tried first; any other colour is taken as a grey level, whose channels are
        // equal, so red alone gives the level.
        if (colour == Black())
            Record(Op(CanvasOp::BrushBlack));
        else if (colour == Grey())
            Record(Op(CanvasOp::BrushGrey));
        else
            Record(::BrushLevel(colour.red));
    }
    // The leading :: is needed here and in the shape methods below: inside the class the plain
    // name means the member, which returns nothing to record.
    void MoveTo(int x, int y) override { Record(::MoveTo(x, y)); }
    void LineTo(int x, int y) override { Record(::LineTo(x, y)); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Record(::Ellipse(x1, y1, x2, y2)); }
    void FillRect(int x1, int y1, int x2, int y2) override { Record(::FillRect(x1, y1, x2, y2)); }
    void RightAlignedText(int right, int middle, const std::string& text) override { Record(::Text(right, middle, text)); }

    std::vector<CanvasCall> Ellipses() const { return Only(CanvasOp::Ellipse); }

    // Copies the matching calls in drawing order, so the result outlives the canvas; it is empty
    // if there are none.
    std::vector<CanvasCall> Only(CanvasOp op) const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : calls)
            if (call.op == op)
                found.push_back(call);
        return found;
    }

    // The rebuilt signal is what is drawn after the last dot.
    std::vector<CanvasCall> Signal() const
    {
        // Walks back until the call before last is an ellipse. With calls pen, Ellipse, MoveTo,
        // LineTo it stops at index 2 and returns the final two. Without an ellipse it returns
        // every call, and with an ellipse at the end, none. A pen or brush change after the last
        // dot would count as part of the signal.
        auto last = calls.end();
        while (last != calls.begin() && std::prev(last)->op != CanvasOp::Ellipse)
            --last;
        return {last, calls.end()};
    }

    // Rows of the dotted lines, in drawing order.
    std::vector<int> DottedRows() const
    {
        std::vector<int> rows;
        bool dotted = false;
        for (const CanvasCall& call : calls) {
            // The style holds until the next style call, so colour changes in between do not end a
            // dotted run. Only MoveTo adds a row: a line drawn on from the previous end by LineTo
            // alone is not counted.
            if (call.op == CanvasOp::PenDot || call.op == CanvasOp::PenSolid)
                dotted = call.op == CanvasOp::PenDot;
            else if (dotted && call.op == CanvasOp::MoveTo)
                rows.push_back(call.y1);
        }
        return rows;
    }

private:
    // The overrides all add through here, which keeps calls in the order they were made.
    void Record(const CanvasCall& call) { calls.push_back(call); }
};
