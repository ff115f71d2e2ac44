// Every event handler of the program runs through CallHandler: an exception
// that escapes it is shown to the user in an error box and goes no further,
// since letting it cross Qt's event loop would end the program.
#pragma once

#include <exception>
#include <functional>

class QString;
class QWidget;

namespace platform {

// Shows message in a modal error box over parent (or the active window).
void ShowErrorBox(const QString& message, QWidget* parent = nullptr);

// The text an error box shows for an escaped exception.
QString ExceptionMessage(std::exception_ptr error);

void CallHandler(const std::function<void()>& handler) noexcept;

} // namespace platform
