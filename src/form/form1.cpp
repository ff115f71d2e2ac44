// The form as a whole: its controls built, every event bound to its handler,
// and the lessons offered. Everything else of the class is built on this
// file's parts, never the other way round: the layout, the handlers of the
// controls, and those of the plot, which use the handlers of the controls.
#include "form/form1.h"

#include "form/main_menu.h"
#include "lessons/lesson_list.h"
#include "platform/edit.h"
#include "platform/paint_box.h"

#include <QCheckBox>
#include <QPushButton>

using platform::Edit;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent, HandlerProbe beforeEachHandler)
    : QWidget(parent), BeforeEachHandler(std::move(beforeEachHandler))
{
    BuildControls();
    Lessons = new lessons::LessonList(State, *this);
    AddMainMenu(*this, *Lessons);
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
    Bind(&State, &lessons::LessonState::SamplesOffered, &TForm1::LessonSamplesOffered);
    BindPlotEvents();
}
