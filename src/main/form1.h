// The program's one window: eight sample fields, their eight coefficients,
// the count of coefficients used, and the plot of samples and rebuilt signal.
#pragma once

#include "dct.h"

#include <QWidget>

class Edit;
class Label;
class Panel;
class PaintBox;
class QCheckBox;
class QPushButton;
class UpDown;

// The form is itself a CoefficientCaptions, the interface through which ComputeDCT hands out its
// texts. The run without a window implements the same interface, so the transform need not know
// about labels.
class TForm1 : public QWidget, public CoefficientCaptions {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Panel* Panel1;
    PaintBox* PaintBox1;
    QCheckBox* CheckBox1;
    UpDown* UpDown1;
    Edit* Edit1;
    Panel* Panel2;
    Edit* Data1;
    Edit* Data2;
    Edit* Data3;
    Edit* Data4;
    Edit* Data5;
    Edit* Data6;
    Edit* Data7;
    Edit* Data8;
    Label* DCT0;
    Label* DCT1;
    Label* DCT2;
    Label* DCT3;
    Label* DCT4;
    Label* DCT5;
    Label* DCT6;
    Label* DCT7;
    QPushButton* PrintButton;

    void PaintBox1Paint(QObject* Sender);
    void FormCreate(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void Edit1Change(QObject* Sender);
    // Sender is the field being left; ApplyStartState also calls this directly, once for each
    // field it fills.
    void Data1Exit(QObject* Sender);
    void PrintButtonClick(QObject* Sender);

    void SetCoefficientCaption(int k, const std::string& text) override;

    // In sample order: a field's place in the array is its sample's index in Samples, and dragging
    // relies on that match.
    std::array<Edit*, kBlockLength> SampleFields() const;
    std::array<Label*, kBlockLength> CoefficientLabels() const;

private:
    void BuildControls();
    void BindEvents();
};

extern TForm1* Form1;
