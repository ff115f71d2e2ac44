// The second window, a lesson in what each coefficient contributes: one row
// per coefficient k with its title, its coefficient, its cosine (weighted by
// the coefficient or as it is) and its bar; a legend of used and left-out
// rows; samples and rebuilt signal as grey pixels; and what the chosen count
// keeps. Every part is a widget of its own with a tooltip and a name for a
// screen reader, and the whole scrolls where the screen is too small for it.
// It follows the lesson state's row.
#pragma once

#include "dct/dct.h"
#include "plot/basis_rows.h"

#include "lessons/common/lesson_window.h"

#include <array>

class QLabel;
class QRadioButton;
class QPushButton;
class QScrollArea;

namespace platform {
class Label;
class PaintBox;
class ReadAloudLabel;
} // namespace platform

namespace lessons::basis {

class BasisWindow : public LessonWindow {
    Q_OBJECT

public:
    BasisWindow(LessonState& state, QWidget* owner, const QString& title);

    plot::BasisRowKind RowKind() const;

signals:
    void QuantiseAsked();

protected:
    void Refresh(LessonState::Changes what) override;
    void changeEvent(QEvent* event) override;

private:
    QRadioButton* WeightedChoice;
    QRadioButton* UnitChoice;
    QWidget* RowsArea;
    std::array<QLabel*, dct::kBlockLength> RowTitles{};
    std::array<platform::Label*, dct::kBlockLength> CoefficientTexts{};
    std::array<platform::PaintBox*, dct::kBlockLength> Curves{};
    std::array<platform::PaintBox*, dct::kBlockLength> Bars{};
    platform::PaintBox* SampleStrip;
    platform::PaintBox* RebuiltStrip;
    platform::ReadAloudLabel* Figures;
    QScrollArea* Scroll;
    // Opens the lesson of what JPEG throws away: the same row, quantised.
    QPushButton* QuantiseButton;

    QWidget* BuildContent();
    QLayout* BuildChoiceAndLegend(QWidget* content);
    QLayout* BuildRows(QWidget* content);
    QLayout* BuildStrips(QWidget* content);
    // The rows' texts and scales for the model as it stands, and a repaint.
    void ShowRows();
    // Room for the widest coefficient text, so that none is cut.
    void WidenCoefficientColumn();

    const DctModel& model_;
    double rowsLargest_ = 0.0;
    double barsLargest_ = 0.0;
};

} // namespace lessons::basis
