// A fixed-size text label. A caption too wide for it is shown shortened with
// an ellipsis and given whole as the tooltip, so that a cut-off number is
// never mistaken for a different one.
#pragma once

#include <QLabel>

#include <string>

namespace platform {

class Label : public QLabel {
public:
    explicit Label(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_.toStdString(); }
    // What the label is, for a screen reader; it speaks this with the caption.
    void SetSpokenName(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowCaption();
    void NameForScreenReader();

    QString caption_;
    QString spokenName_;
};

} // namespace platform
