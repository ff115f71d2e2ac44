// A label that shows a result: figures, a verdict, a list of codes. A screen
// reader gets its text and not only what it is, as the main window's
// coefficients are spoken: its name is "heading: text". A new text renames
// it, and the rename is what a screen reader hears, so a changed verdict or
// figure is spoken without the student going back to look for it.
#pragma once

#include <QLabel>

namespace platform {

class ReadAloudLabel : public QLabel {
public:
    ReadAloudLabel(const QString& heading, QWidget* parent);

    // Shows text and speaks it under the heading; the same text again says
    // nothing, so a screen reader is not interrupted by figures that stayed.
    void Show(const QString& text);

private:
    QString heading_;
};

} // namespace platform
