// A one-line text field that knows whether the user has changed its text
// since the program last cleared the flag, and that reports when the focus
// leaves it for another control of the same window.
#pragma once

#include <QLineEdit>

#include <string>

namespace platform {

class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);

    int Tag = 0;

    bool Modified() const { return isModified(); }
    void SetModified(bool modified) { setModified(modified); }
    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }

signals:
    // The focus went to another control of the window; a switch to another
    // window or a context menu leaves the typing unfinished and raises nothing.
    void Exit();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace platform
