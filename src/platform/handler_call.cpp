/*
 * Turns an exception that leaves a handler into an error box: CallHandler catches it,
 * ExceptionMessage finds its text and ShowErrorBox shows it.
 */
#include "platform/handler_call.h"

#include "platform/failure_message.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace platform {

void ShowErrorBox(const QString& message, QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox::critical(parent, QStringLiteral("Discrete Cosine Transform"), message);
}

QString ExceptionMessage(std::exception_ptr error)
{
    // Rethrowing recovers the type behind the pointer, which must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return ErrorMessage(known);
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

void CallHandler(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        // Making the text or the box may throw as well, and leaving a noexcept function that way
        // would call std::terminate.
        try {
            ShowErrorBox(ExceptionMessage(std::current_exception()));
        } catch (...) {
            // Nothing more can be shown; dropping it keeps the program alive.
        }
    }
}

} // namespace platform
