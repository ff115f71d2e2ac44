#include "form/plot_menu.h"

#include "dct/example_signals.h"
#include "lessons/common/example_names.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TForm1", text);
}

QString AskInDialog(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, Tr("Save Plot As"), folder);
    dialog.setObjectName("SavePlotDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString png = Tr("PNG image (*.png)");
    const QString svg = Tr("SVG drawing (*.svg)");
    dialog.setNameFilters({png, svg});
    dialog.setDefaultSuffix("png");
    dialog.selectFile(Tr("plot.png"));
    // A name typed without a suffix gets the one of the chosen kind.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, svg](const QString& filter) { dialog.setDefaultSuffix(filter == svg ? "svg" : "png"); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

PlotContextMenu::PlotContextMenu(QWidget* owner, const std::vector<QAction*>& lessons) : QMenu(owner)
{
    setObjectName("PlotMenu");
    AddExamples();
    addSeparator();
    connect(addAction(Tr("&Copy Plot")), &QAction::triggered, this, &PlotContextMenu::CopyChosen);
    connect(addAction(Tr("Save Plot &As…")), &QAction::triggered, this, &PlotContextMenu::AskWhereToSave);
    addActions({lessons.begin(), lessons.end()});
}

void PlotContextMenu::AddExamples()
{
    QMenu* examples = addMenu(Tr("&Examples"));
    examples->setObjectName("ExamplesMenu");
    // Each example's samples are made when it is chosen: at start-up the
    // menu only needs their names, and a cosine computed there would map the
    // maths library's trigonometry into every start.
    const auto offer = [this, examples](const QString& name, auto samples) {
        connect(examples->addAction(name), &QAction::triggered, this, [this, samples] { emit ExampleChosen(samples()); });
    };
    for (const lessons::NamedExample& example : lessons::kNamedExamples)
        offer(MenuName(example), [shape = example.shape] { return dct::ExampleSamples(shape); });
    for (int k = dct::kLowestCosineFrequency; k <= dct::kHighestCosineFrequency; ++k) // the digit picks it: k is what tells them apart
        offer(Tr("Cosine k = &%1").arg(k), [k] { return dct::CosineSamples(k); });
    connect(examples->addAction(Tr("Ra&ndom (0 to 255)")), &QAction::triggered, this,
            [this] { emit ExampleChosen(dct::RandomSamples(random_)); });
}

void PlotContextMenu::AskWhereToSave()
{
    const QString folder = folder_.isEmpty() ? QDir::currentPath() : folder_;
    QWidget* parent = parentWidget();
    const QString path = AskFileName ? AskFileName(parent, folder) : AskInDialog(parent, folder);
    if (path.isEmpty())
        return;
    folder_ = QFileInfo(path).absolutePath();
    emit SaveChosen(path);
}
