// A raised strip that holds controls at fixed places.
#pragma once

#include <QFrame>

class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent = nullptr) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Raised); }
};
