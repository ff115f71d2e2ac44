// The window's controls with their places, sizes, texts and tab order.
#include "form/form1.h"

#include "platform/accessible_roles.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/fitting_font.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "plot/plot.h"
#include "platform/up_down.h"
#include "lessons/common/window_icon.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using plot::kPlotMinimumExtent;

using platform::Edit;
using platform::Label;

namespace {

constexpr const char* kCaption = "Discrete Cosine Transform";
constexpr int kFontPixels = 13;
constexpr int kLabelWidth = 60;
constexpr int kLabelHeight = 16;
// As wide as any coefficient of samples within 0..255 gets: every digit of a
// face is as wide as the others, and no magnitude reaches 1000.
constexpr const char* kWidestOrdinaryCoefficient = "-362.0387";

// The coefficient labels are 60 pixels wide, enough for a text such as
// "-271.8826" in MS Sans Serif. Liberation Sans and Arial share its narrow
// digits; the wider digits of most other faces would cut such texts short.
// The families are looked up among those installed by name: asking the font
// configuration whether a missing family has an alias costs every start
// several milliseconds.
QFont FormFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive)) {
            font = QFont(family);
            break;
        }
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixels);
    return font;
}

template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

Edit* SampleField(QWidget* parent, const char* name, int left, int top, int tag)
{
    Edit* field = Place(new Edit(parent), name, left, top, 121, 24);
    field->Tag = tag;
    field->setAccessibleName(QString("Sample %1").arg(tag + 1));
    field->SetText("0");
    return field;
}

Label* CoefficientLabel(QWidget* parent, const char* name, int index, int left, int top)
{
    Label* label = Place(new Label(parent), name, left, top, kLabelWidth, kLabelHeight);
    label->SetSpokenName(TForm1::tr("Coefficient %1").arg(index));
    label->setFixedSize(kLabelWidth, kLabelHeight);
    // Where the window's face is missing, a wider one must not cut ordinary
    // coefficients; only longer texts are shortened, with their tooltip.
    const QFont fitting = platform::FittingFont(label->font(), kWidestOrdinaryCoefficient, kLabelWidth);
    if (fitting != label->font())
        label->setFont(fitting);
    label->SetCaption(name);
    return label;
}

// A raised strip that holds controls at fixed places.
QFrame* Strip(QWidget* parent, const char* name, const QString& spokenName, int height)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setObjectName(name);
    panel->setAccessibleName(spokenName);
    panel->setFixedHeight(height);
    return panel;
}

// A strip narrower than its controls would cut those on its right.
void KeepControlsWhole(QFrame* panel)
{
    int right = 0;
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        right = std::max(right, control->geometry().right() + 1);
    panel->setMinimumWidth(right + panel->frameWidth());
}

} // namespace

void TForm1::BuildControls()
{
    platform::InstallAccessibleRoles();
    setObjectName("Form1");
    setWindowTitle(kCaption);
    setWindowIcon(lessons::WindowIcon());
    setFont(FormFont());
    move(500, 139);
    resize(427, 420);

    PaintBox1 = new platform::PaintBox(this);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setMinimumSize(kPlotMinimumExtent, kPlotMinimumExtent);
    PaintBox1->setAccessibleName("Plot");
    PaintBox1->setAccessibleDescription("The samples as dots, and the signal rebuilt from the coefficients used as a "
                                        "line; dotted lines every 50 from -250 to 300, a solid line at 0.");

    Panel1 = Strip(this, "Panel1", tr("Count and print"), 41);
    CheckBox1 = Place(new QCheckBox("Show All", Panel1), "CheckBox1", 264, 16, 97, 17);
    UpDown1 = Place(new platform::UpDown(Panel1), "UpDown1", 49, 8, 19, 24);
    Edit1 = Place(new Edit(Panel1), "Edit1", 8, 8, 41, 24);
    Edit1->setReadOnly(true);
    Edit1->setAccessibleName("Coefficients used");
    Edit1->setAccessibleDescription(CountKeysHint());
    UpDown1->setAccessibleName(tr("Count arrows"));
    UpDown1->UpButton()->setAccessibleName("More coefficients");
    UpDown1->DownButton()->setAccessibleName("Fewer coefficients");
    Edit1->SetText("1");
    UpDown1->SetAssociate(Edit1);
    UpDown1->SetMin(1);
    UpDown1->SetPosition(1);
    PrintButton = Place(new platform::Button("&Print", Panel1), "PrintButton", 128, 8, 75, 25);

    Panel2 = Strip(this, "Panel2", tr("Samples and coefficients"), 135);
    DCT0 = CoefficientLabel(Panel2, "DCT0", 0, 288, 12);
    DCT1 = CoefficientLabel(Panel2, "DCT1", 1, 288, 44);
    DCT2 = CoefficientLabel(Panel2, "DCT2", 2, 288, 80);
    DCT3 = CoefficientLabel(Panel2, "DCT3", 3, 288, 108);
    DCT4 = CoefficientLabel(Panel2, "DCT4", 4, 360, 12);
    DCT5 = CoefficientLabel(Panel2, "DCT5", 5, 360, 44);
    DCT6 = CoefficientLabel(Panel2, "DCT6", 6, 360, 80);
    DCT7 = CoefficientLabel(Panel2, "DCT7", 7, 360, 108);
    Data1 = SampleField(Panel2, "Data1", 16, 8, 0);
    Data2 = SampleField(Panel2, "Data2", 16, 40, 1);
    Data3 = SampleField(Panel2, "Data3", 16, 72, 2);
    Data4 = SampleField(Panel2, "Data4", 16, 104, 3);
    Data5 = SampleField(Panel2, "Data5", 152, 8, 4);
    Data6 = SampleField(Panel2, "Data6", 152, 40, 5);
    Data7 = SampleField(Panel2, "Data7", 152, 72, 6);
    Data8 = SampleField(Panel2, "Data8", 152, 104, 7);

    KeepControlsWhole(Panel1);
    KeepControlsWhole(Panel2);

    // The plot takes all the height the two strips along the bottom leave.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PaintBox1, 1);
    layout->addWidget(Panel2);
    layout->addWidget(Panel1);

    QWidget* tabOrder[] = {CheckBox1, Edit1, PrintButton, Data1, Data2, Data3, Data4, Data5, Data6, Data7, Data8};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    CheckBox1->setFocus();
}

QString TForm1::CountKeysHint()
{
    return tr("Up and Down arrow keys change it, from 1 to 8.");
}
