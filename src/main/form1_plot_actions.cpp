// What the plot's menu does: start from an example, copy or save the picture,
// open the basis window.
#include "form1.h"

#include "example_signals.h"
#include "paint_box.h"
#include "plot_picture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <random>

namespace {

SampleBlock SamplesOf(const QAction& action)
{
    const QList<double> list = action.data().value<QList<double>>();
    SampleBlock samples{};
    // Copies no more than the block holds. A list of three values fills the first three samples
    // and leaves the other five at zero; an action without a list gives all zeros.
    std::copy_n(list.begin(), std::min<qsizetype>(list.size(), kBlockLength), samples.begin());
    return samples;
}

// Returns an empty string when the dialog is cancelled, which the caller takes as nothing to save.
QString AskPlotFileNameInDialog(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, TForm1::tr("Save Plot As"), folder);
    dialog.setObjectName("SavePlotDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString png = TForm1::tr("PNG image (*.png)");
    const QString svg = TForm1::tr("SVG drawing (*.svg)");
    dialog.setNameFilters({png, svg});
    dialog.setDefaultSuffix("png");
    dialog.selectFile(TForm1::tr("plot.png"));
    // A name typed without a suffix gets the one of the chosen kind.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, svg](const QString& filter) { dialog.setDefaultSuffix(filter == svg ? "svg" : "png"); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void TForm1::PaintBox1ContextPopup(QObject*, QPoint globalPosition)
{
    PlotMenu->popup(globalPosition);
}

void TForm1::MenuKeyPress(QObject*)
{
    // A key press has no pointer position to use, so the menu opens at the middle of the plot.
    PlotMenu->popup(PaintBox1->mapToGlobal(PaintBox1->rect().center()));
}

void TForm1::ExampleClick(QObject* Sender)
{
    // The cast is unchecked, so this handler may be bound to actions only.
    TakeSamples(SamplesOf(*static_cast<QAction*>(Sender)));
}

void TForm1::RandomExampleClick(QObject*)
{
    // Seeded once, at the first use; later clicks carry on the same sequence.
    static std::mt19937 engine{std::random_device{}()};
    TakeSamples(RandomSamples(engine));
}

// Enters the whole block before the single SamplesChanged, so nothing is worked out from a mixture
// of old and new samples.
void TForm1::TakeSamples(const SampleBlock& samples)
{
    for (std::size_t j = 0; j < samples.size(); ++j)
        EnterSample(j, samples[j]);
    SamplesChanged();
}

void TForm1::CopyPlotClick(QObject*)
{
    QApplication::clipboard()->setImage(PlotImage(PaintBox1->size(), CheckBox1->isChecked(), palette()));
}

void TForm1::SavePlotAsClick(QObject*)
{
    const QString folder = plotFolder_.isEmpty() ? QDir::currentPath() : plotFolder_;
    // AskPlotFileName, when set, stands in for the dialog and is given the same parent and folder.
    const QString path = AskPlotFileName ? AskPlotFileName(this, folder) : AskPlotFileNameInDialog(this, folder);
    if (path.isEmpty())
        return;
    // Remembered before the picture is written, so the next dialog starts in this folder even if
    // the writing fails.
    plotFolder_ = QFileInfo(path).absolutePath();
    SavePlotPicture(path, PaintBox1->size(), CheckBox1->isChecked(), palette());
}

void TForm1::BasisFunctionsClick(QObject*)
{
    ShowBasisFunctions();
}
