// Dragging a sample's dot up and down, and reading the plot under the pointer.
#include "form1.h"

#include "edit.h"
#include "paint_box.h"
#include "plot_hint.h"
#include "sample_drag.h"

#include <QToolTip>

namespace {

// Built afresh for each event, so a box resized in between is measured at its present size.
PlotGeometry GeometryOf(const platform::PaintBox& box)
{
    return PlotGeometry(box.Width(), box.Height());
}

} // namespace

void TForm1::PaintBox1MouseDown(QObject*, QPoint position, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || drag_)
        return;
    const auto dot = SampleDotAt(GeometryOf(*PaintBox1), Samples, position.x(), position.y());
    if (!dot)
        return;
    const auto index = static_cast<std::size_t>(*dot);
    const platform::Edit& field = *SampleFields().at(index);
    // Keeps what Escape has to put back. The text is stored beside the number because one value
    // can be written in several ways, such as 16 and $10.
    drag_ = SampleDrag{index, Samples.at(index), field.Text(), field.Modified(), position};
    // Escape must reach the drag wherever the focus is, and the focus stays.
    PaintBox1->grabKeyboard();
}

void TForm1::PaintBox1MouseMove(QObject*, QPoint position)
{
    const PlotGeometry plot = GeometryOf(*PaintBox1);
    // A move reported at the pressed spot is not yet a drag. Without this test a plain click
    // slightly off the dot's centre could change the sample.
    if (drag_ && !drag_->moved && position == drag_->pressedAt)
        return;
    if (drag_) {
        drag_->moved = true;
        const double current = Samples.at(drag_->index);
        const int value = SampleForRow(plot, position.y(), static_cast<int>(current));
        // A field still marked modified is rewritten even when the value is the same, so its
        // pending text does not outlast the drag.
        if (value != current || SampleFields().at(drag_->index)->Modified()) {
            EnterSample(drag_->index, value);
            SamplesChanged();
        }
    } else if (SampleDotAt(plot, Samples, position.x(), position.y())) {
        PaintBox1->setCursor(Qt::SizeVerCursor);
    } else {
        PaintBox1->unsetCursor();
    }
    // A drag always shows the hint; otherwise it only follows the pointer once a tip is already
    // open.
    if (drag_ || QToolTip::isVisible())
        ShowPlotHint(position);
}

void TForm1::PaintBox1MouseUp(QObject*, QPoint, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !drag_)
        return;
    // The last move has already entered the sample, so letting go only ends the drag and gives the
    // keyboard back.
    drag_.reset();
    PaintBox1->releaseKeyboard();
}

void TForm1::PaintBox1KeyDown(QObject*, int key)
{
    if (key != Qt::Key_Escape || !drag_)
        return;
    // Copied first, because the reset below destroys the stored state.
    const SampleDrag before = *drag_;
    drag_.reset();
    PaintBox1->releaseKeyboard();
    platform::Edit& field = *SampleFields().at(before.index);
    Samples.at(before.index) = before.sample;
    field.SetText(before.text);
    // Set after the text, so that whatever SetText does to the flag is overridden.
    field.SetModified(before.modified);
    SamplesChanged();
    QToolTip::hideText();
}

void TForm1::PaintBox1Hint(QObject*, QPoint position)
{
    ShowPlotHint(position);
}

void TForm1::ShowPlotHint(QPoint position)
{
    const PlotHint hint = PlotHintAt(GeometryOf(*PaintBox1), position.x(), position.y());
    QString text;
    if (hint.kind == PlotHint::Kind::Sample)
        text = tr("sample %1: %2").arg(hint.sampleNumber).arg(QString::fromStdString(hint.value));
    else if (hint.kind == PlotHint::Kind::Rebuilt)
        text = tr("x = %1 rebuilt %2").arg(QString::fromStdString(hint.position), QString::fromStdString(hint.value));
    // A hint of neither kind leaves the text empty, which takes down a tip left from an earlier
    // position.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(PaintBox1->mapToGlobal(position), text, PaintBox1);
}
