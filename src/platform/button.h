// A push button as the keyboard expects it: its mnemonic moves the focus to
// it, so that a field being edited is finished first, and presses it at once;
// Return and Enter press it while it has the focus, as Space does.
#pragma once

#include <QPushButton>

namespace platform {

class Button : public QPushButton {
public:
    Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
