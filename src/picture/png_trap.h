// libpng's way of failing, turned into a step that failed: libpng leaves a
// failure by longjmp to where the step was started.
#pragma once

#include <png.h>

#include <csetjmp>
#include <exception>

namespace picture {

// The error handler that hands every failure back to Trapped.
inline void PngFailed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Runs step(); false when libpng failed inside it. libpng ends a failure
// with longjmp back here, which is defined only because no frame it crosses
// (this one's after setjmp, the step's, libpng's) holds anything with a
// destructor: steps only call libpng with memory their caller owns.
template <typename Step>
bool PngTrapped(png_structp png, Step& step)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    step();
    return true;
}

// The same, then what a callback of the caller's threw inside libpng, kept
// in failure because nothing may be thrown through libpng, thrown again.
template <typename Step>
bool PngTrapped(png_structp png, Step& step, const std::exception_ptr& failure)
{
    const bool done = PngTrapped(png, step);
    if (failure != nullptr)
        std::rethrow_exception(failure);
    return done;
}

} // namespace picture
