// The handlers of the controls and what they share: the samples taken from
// their fields, the coefficients computed, the plot repainted.
#include "form/form1.h"

#include "dct/number_text.h"
#include "export/export.h"
#include "lessons/common/reconstruction_figures_text.h"
#include "platform/edit.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/up_down.h"
#include "plot/plot.h"

#include <QCheckBox>
#include <QPushButton>

using plot::DrawPlot;

using platform::Edit;
using platform::Label;

void TForm1::FormCreate(QObject*)
{
    State.ComputeCoefficients(*this);
    // The range is still 1 to 100 here, so position 8 is kept; both take
    // effect when the control is first shown.
    UpDown1->SetPosition(8);
    UpDown1->SetMax(8);
}

void TForm1::Data1Exit(QObject* Sender)
{
    auto* field = static_cast<Edit*>(Sender);
    if (!field->Modified())
        return;
    TakeFieldText(*field);
    SamplesChanged();
}

void TForm1::TakeFieldText(Edit& field)
{
    const auto index = static_cast<std::size_t>(field.Tag);
    if (const std::optional<std::int32_t> typed = dct::TextToInteger(field.Text()))
        State.SetSample(index, *typed);
    else // a text that is no whole number is quietly put back
        field.SetText(dct::SampleToText(State.Model().Samples.at(index)));
    field.SetModified(false);
}

void TForm1::EnterSample(std::size_t index, double value)
{
    Edit& field = *SampleFields().at(index);
    field.SetText(dct::SampleToText(value));
    TakeFieldText(field);
}

void TForm1::TakeSamples(const dct::SampleBlock& samples)
{
    for (std::size_t j = 0; j < samples.size(); ++j)
        EnterSample(j, samples[j]);
    SamplesChanged();
}

void TForm1::LessonSamplesOffered(QObject*, const dct::SampleBlock& samples)
{
    TakeSamples(samples);
}

void TForm1::SamplesChanged()
{
    State.ComputeCoefficients(*this);
    InvalidatePlot();
}

void TForm1::Edit1Change(QObject*)
{
    State.SetCoefficientCount(UpDown1->Position());
    InvalidatePlot();
}

void TForm1::CheckBox1Click(QObject*)
{
    State.SetShowAll(CheckBox1->isChecked());
    InvalidatePlot();
}

void TForm1::InvalidatePlot()
{
    // Only what moved is painted again: a dragged dot and the lines next to
    // it, not the whole plot, which on a large screen costs a frame.
    // A change that moves nothing still paints once, as it always did.
    if (!PaintBox1->InvalidateChanges())
        PaintBox1->Invalidate();
    ShowCountFigures();
    State.SayChanged();
}

void TForm1::ShowCountFigures()
{
    const DctModel& model = State.Model();
    const QString figures = lessons::ReconstructionFiguresText(model.CoefficientCount, dct::ReconstructionFiguresOf(model));
    Edit1->setToolTip(figures);
    Edit1->setAccessibleDescription(CountKeysHint() + '\n' + figures);
}

void TForm1::PaintBox1Paint(QObject*)
{
    DrawPlot(PaintBox1->GetCanvas(), PaintBox1->Width(), PaintBox1->Height(), State.Model(), CheckBox1->isChecked());
}

void TForm1::PrintButtonClick(QObject*)
{
    files::ExportRebuiltSignal(State.Model());
}

void TForm1::SetCoefficientCaption(int k, const std::string& text)
{
    CoefficientLabels().at(static_cast<std::size_t>(k))->SetCaption(text);
}

std::array<Edit*, dct::kBlockLength> TForm1::SampleFields() const
{
    return {Data1, Data2, Data3, Data4, Data5, Data6, Data7, Data8};
}

std::array<Label*, dct::kBlockLength> TForm1::CoefficientLabels() const
{
    return {DCT0, DCT1, DCT2, DCT3, DCT4, DCT5, DCT6, DCT7};
}
