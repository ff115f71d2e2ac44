#include "form/form1.h"

#include "platform/edit.h"
#include "export/export.h"
#include "platform/label.h"
#include "dct/number_text.h"
#include "platform/paint_box.h"
#include "plot/plot.h"
#include "platform/up_down.h"

#include <QCheckBox>
#include <QPushButton>

using platform::Edit;
using platform::Label;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent, HandlerProbe beforeEachHandler)
    : QWidget(parent), BeforeEachHandler(std::move(beforeEachHandler))
{
    BuildControls();
    BindEvents();
    emit Create();
}

TForm1::~TForm1()
{
    // Children that lose the focus while the window is torn down must not
    // reach back into a form that is half gone.
    for (const QMetaObject::Connection& binding : bindings_)
        disconnect(binding);
}

void TForm1::BindEvents()
{
    Bind(this, &TForm1::Create, &TForm1::FormCreate);
    Bind(PaintBox1, &platform::PaintBox::Paint, &TForm1::PaintBox1Paint);
    Bind(CheckBox1, &QCheckBox::toggled, &TForm1::CheckBox1Click);
    Bind(Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    for (Edit* field : SampleFields())
        Bind(field, &Edit::Exit, &TForm1::Data1Exit);
    Bind(PrintButton, &QPushButton::clicked, &TForm1::PrintButtonClick);
    Bind(this, &TForm1::PlotInvalidated, &TForm1::FormPlotInvalidated);
    BindPlotEvents();
    BindWindowKeys();
}

void TForm1::FormCreate(QObject*)
{
    ComputeDCT(Model, *this);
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
    double& sample = Model.Samples.at(static_cast<std::size_t>(field.Tag));
    if (const std::optional<std::int32_t> typed = TextToInteger(field.Text()))
        sample = *typed;
    else // a text that is no whole number is quietly put back
        field.SetText(SampleToText(sample));
    field.SetModified(false);
}

void TForm1::EnterSample(std::size_t index, double value)
{
    Edit& field = *SampleFields().at(index);
    field.SetText(SampleToText(value));
    TakeFieldText(field);
}

void TForm1::TakeSamples(const SampleBlock& samples)
{
    for (std::size_t j = 0; j < samples.size(); ++j)
        EnterSample(j, samples[j]);
    SamplesChanged();
}

void TForm1::SamplesChanged()
{
    ComputeDCT(Model, *this);
    InvalidatePlot();
}

void TForm1::Edit1Change(QObject*)
{
    Model.CoefficientCount = UpDown1->Position();
    InvalidatePlot();
}

void TForm1::CheckBox1Click(QObject*)
{
    InvalidatePlot();
}

void TForm1::InvalidatePlot()
{
    // Only what moved is painted again: a dragged dot and the lines next to
    // it, not the whole plot, which on a large screen costs a frame.
    // A change that moves nothing still paints once, as it always did.
    if (!PaintBox1->InvalidateChanges())
        PaintBox1->Invalidate();
    emit PlotInvalidated();
}

void TForm1::PaintBox1Paint(QObject*)
{
    DrawPlot(PaintBox1->GetCanvas(), PaintBox1->Width(), PaintBox1->Height(), Model, CheckBox1->isChecked());
}

void TForm1::PrintButtonClick(QObject*)
{
    ExportRebuiltSignal(Model);
}

void TForm1::SetCoefficientCaption(int k, const std::string& text)
{
    CoefficientLabels().at(static_cast<std::size_t>(k))->SetCaption(text);
}

std::array<Edit*, kBlockLength> TForm1::SampleFields() const
{
    return {Data1, Data2, Data3, Data4, Data5, Data6, Data7, Data8};
}

std::array<Label*, kBlockLength> TForm1::CoefficientLabels() const
{
    return {DCT0, DCT1, DCT2, DCT3, DCT4, DCT5, DCT6, DCT7};
}
