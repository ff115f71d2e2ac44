#include "platform/up_down.h"

#include "platform/edit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>
#include <string>

namespace platform {

namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows change the count without taking the focus from where the
    // user is typing.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(this, Qt::UpArrow)), down_(ArrowButton(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetAssociate(Edit* edit)
{
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = edit;
    if (!associate_)
        return;
    associate_->installEventFilter(this);
    // Assistive tools may have been told of the edit as a plain text field
    // already; forgotten, it is described anew as the spin button it now is.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(associate_);
    if (known && known->role() != QAccessible::SpinBox)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void UpDown::SetMin(int min)
{
    min_ = min;
    if (created_)
        Apply(position_);
}

void UpDown::SetMax(int max)
{
    max_ = max;
    if (created_)
        Apply(position_);
}

void UpDown::SetPosition(int position)
{
    if (created_)
        Apply(position);
    else
        position_ = position;
}

void UpDown::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!created_) {
        created_ = true;
        Apply(position_);
    }
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::Step(int delta)
{
    // No wrapping: at either end a step leaves the position as it is.
    if (delta > 0 ? position_ < max_ : position_ > min_)
        Apply(position_ + delta);
}

void UpDown::Apply(int position)
{
    position_ = std::clamp(position, min_, std::max(min_, max_));
    if (!associate_)
        return;
    associate_->SetText(std::to_string(position_));
    QAccessibleValueChangeEvent changed(associate_, position_);
    QAccessible::updateAccessibility(&changed);
}

} // namespace platform
