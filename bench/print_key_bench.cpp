// How long the keys that press Print take to write "text.txt", from the key
// to the file, with the events in between let run as the event loop would.
#include "form/form1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The timed step runs from removing the old file to the moment the new one exists; its content is
// not checked.
void PressUntilWritten(benchmark::State& state, QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    for (auto _ : state) {
        // A file left by the step before would end the wait at once, with nothing measured.
        QFile::remove("text.txt");
        QTest::keyClick(&target, key, modifiers);
        QElapsedTimer waited;
        waited.start();
        // Each pass handles pending events for about 1 ms at most, so the file and the one-second
        // limit are checked again soon.
        while (!QFile::exists("text.txt") && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!QFile::exists("text.txt"))
            state.SkipWithError("no text.txt within a second");
    }
}

void PrintKey(benchmark::State& state)
{
    TForm1 form;
    Form1 = &form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window did not show");
        return;
    }
    // Argument 0 sends Alt+P to the form itself; 1 and 2 send Return and Space to the button,
    // which is given the focus first.
    const bool mnemonic = state.range(0) == 0;
    if (mnemonic) {
        PressUntilWritten(state, form, Qt::Key_P, Qt::AltModifier);
    } else {
        form.PrintButton->setFocus();
        PressUntilWritten(state, *form.PrintButton, state.range(0) == 1 ? Qt::Key_Return : Qt::Key_Space,
                          Qt::NoModifier);
    }
    state.SetLabel(mnemonic ? "Alt+P" : state.range(0) == 1 ? "Return on Print" : "Space on Print");
    Form1 = nullptr;
}
BENCHMARK(PrintKey)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application is constructed, so this must come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    // The relative name "text.txt" now resolves inside the temporary directory, which is deleted
    // when main returns.
    QDir::setCurrent(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
