// libjpeg ends a failed call through error_exit, which must not return. A
// C++ exception thrown from there would have to unwind through libjpeg's C
// frames, which are built without unwind tables, so instead the handler
// jumps back with longjmp to a setjmp in RunTrapped. That jump is defined
// only because every frame it crosses -- RunTrapped, the step, libjpeg's
// own, the handler -- holds nothing with a destructor; steps therefore only
// call libjpeg and copy into memory that their caller owns. The caller turns
// a failed step into a JpegError once it is back in ordinary C++.
#pragma once

#include "jpeg/jpeg_error.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace jpeg {

struct JpegErrorTrap {
    // First, so that the pointer libjpeg hands the handler is the trap's too.
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

// libjpeg's default manager with two changes: errors jump to the trap, and
// warnings and traces are never printed.
jpeg_error_mgr* InstallErrorTrap(JpegErrorTrap& trap);

// Runs step(context); false when libjpeg failed inside it, with the trap's
// Message saying why.
bool RunTrapped(JpegErrorTrap& trap, void (*step)(void*), void* context);

// Runs step() trapped and throws JpegError with libjpeg's code and text if
// it failed inside it.
template <typename Step>
void Trapped(JpegErrorTrap& trap, Step& step)
{
    const auto call = [](void* context) { (*static_cast<Step*>(context))(); };
    if (!RunTrapped(trap, call, &step))
        throw JpegError(JpegFailure{JpegReason::Library, trap.Manager.msg_code, trap.Message});
}

} // namespace jpeg
