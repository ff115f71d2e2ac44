// What the help window says, as Qt rich text.
#pragma once

#include <QString>

namespace lessons::help {

// exportPath is the absolute path of the text.txt that Print writes.
QString HelpHtml(const QString& exportPath);

} // namespace lessons::help
