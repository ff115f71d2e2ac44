// The application's style, unchanged but for when it reads its own icons.
#pragma once

namespace platform {

// Makes the application's style read its standard icons from their files
// only when one is first drawn. The style reads an icon's file when it is
// asked for it, and Qt's image reader then loads every image format plugin to
// ask whether it reads the file; a menu bar asks for its overflow arrow when
// it is made, though it seldom draws it. Call before the first widget.
void DeferStyleIcons();

} // namespace platform
