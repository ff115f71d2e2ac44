#include "platform/accessible_roles.h"

#include "platform/edit.h"
#include "platform/paint_box.h"
#include "platform/up_down.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace platform {

namespace {

// The read-only edit an UpDown steps, spoken as the spin button it is.
class CountAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    CountAccessible(Edit* edit, const UpDown& upDown)
        : QAccessibleWidget(edit, QAccessible::SpinBox), edit_(edit), upDown_(upDown)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit_->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return upDown_.Position(); }
    // Only the arrows change the count; an assistive tool steps it the same way.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return upDown_.Max(); }
    QVariant minimumValue() const override { return upDown_.Min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    Edit* edit_;
    const UpDown& upDown_;
};

const UpDown* UpDownOf(const Edit* edit)
{
    if (!edit->parent())
        return nullptr;
    for (const QObject* sibling : edit->parent()->children()) {
        const auto* upDown = dynamic_cast<const UpDown*>(sibling);
        if (upDown && upDown->Associate() == edit)
            return upDown;
    }
    return nullptr;
}

// A window of the program's own: one made from QWidget, through any classes
// of ours, reaches the plain widget's name without Qt having spoken for it
// first. Dialogs, message boxes and menus meet their own Qt class on the way
// and keep the roles Qt gives them.
bool IsOwnWindow(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->windowType() == Qt::Window && className == QLatin1String(QWidget::staticMetaObject.className());
}

QAccessibleInterface* ProgramAccessible(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    if (className == QLatin1String(Edit::staticMetaObject.className())) {
        auto* edit = static_cast<Edit*>(object);
        if (const UpDown* upDown = UpDownOf(edit))
            return new CountAccessible(edit, *upDown);
        return nullptr;
    }
    // The plot is a picture, described in words by its description.
    if (className == QLatin1String(PaintBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (IsOwnWindow(className, object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // A plain frame holds controls, a panel; Qt would call it a border, and
    // screen readers would speak it as a second window.
    if (className == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(ProgramAccessible);
}

} // namespace platform
