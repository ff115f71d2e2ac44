// Exploring the plot with the mouse: a sample's dot dragged up and down, the
// pointer's shape over the dots, the values under the pointer in a tooltip,
// and Escape to put a drag back. Anything that takes the pointer or the
// keyboard from the plot mid-drag (a menu or another window opening, the
// window losing activation) puts it back as Escape does, since the release
// that would end it may never arrive. It only reads the model; every change
// of a sample it asks of the form through its signals.
#pragma once

#include "dct/dct.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <optional>
#include <string>

namespace platform {
class Edit;
class PaintBox;
} // namespace platform

class PlotExplorer : public QObject {
    Q_OBJECT

public:
    // box, model and fields belong to the form and outlive the explorer.
    PlotExplorer(platform::PaintBox& box, const DctModel& model, std::array<platform::Edit*, dct::kBlockLength> fields,
                 QObject* parent);

    void Press(QPoint position, Qt::MouseButton button);
    void Move(QPoint position);
    void Release(Qt::MouseButton button);
    void Key(int key);
    void ShowHint(QPoint position);
    // Puts a drag in progress back, as Escape does; nothing without one.
    void Cancel();

    bool Dragging() const { return drag_.has_value(); }

signals:
    // The dragged dot now stands for value: take it as if typed.
    void SampleDragged(std::size_t index, int value);
    // The drag was undone: put back the sample, its field's text and whether
    // it held unfinished typing.
    void DragCancelled(std::size_t index, double sample, const std::string& text, bool modified);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The sample being dragged, and how it and its field stood before.
    struct SampleDrag {
        std::size_t index;
        double sample;
        std::string text;
        bool modified;
        // A press alone changes nothing; the first move away from it does.
        QPoint pressedAt;
        bool moved = false;
    };

    void EndDrag();
    bool TakesThePlotAway(const QObject* watched, const QEvent& event) const;

    platform::PaintBox& box_;
    const DctModel& model_;
    std::array<platform::Edit*, dct::kBlockLength> fields_;
    std::optional<SampleDrag> drag_;
};
