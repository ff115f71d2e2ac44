// A pair of arrow buttons that steps a whole number within a range and
// writes it into an associated read-only edit, which it also steps with the
// Up and Down keys while that edit has the focus.
#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

class Edit;

class UpDown : public QWidget {
public:
    explicit UpDown(QWidget* parent = nullptr);

    void SetAssociate(Edit* edit);
    void SetMin(int min);
    void SetMax(int max);
    // Until the control is first shown the position is only stored; it is
    // then brought into the range and written out.
    void SetPosition(int position);
    int Position() const { return position_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    const Edit* Associate() const { return associate_; }

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int delta);
    void Apply(int position);

    Edit* associate_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool created_ = false;
};

} // namespace platform
