/*
 * Shows one row of samples through both transforms, as five drawings with three blocks of numbers
 * beside them. The constructor hands each drawing a function that reads the model whenever it is
 * drawn, while the numbers are text that has to be set anew. ShowRow does both halves: it rewrites
 * the numbers and invalidates the drawings. It runs once at the end of the constructor and again
 * from Refresh when the lesson state reports a changed row.
 */
#include "lessons/dct_dft/dct_dft_window.h"

#include "dct/basis.h"
#include "dct/dft.h"
#include "dct/dft_rebuild.h"
#include "dct/energy_compaction.h"
#include "dct/signal_extension.h"
#include "plot/compaction_chart.h"
#include "plot/extension_plot.h"
#include "plot/rebuilt_pair.h"
#include "platform/paint_box.h"
#include "platform/read_aloud_label.h"
#include "lessons/common/legend.h"
#include "lessons/dct_dft/dct_dft_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

using plot::DrawCompactionChart;
using plot::DrawExtension;
using plot::DrawRebuiltPair;
using plot::DrawTransformBars;
using plot::TransformBandNames;

using drawing::Canvas;

namespace lessons::dct_dft {

using platform::PaintBox;

namespace {

constexpr int kGap = 8; // between the parts

// Makes a drawing with its name and description for screen readers, which can't read the picture
// itself.
PaintBox* Part(QWidget* parent, const QString& name, const QString& description, PaintBox::Drawing draw)
{
    auto* box = new PaintBox(parent, std::move(draw));
    box->setAccessibleName(name);
    box->setAccessibleDescription(description);
    // Keeps the drawing at least 60 pixels high when the layout is short of room.
    box->setMinimumHeight(60);
    return box;
}

QLabel* Heading(QWidget* parent, const QString& text)
{
    // The text is set inside bold tags, so it is escaped first: an & or < in a translation then
    // shows as itself.
    auto* label = new QLabel(QString("<b>%1</b>").arg(text.toHtmlEscaped()), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

platform::ReadAloudLabel* Numbers(QWidget* parent, const QString& name)
{
    auto* label = new platform::ReadAloudLabel(name, parent);
    // The numbers can be selected with the mouse for copying.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TransformBandNames DctDftWindow::BandNames()
{
    // The order is that of the struct's fields: DCT, real part, imaginary part. toStdString gives
    // UTF-8.
    return {tr("DCT").toStdString(), tr("DFT re").toStdString(), tr("DFT im").toStdString()};
}

// The model is held by reference and not copied, so it has to outlive the window and its drawings.
DctDftWindow::DctDftWindow(LessonState& state, QWidget* owner, const QString& title)
    : LessonWindow(state, owner, title), model_(state.Model())
{
    // The drawings run after the constructor has returned. Capturing this reference gives them the
    // model it refers to, not the local name, so they see later changes of the row.
    const DctModel& model = model_;
    setObjectName("DctDftWindow");
    resize(760, 640);

    // The band names are translated once, here, and kept in the lambda; the DFT is worked out anew
    // at each drawing.
    Values = Part(this, tr("DCT and DFT values"),
                  tr("The eight DCT coefficients, then the real and the imaginary parts of the eight DFT "
                     "frequencies, as bars on one scale; faint where N real numbers leave them out."),
                  [&model, names = BandNames()](Canvas& canvas, int width, int height) {
                      DrawTransformBars(canvas, width, height, model.Coefficients, dct::ForwardDFT(model.Samples),
                                        model.CoefficientCount, names);
                  });
    Periodic = Part(this, tr("The row repeated"),
                    tr("The row as the DFT sees it: repeated on both sides, jumping at each edge where its ends "
                       "differ."),
                    [&model](Canvas& canvas, int width, int height) {
                        DrawExtension(canvas, width, height, dct::PeriodicExtension(model.Samples));
                    });
    Mirrored = Part(this, tr("The row mirrored"),
                    tr("The row as the DCT sees it: mirrored half a sample beyond each end, meeting itself "
                       "without a jump."),
                    [&model](Canvas& canvas, int width, int height) {
                        DrawExtension(canvas, width, height, dct::MirroredExtension(model.Samples));
                    });
    // The model brings the DCT's coefficients and the count; the DFT is passed beside it because
    // it is worked out here from the samples.
    Rebuilt = Part(this, tr("Both rebuilt signals"),
                   tr("The samples as dots, the DCT's rebuilt signal solid and the DFT's dotted, each from N "
                      "real numbers."),
                   [&model](Canvas& canvas, int width, int height) {
                       DrawRebuiltPair(canvas, width, height, model, dct::ForwardDFT(model.Samples));
                   });
    Compaction = Part(this, tr("Energy kept"),
                      tr("For N = 1 to 8, the share of the energy the DCT keeps (the left bar of each pair) and "
                         "the DFT keeps (the right, faint bar)."),
                      [&model](Canvas& canvas, int width, int height) {
                          DrawCompactionChart(canvas, width, height, dct::EnergyCompactionOf(model.Samples));
                      });
    ValueNumbers = Numbers(this, tr("DCT and DFT values"));
    RebuiltErrors = Numbers(this, tr("Errors of both rebuilt signals"));
    CompactionNumbers = Numbers(this, tr("Energy kept by N real numbers"));

    auto* left = new QVBoxLayout;
    left->setSpacing(kGap);
    left->addWidget(Heading(this, tr("Values on one scale")));
    // Values and Rebuilt share the column's spare height 3 to 2: of 250 spare pixels, about 150
    // and 100.
    left->addWidget(Values, 3);
    left->addLayout(LegendRow({LegendItem(this, {plot::kKeptBar, tr("kept by N real numbers")}),
                               LegendItem(this, {plot::kLeftOutBar, tr("left out")})}));
    left->addWidget(ValueNumbers);
    left->addSpacing(kGap);
    left->addWidget(Heading(this, tr("Rebuilt from N real numbers each")));
    left->addWidget(Rebuilt, 2);
    left->addLayout(LegendRow({LegendItem(this, {plot::kPairDots, tr("samples")}),
                               LegendItem(this, {plot::kDctCurve, tr("DCT")}),
                               LegendItem(this, {plot::kDftCurve, tr("DFT")})}));
    left->addWidget(RebuiltErrors);

    auto* right = new QVBoxLayout;
    right->setSpacing(kGap);
    right->addWidget(Heading(this, tr("Repeated, as the DFT sees it")));
    right->addWidget(Periodic, 1);
    right->addSpacing(kGap);
    right->addWidget(Heading(this, tr("Mirrored, as the DCT sees it")));
    right->addWidget(Mirrored, 1);
    right->addSpacing(kGap);
    right->addWidget(Heading(this, tr("Energy kept")));
    right->addWidget(Compaction, 1);
    right->addLayout(LegendRow({LegendItem(this, {plot::kDctEnergyBar, tr("DCT")}),
                                LegendItem(this, {plot::kDftEnergyBar, tr("DFT")})}));
    right->addWidget(CompactionNumbers);

    auto* layout = ContentLayout<QGridLayout>();
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setHorizontalSpacing(2 * kGap);
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
    // Equal stretch shares spare width evenly between the two columns.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // Comes after all eight parts are made, since their pointers have no value before that.
    Name({{Values, "Values"}, {Periodic, "Periodic"}, {Mirrored, "Mirrored"}, {Rebuilt, "Rebuilt"},
          {Compaction, "Compaction"}, {ValueNumbers, "ValueNumbers"}, {RebuiltErrors, "RebuiltErrors"},
          {CompactionNumbers, "CompactionNumbers"}});
    // Fills the number labels for the first time, so it needs them and the drawings to exist.
    ShowRow();
}

// Changes that leave the row alone cost nothing here.
void DctDftWindow::Refresh(LessonState::Changes what)
{
    if (LessonState::RowChanged(what))
        ShowRow();
}

void DctDftWindow::ShowRow()
{
    // Worked out from the samples for the number label; the drawings make their own when they are
    // drawn.
    const dct::DftBlock transform = dct::ForwardDFT(model_.Samples);
    // Both error figures must use the same N. The DCT's function gets it within the model, the
    // DFT's takes it as an argument.
    const int count = model_.CoefficientCount;
    ValueNumbers->Show(TransformValuesText(model_.Coefficients, transform));
    RebuiltErrors->Show(
        RebuiltErrorsText(count, dct::ReconstructionFiguresOf(model_), dct::DftReconstructionFiguresOf(model_.Samples, count)));
    CompactionNumbers->Show(CompactionText(dct::EnergyCompactionOf(model_.Samples)));
    // The drawings hold no copy of the row, so invalidating them is enough to bring them up to
    // date.
    for (PaintBox* part : {Values, Periodic, Mirrored, Rebuilt, Compaction})
        part->Invalidate();
}

} // namespace lessons::dct_dft
