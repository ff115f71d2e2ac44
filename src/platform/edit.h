// A one-line text field that knows whether the user has changed its text
// since the program last cleared the flag, and that reports when the focus
// leaves it for another control of the same window.
#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

class Edit : public QLineEdit {
public:
    explicit Edit(QWidget* parent = nullptr);

    int Tag = 0;

    bool Modified() const { return isModified(); }
    void SetModified(bool modified) { setModified(modified); }
    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }

    std::function<void(Edit* sender)> OnExit;
    std::function<void(Edit* sender)> OnChange;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
