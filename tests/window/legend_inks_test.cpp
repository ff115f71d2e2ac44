// The lessons' legends are true under light and dark schemes alike: each
// swatch is drawn in exactly the colour the plot's pixels of what it names
// have, read off a plot drawn on the real canvas, where "black" is whatever
// the scheme's ink turns out to be.
#include "dct/dct.h"
#include "dct/energy_compaction.h"
#include "dct/quantisation.h"
#include "dct/signal_exercise.h"
#include "platform/qpainter_canvas.h"
#include "plot/coefficient_bars.h"
#include "plot/compaction_chart.h"
#include "plot/exercise_plot.h"
#include "plot/legend_swatch.h"
#include "plot/plot_geometry.h"
#include "plot/plot_parts.h"
#include "plot/quantised_plot.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <functional>

using drawing::Canvas;
using plot::PlotGeometry;
using plot::Swatch;

namespace {

constexpr QSize kPlot(854, 488);

using Drawing = std::function<void(Canvas&, int width, int height)>;

QPalette Scheme(QColor window, QColor text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

QImage Drawn(const Drawing& draw, QSize size, const QPalette& palette)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Window));
    QPainter painter(&image);
    platform::QPainterCanvas canvas(painter, image.rect(), palette);
    draw(canvas, size.width(), size.height());
    return image;
}

// The colours a swatch lights, the window's own left out.
QSet<QRgb> SwatchColours(const Swatch& swatch, const QPalette& palette)
{
    const QImage image = Drawn([&](Canvas& c, int w, int h) { plot::DrawLegendSwatch(c, w, h, swatch); },
                               QSize(24, 16), palette);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != palette.color(QPalette::Window).rgb())
                colours.insert(image.pixel(x, y));
    return colours;
}

// The colour of the first drawn pixel within a row of y in column x: where a
// line crossing the column lands after truncation.
QRgb InkNear(const QImage& image, int x, int y, const QPalette& palette)
{
    for (const int dy : {0, -1, 1})
        if (image.pixel(x, y + dy) != palette.color(QPalette::Window).rgb())
            return image.pixel(x, y + dy);
    return palette.color(QPalette::Window).rgb();
}

struct Probe {
    const char* what;
    Swatch swatch;
    Drawing plot;
    QSize size;
    // A pixel of the plot that lies on what the swatch names.
    std::function<QPoint(QSize)> on;
};

constexpr dct::SampleBlock Flat(double value)
{
    return {value, value, value, value, value, value, value, value};
}

// Between the first two dots, where only the rows cross.
int BetweenDots(QSize size)
{
    const PlotGeometry plot(size.width(), size.height());
    return (plot.Column(0) + plot.Column(1)) / 2;
}

QPoint OnRow(QSize size, double value)
{
    return {BetweenDots(size), PlotGeometry(size.width(), size.height()).Row(value)};
}

std::vector<Probe> Probes()
{
    // A flat target at 180 and nothing built yet, so the built row is flat at 128.
    const Drawing exercise = [](Canvas& c, int w, int h) {
        plot::DrawExercisePlot(c, w, h, dct::ExerciseModel(Flat(180), {}));
    };
    // 200 throughout: its coefficient 203.65 is level 1 at a step of 150,
    // which rebuilds the row at 128 + 150 / √8 = 181.03.
    const Drawing quantised = [](Canvas& c, int w, int h) {
        DctModel model;
        model.Samples = Flat(200);
        model.Coefficients = dct::ForwardDCT(model.Samples);
        plot::DrawQuantisedPlot(c, w, h, model, dct::StepQuantisation{150.0}, false);
    };
    // A ramp: both transforms keep it all with eight numbers, so the last pair of bars is full.
    const Drawing compaction = [](Canvas& c, int w, int h) {
        plot::DrawCompactionChart(c, w, h, dct::EnergyCompactionOf({0, 32, 64, 96, 128, 160, 192, 224}));
    };
    const auto lastPair = [](QSize size, bool dftBar) {
        const double slot = (size.width() - 16.0) / dct::kBlockLength;
        return QPoint(int(8.0 + 7.0 * slot + (dftBar ? 0.7 : 0.3) * slot), size.height() / 2);
    };
    const auto bar = [](bool used) {
        return Drawing([used](Canvas& c, int w, int h) { plot::DrawCoefficientBar(c, w, h, 100.0, 100.0, used); });
    };
    const QSize barArea(200, 20);
    return {
        {"target", plot::kTargetRow, exercise, kPlot, [](QSize s) { return OnRow(s, 180); }},
        {"built row", plot::kRebuiltRow, exercise, kPlot, [](QSize s) { return OnRow(s, 128); }},
        {"zero axis", plot::kZeroLine, exercise, kPlot, [](QSize s) { return OnRow(s, 0); }},
        {"exact row", plot::kExactRow, quantised, kPlot, [](QSize s) { return OnRow(s, 200); }},
        {"quantised row", plot::kRebuiltRow, quantised, kPlot, [](QSize s) { return OnRow(s, 128 + 150 / std::sqrt(8.0)); }},
        {"samples", plot::kSampleDots, quantised, kPlot,
         [](QSize s) { return QPoint(PlotGeometry(s.width(), s.height()).Column(0), PlotGeometry(s.width(), s.height()).Row(200)); }},
        {"DCT's energy", plot::kDctEnergyBar, compaction, QSize(300, 200), [=](QSize s) { return lastPair(s, false); }},
        {"DFT's energy", plot::kDftEnergyBar, compaction, QSize(300, 200), [=](QSize s) { return lastPair(s, true); }},
        {"used coefficient", plot::kKeptBar, bar(true), barArea, [](QSize s) { return QPoint(s.width() * 3 / 4, s.height() / 2); }},
        {"left-out coefficient", plot::kLeftOutBar, bar(false), barArea, [](QSize s) { return QPoint(s.width() * 3 / 4, s.height() / 2); }},
    };
}

} // namespace

class LegendInksTest : public QObject {
    Q_OBJECT

private slots:
    void everySwatchIsInTheInkOfWhatItNames_data()
    {
        QTest::addColumn<QPalette>("scheme");
        QTest::newRow("light") << Scheme(QColor(239, 239, 239), Qt::black);
        QTest::newRow("dark") << Scheme(QColor(30, 30, 30), QColor(230, 230, 230));
        QTest::newRow("high contrast, yellow on black") << Scheme(Qt::black, Qt::yellow);
    }

    void everySwatchIsInTheInkOfWhatItNames()
    {
        QFETCH(QPalette, scheme);
        for (const Probe& probe : Probes()) {
            const QImage plot = Drawn(probe.plot, probe.size, scheme);
            const QPoint at = probe.on(probe.size);
            const QRgb line = InkNear(plot, at.x(), at.y(), scheme);
            QVERIFY2(line != scheme.color(QPalette::Window).rgb(), probe.what);
            QCOMPARE(SwatchColours(probe.swatch, scheme), QSet<QRgb>{line});
        }
    }

    void theTwoInksStayApartInEveryScheme()
    {
        // Otherwise two swatches of one shape could not be told apart.
        for (const QPalette& scheme : {Scheme(QColor(239, 239, 239), Qt::black), Scheme(QColor(30, 30, 30), QColor(230, 230, 230))})
            QVERIFY(SwatchColours(plot::kKeptBar, scheme) != SwatchColours(plot::kLeftOutBar, scheme));
    }
};

QTEST_MAIN(LegendInksTest)
#include "legend_inks_test.moc"
