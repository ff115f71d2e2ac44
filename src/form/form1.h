// The program's main window: eight sample fields, their eight coefficients,
// the count of coefficients used, and the plot of samples and rebuilt signal.
// Its model is the lesson state's, which every lesson window follows; the
// lessons themselves are the list's business.
#pragma once

#include "dct/dct.h"
#include "lessons/common/lesson_state.h"
#include "platform/handler_call.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class PlotContextMenu;
class PlotExplorer;
class QCheckBox;
class QFrame;
class QPushButton;

namespace lessons {
class LessonList;
} // namespace lessons

namespace platform {
class Edit;
class Label;
class PaintBox;
class UpDown;
} // namespace platform

// What a bound handler runs first, with the handler's sender: a test may make
// any one of them throw.
using HandlerProbe = std::function<void(QObject* sender)>;

class TForm1 : public QWidget, public dct::CoefficientCaptions {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr, HandlerProbe beforeEachHandler = {});
    ~TForm1() override;

    QFrame* Panel1;
    platform::PaintBox* PaintBox1;
    QCheckBox* CheckBox1;
    platform::UpDown* UpDown1;
    platform::Edit* Edit1;
    QFrame* Panel2;
    platform::Edit* Data1;
    platform::Edit* Data2;
    platform::Edit* Data3;
    platform::Edit* Data4;
    platform::Edit* Data5;
    platform::Edit* Data6;
    platform::Edit* Data7;
    platform::Edit* Data8;
    platform::Label* DCT0;
    platform::Label* DCT1;
    platform::Label* DCT2;
    platform::Label* DCT3;
    platform::Label* DCT4;
    platform::Label* DCT5;
    platform::Label* DCT6;
    platform::Label* DCT7;
    QPushButton* PrintButton;

    // The program's numbers and what the lessons share: only the handlers
    // below write the model.
    lessons::LessonState State;
    // Every lesson, with the actions that open them.
    lessons::LessonList* Lessons = nullptr;

    // Runs inside every bound handler, before it; set by the constructor so
    // that it reaches FormCreate too.
    HandlerProbe BeforeEachHandler;

    void PaintBox1Paint(QObject* Sender);
    void FormCreate(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void Edit1Change(QObject* Sender);
    void Data1Exit(QObject* Sender);
    void PrintButtonClick(QObject* Sender);

    // All eight samples at once, each put into its field and taken over as
    // if typed, then recomputed and repainted once.
    void TakeSamples(const dct::SampleBlock& samples);

    // The mouse on the plot, handed to the explorer.
    void PaintBox1MouseDown(QObject* Sender, QPoint position, Qt::MouseButton button);
    void PaintBox1MouseMove(QObject* Sender, QPoint position);
    void PaintBox1MouseUp(QObject* Sender, QPoint position, Qt::MouseButton button);
    void PaintBox1KeyDown(QObject* Sender, int key);
    void PaintBox1Hint(QObject* Sender, QPoint position);
    void PaintBox1ContextPopup(QObject* Sender, QPoint globalPosition);
    // What the explorer asks of the samples.
    void ExplorerSampleDragged(QObject* Sender, std::size_t index, int value);
    void ExplorerDragCancelled(QObject* Sender, std::size_t index, double sample, const std::string& text,
                               bool modified);
    // The plot's menu and the window's keys.
    void MenuKeyPress(QObject* Sender);
    void ExampleClick(QObject* Sender, const dct::SampleBlock& samples);
    void CopyPlotClick(QObject* Sender);
    void SavePlotAsClick(QObject* Sender, const QString& path);
    // A lesson's row, taken as if typed.
    void LessonSamplesOffered(QObject* Sender, const dct::SampleBlock& samples);

    PlotContextMenu* PlotMenu = nullptr;
    PlotExplorer* Explorer = nullptr;

    void SetCoefficientCaption(int k, const std::string& text) override;

    std::array<platform::Edit*, dct::kBlockLength> SampleFields() const;
    std::array<platform::Label*, dct::kBlockLength> CoefficientLabels() const;

signals:
    // Raised once, when every control exists with its designed properties.
    void Create();

private:
    // The one way a control's event reaches a handler of the form: through
    // CallHandler, so no exception of a handler crosses Qt's event loop. The
    // handler gets the control as its sender, then whatever the event carries.
    template <class Control, class Event, class... Args>
    void Bind(Control* control, Event raised, void (TForm1::*handler)(QObject*, Args...))
    {
        bindings_.push_back(connect(control, raised, this, [this, control, handler](Args... args) {
            platform::CallHandler([&] {
                if (BeforeEachHandler)
                    BeforeEachHandler(control);
                (this->*handler)(control, args...);
            });
        }));
    }

    void BuildControls();
    void BindEvents();
    void BindPlotEvents();
    // Repaints what moved in the plot, and says the change to every window
    // that follows the state.
    void InvalidatePlot();
    static QString CountKeysHint();
    // The figures of the chosen count, as the count field's tooltip and
    // description.
    void ShowCountFigures();

    // Takes the field's text over as its sample, as leaving the field does,
    // or puts the text back when it is no whole number.
    void TakeFieldText(platform::Edit& field);
    // Puts value into the field as its text and takes it over, as if typed.
    void EnterSample(std::size_t index, double value);
    // New coefficients for the samples as they stand, and a repaint.
    void SamplesChanged();

    std::vector<QMetaObject::Connection> bindings_;
};

extern TForm1* Form1;
