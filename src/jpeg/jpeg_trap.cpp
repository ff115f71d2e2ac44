#include "jpeg/jpeg_trap.h"

namespace jpeg {

namespace {

[[noreturn]] void JumpToTrap(j_common_ptr info)
{
    // Manager is the trap's first member, and the trap is standard layout.
    JpegErrorTrap* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->Message);
    std::longjmp(trap->Jump, 1);
}

void StayQuiet(j_common_ptr)
{
}

} // namespace

jpeg_error_mgr* InstallErrorTrap(JpegErrorTrap& trap)
{
    jpeg_std_error(&trap.Manager);
    trap.Manager.error_exit = JumpToTrap;
    trap.Manager.output_message = StayQuiet;
    trap.Message[0] = '\0';
    return &trap.Manager;
}

bool RunTrapped(JpegErrorTrap& trap, void (*step)(void*), void* context)
{
    if (setjmp(trap.Jump) != 0)
        return false;
    step(context);
    return true;
}

} // namespace jpeg
