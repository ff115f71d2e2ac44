// A push button whose mnemonic moves the focus to it before it is pressed,
// as a click does, so that a field being edited is finished first.
#pragma once

#include <QPushButton>

namespace platform {

class Button : public QPushButton {
public:
    Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    bool event(QEvent* event) override;
};

} // namespace platform
