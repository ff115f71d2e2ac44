/*
 * Builds a window of four drawings and a text of figures, all showing one DctModel. Each box holds
 * a drawing function that refers to the model and runs at every Paint signal, so the model is read
 * afresh each time and no result is stored here. Refresh puts in the figures' text, which arrives
 * ready made, and invalidates the boxes so that they are drawn again.
 */
#include "window/basis_window.h"

#include "dct/basis.h"
#include "plot/basis_rows.h"
#include "plot/coefficient_bars.h"
#include "plot/grey_strip.h"
#include "platform/paint_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

using platform::PaintBox;

namespace {

constexpr int kGap = 8; // between the parts

using Drawing = std::function<void(Canvas&, int width, int height)>;

// A strip of eight squares is an eighth as high as it is wide; two strips in
// one column are then of one size to the pixel.
class StripBox : public PaintBox {
public:
    using PaintBox::PaintBox;
    // Without this the layout would not ask heightForWidth, and the strips would lose their
    // proportion.
    bool hasHeightForWidth() const override { return true; }
    // Integer division: widths of 400 and 407 both give a height of 50.
    int heightForWidth(int width) const override { return width / kBlockLength; }
};

// Makes a box of the given kind, which must derive from PaintBox, and ties draw to its Paint
// signal. The box is also the context of the connection, so the drawing function goes when the box
// does.
template <class Box = PaintBox>
PaintBox* Part(QWidget* parent, const QString& name, const QString& description, Drawing draw)
{
    auto* box = new Box(parent);
    // A drawing has no text of its own, so a screen reader depends on these two.
    box->setAccessibleName(name);
    box->setAccessibleDescription(description);
    QObject::connect(box, &PaintBox::Paint, box, [box, draw = std::move(draw)] {
        draw(box->GetCanvas(), box->Width(), box->Height());
    });
    return box;
}

QLabel* Heading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

// The parts are children of the window, which deletes them. The drawing functions capture model by
// reference and so refer to the caller's object, which they go on using after the constructor has
// returned.
BasisWindow::BasisWindow(const DctModel& model, QWidget* parent) : ExtraWindow(parent, tr("Basis Functions"))
{
    setObjectName("BasisWindow");
    resize(520, 600);
    setMinimumSize(280, 360);

    Rows = Part(this, tr("Weighted basis functions"),
                tr("For k = 0 to 7, coefficient k times its cosine, as it adds to the rebuilt signal; grey where "
                   "the count leaves it out."),
                [&model](Canvas& canvas, int width, int height) { DrawBasisRows(canvas, width, height, model); });
    Bars = Part(this, tr("Coefficient bars"),
                tr("The eight coefficients as bars; grey where the count leaves them out."),
                [&model](Canvas& canvas, int width, int height) { DrawCoefficientBars(canvas, width, height, model); });
    SampleStrip = Part<StripBox>(this, tr("Samples as grey levels"), tr("0 is black, 255 white."),
                       [&model](Canvas& canvas, int width, int height) {
                           DrawGreyStrip(canvas, width, height, model.Samples);
                       });
    RebuiltStrip = Part<StripBox>(this, tr("Rebuilt signal as grey levels"), tr("0 is black, 255 white."),
                        [&model](Canvas& canvas, int width, int height) {
                            // Worked out at every painting rather than kept, so it cannot lag
                            // behind the model.
                            DrawGreyStrip(canvas, width, height, RebuiltAtSamplePositions(model));
                        });
    Figures = new QLabel(this);
    Figures->setAccessibleName(tr("Figures"));
    Figures->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* strips = new QGridLayout;
    strips->setSpacing(kGap);
    strips->addWidget(Heading(this, tr("Samples")), 0, 0);
    strips->addWidget(SampleStrip, 0, 1);
    strips->addWidget(Heading(this, tr("Rebuilt")), 1, 0);
    strips->addWidget(RebuiltStrip, 1, 1);
    // Only the strips' column takes spare width; as both strips share that column, they get the
    // same width and thus the same height.
    strips->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    // Spare height is shared 5 to 2 between rows and bars; the strips and figures are added
    // without a stretch.
    layout->addWidget(Rows, 5);
    layout->addWidget(Bars, 2);
    layout->addLayout(strips);
    layout->addWidget(Figures);
}

void BasisWindow::Refresh(const QString& figures)
{
    Figures->setText(figures);
    // Nothing here watches the model, so a change to it does not by itself cause a new drawing.
    for (PaintBox* part : {Rows, Bars, SampleStrip, RebuiltStrip})
        part->Invalidate();
}
