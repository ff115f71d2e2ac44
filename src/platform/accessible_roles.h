// What a screen reader is told about the controls whose nearest Qt widget
// would mislead it: the count field with its arrows is a spin button with a
// value and a range, not a text; the program's windows, the main one and the
// lessons', are frames, the plot a picture, and the strips of controls are
// panels.
#pragma once

namespace platform {

// Once per process; later calls do nothing.
void InstallAccessibleRoles();

} // namespace platform
