// The plot's own menu: example signals to start from, and the plot as a picture.
#include "example_signals.h"
#include "form1.h"

#include <QAction>
#include <QMenu>

namespace {

struct NamedExample {
    const char* name;
    ExampleShape shape;
};

// QT_TRANSLATE_NOOP leaves the text as it is and only marks it for translation. Its context must
// stay TForm1, the class whose tr() looks the names up in BuildPlotMenu.
constexpr NamedExample kExamples[] = {
    {QT_TRANSLATE_NOOP("TForm1", "&Flat (all 128)"), ExampleShape::Flat},
    {QT_TRANSLATE_NOOP("TForm1", "&Ramp"), ExampleShape::Ramp},
    {QT_TRANSLATE_NOOP("TForm1", "&Step"), ExampleShape::Step},
    {QT_TRANSLATE_NOOP("TForm1", "Single s&pike"), ExampleShape::Spike},
    {QT_TRANSLATE_NOOP("TForm1", "&Alternating"), ExampleShape::Alternating},
};

// The variant holds exactly a QList<double>, so whoever reads an action's data has to ask for that
// type.
QVariant SamplesData(const SampleBlock& samples)
{
    return QVariant::fromValue(QList<double>(samples.begin(), samples.end()));
}

} // namespace

// Each fixed example carries its samples in its action, computed once here, so a single handler
// serves them all. The menu is a child of the form and is deleted with it.
void TForm1::BuildPlotMenu()
{
    PlotMenu = new QMenu(this);
    PlotMenu->setObjectName("PlotMenu");
    QMenu* examples = PlotMenu->addMenu(tr("&Examples"));
    examples->setObjectName("ExamplesMenu");
    for (const NamedExample& example : kExamples) {
        QAction* action = examples->addAction(tr(example.name));
        action->setData(SamplesData(ExampleSamples(example.shape)));
        Bind(action, &QAction::triggered, &TForm1::ExampleClick);
    }
    // Both bounds are included, giving one entry for each frequency. These entries share the
    // mnemonic C, so that key steps through them.
    for (int k = kLowestCosineFrequency; k <= kHighestCosineFrequency; ++k) {
        QAction* action = examples->addAction(tr("&Cosine k = %1").arg(k));
        action->setData(SamplesData(CosineSamples(k)));
        Bind(action, &QAction::triggered, &TForm1::ExampleClick);
    }
    // No data is attached here, which is why this entry has a handler of its own.
    Bind(examples->addAction(tr("Ra&ndom (0 to 255)")), &QAction::triggered, &TForm1::RandomExampleClick);

    PlotMenu->addSeparator();
    Bind(PlotMenu->addAction(tr("&Copy Plot")), &QAction::triggered, &TForm1::CopyPlotClick);
    Bind(PlotMenu->addAction(tr("Save Plot &As…")), &QAction::triggered, &TForm1::SavePlotAsClick);
    // F2 is the window's own shortcut to the same handler; the menu only names it.
    Bind(PlotMenu->addAction(tr("&Basis Functions") + "\tF2"), &QAction::triggered, &TForm1::BasisFunctionsClick);
}
