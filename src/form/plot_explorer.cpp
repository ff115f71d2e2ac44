#include "form/plot_explorer.h"

#include "platform/edit.h"
#include "platform/paint_box.h"
#include "plot/plot_hint.h"
#include "plot/sample_drag.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

using plot::PlotGeometry;
using plot::PlotHint;
using plot::PlotHintAt;
using plot::SampleDotAt;
using plot::SampleForRow;

namespace {

PlotGeometry GeometryOf(const platform::PaintBox& box)
{
    return PlotGeometry(box.Width(), box.Height());
}

} // namespace

PlotExplorer::PlotExplorer(platform::PaintBox& box, const DctModel& model,
                           std::array<platform::Edit*, dct::kBlockLength> fields, QObject* parent)
    : QObject(parent), box_(box), model_(model), fields_(fields)
{
}

void PlotExplorer::Press(QPoint position, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || drag_)
        return;
    const auto dot = SampleDotAt(GeometryOf(box_), model_.Samples, position.x(), position.y());
    if (!dot)
        return;
    const auto index = static_cast<std::size_t>(*dot);
    const platform::Edit& field = *fields_.at(index);
    drag_ = SampleDrag{index, model_.Samples.at(index), field.Text(), field.Modified(), position};
    // Escape must reach the drag wherever the focus is, and the focus stays.
    box_.grabKeyboard();
    qApp->installEventFilter(this);
}

void PlotExplorer::Move(QPoint position)
{
    const PlotGeometry plot = GeometryOf(box_);
    if (drag_ && !drag_->moved && position == drag_->pressedAt)
        return;
    if (drag_) {
        drag_->moved = true;
        const double current = model_.Samples.at(drag_->index);
        const int value = SampleForRow(plot, position.y(), static_cast<int>(current));
        if (value != current || fields_.at(drag_->index)->Modified())
            emit SampleDragged(drag_->index, value);
    } else if (SampleDotAt(plot, model_.Samples, position.x(), position.y())) {
        box_.setCursor(Qt::SizeVerCursor);
    } else {
        box_.unsetCursor();
    }
    // While a dot is dragged its field shows the value; a tip shown anew on
    // every step would cost each step a wait for the window system to finish
    // drawing both windows before the tip could be drawn.
    if (drag_)
        QToolTip::hideText();
    else if (QToolTip::isVisible())
        ShowHint(position);
}

void PlotExplorer::Release(Qt::MouseButton button)
{
    if (button == Qt::LeftButton && drag_)
        EndDrag();
}

void PlotExplorer::Key(int key)
{
    if (key == Qt::Key_Escape)
        Cancel();
}

void PlotExplorer::Cancel()
{
    if (!drag_)
        return;
    const SampleDrag before = *drag_;
    EndDrag();
    emit DragCancelled(before.index, before.sample, before.text, before.modified);
    QToolTip::hideText();
}

void PlotExplorer::EndDrag()
{
    drag_.reset();
    qApp->removeEventFilter(this);
    box_.releaseKeyboard();
}

// Watched only while a drag lasts.
bool PlotExplorer::eventFilter(QObject* watched, QEvent* event)
{
    if (drag_ && TakesThePlotAway(watched, *event))
        Cancel();
    return false;
}

bool PlotExplorer::TakesThePlotAway(const QObject* watched, const QEvent& event) const
{
    switch (event.type()) {
    case QEvent::Show: {
        // The drag's own tooltip is the one window that may open.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget && widget->isWindow() && widget->windowType() != Qt::ToolTip;
    }
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        return watched == box_.window();
    case QEvent::ApplicationDeactivate:
        return true;
    default:
        return false;
    }
}

void PlotExplorer::ShowHint(QPoint position)
{
    const PlotHint hint = PlotHintAt(GeometryOf(box_), model_, position.x(), position.y());
    QString text;
    // A sample counted from 1 as the fields count it, with the position from
    // 0 that the rebuilt values between the dots give.
    if (hint.kind == PlotHint::Kind::Sample)
        text = tr("sample %1 (x = %2): %3")
                   .arg(hint.sampleNumber)
                   .arg(hint.sampleNumber - 1)
                   .arg(QString::fromStdString(hint.value));
    else if (hint.kind == PlotHint::Kind::Rebuilt)
        text = tr("x = %1 rebuilt %2").arg(QString::fromStdString(hint.position), QString::fromStdString(hint.value));
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(box_.mapToGlobal(position), text, &box_);
}
