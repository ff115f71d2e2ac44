// The application's font at a point size for as long as a test needs it, as
// a desktop sets it, and the font before back afterwards.
#pragma once

#include <QApplication>
#include <QFont>

class ScopedApplicationFont {
public:
    // 0 leaves the font as it is until SetPointSize.
    explicit ScopedApplicationFont(int pointSize) : previous_(QApplication::font())
    {
        if (pointSize > 0)
            SetPointSize(pointSize);
    }
    ~ScopedApplicationFont() { QApplication::setFont(previous_); }
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

    static void SetPointSize(int pointSize)
    {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }

private:
    QFont previous_;
};
