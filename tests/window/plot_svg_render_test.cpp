// The SVG picture as another program draws it: rendered by librsvg at the
// plot's size, it must light nearly every pixel as the PNG picture does.
#include "model_state.h"
#include "picture/plot_picture.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// More than a quarter of the range between black and white: a pixel that far
// off is drawn differently, not merely shaded differently.
constexpr int kFarApart = 64;
// Lines that slant are stepped by two rasterisers with rules of their own;
// a pixel here and there along them may land one row apart.
constexpr double kMostPixelsApart = 0.01;

// Only the background and the text colour differ from the style's standard palette. They lie 224 -
// 32 = 192 apart in each channel, three times kFarApart, so a line missing from one picture counts
// as a difference.
QPalette DarkPalette()
{
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(32, 32, 32));
    palette.setColor(QPalette::WindowText, QColor(224, 224, 224));
    return palette;
}

// Takes the largest of the three channel differences, not their sum: 30 in each channel stays 30
// and passes as shading, while 70 in a single channel counts as far apart.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Walks over the first image and reads the second at the same points, so both must have the same
// size; the test compares the sizes before it calls this.
qsizetype PixelsFarApart(const QImage& first, const QImage& second)
{
    qsizetype apart = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (ChannelDistance(first.pixel(x, y), second.pixel(x, y)) >= kFarApart)
                ++apart;
        }
    }
    return apart;
}

// The SVG document drawn by rsvg-convert at exactly size, or a null image.
QImage RenderedByLibrsvg(const QByteArray& svg, QSize size, const QTemporaryDir& dir)
{
    const QString input = dir.filePath("plot.svg");
    const QString output = dir.filePath("rendered.png");
    QFile file(input);
    // A short write counts as a failure too, since half a document would be blamed on the
    // renderer.
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size())
        return {};
    // Closing flushes the buffered bytes, so the other process reads the whole document.
    file.close();
    QProcess rsvg;
    // The arguments go as a list, without a shell, so blanks in a path need no quoting. Width and
    // height are both given because the images are compared pixel by pixel.
    rsvg.start(DCT_RSVG_CONVERT, {"-w", QString::number(size.width()), "-h", QString::number(size.height()), "-f",
                                  "png", "-o", output, input});
    // The wait is also false when the program could not be started or runs longer than 30 seconds.
    // A crash and an exit code other than 0 are told apart from success by the other two tests.
    if (!rsvg.waitForFinished(30000) || rsvg.exitStatus() != QProcess::NormalExit || rsvg.exitCode() != 0) {
        qWarning("rsvg-convert failed: %s", rsvg.readAllStandardError().constData());
        return {};
    }
    return QImage(output).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PlotSvgRenderTest : public QObject {
    Q_OBJECT

private slots:
    void svgRendersAsThePngLooks_data()
    {
        QTest::addColumn<QList<double>>("samples");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        const QList<double> spike{255, 0, 0, 0, 0, 0, 0, 0};
        const QList<double> ramp{0, 32, 64, 96, 128, 160, 192, 224};
        const QList<double> photo{52, 55, 61, 66, 70, 61, 64, 73};
        const QList<double> edge{255, 255, 255, 255, 0, 0, 0, 0};
        QTest::newRow("spike, eight points") << spike << 8 << false << QSize(427, 244) << false;
        QTest::newRow("spike, curve") << spike << 8 << true << QSize(427, 244) << false;
        QTest::newRow("ramp from two, eight points") << ramp << 2 << false << QSize(427, 244) << false;
        QTest::newRow("photograph row from three, curve") << photo << 3 << true << QSize(427, 244) << false;
        QTest::newRow("edge from one, twice the size") << edge << 1 << true << QSize(854, 488) << false;
        QTest::newRow("ramp, the least size") << ramp << 8 << true << QSize(140, 140) << false;
        QTest::newRow("edge, dark colours") << edge << 5 << true << QSize(427, 244) << true;
    }

    void svgRendersAsThePngLooks()
    {
        QFETCH(QList<double>, samples);
        QFETCH(int, count);
        QFETCH(bool, showAll);
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        dct::SampleBlock eight{};
        // The block has room for eight, so a row may not list more; fewer would leave zeros at the
        // end.
        std::copy(samples.begin(), samples.end(), eight.begin());
        const DctModel model = ModelOf(eight, count);
        const QPalette palette = dark ? DarkPalette() : QApplication::style()->standardPalette();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        const QImage png = picture::PlotImage(size, model, showAll, palette).convertToFormat(QImage::Format_RGB32);
        const QImage rendered = RenderedByLibrsvg(QByteArray::fromStdString(picture::PlotPictureBytes(
                                                      options::PictureFormat::Svg, size, model, showAll, palette)),
                                                  size, dir);

        // This must come before the pixels are read, and it also catches the null image of a
        // failed rendering, whose size is 0 x 0.
        QCOMPARE(rendered.size(), png.size());
        const qsizetype apart = PixelsFarApart(png, rendered);
        const auto pixels = static_cast<double>(size.width()) * size.height();
        qInfo("%lld of %.0f pixels apart", static_cast<long long>(apart), pixels);
        // At 427 x 244 there are 104188 pixels and the limit is 1041.88, so 1041 differing pixels
        // pass and 1042 fail.
        QVERIFY2(static_cast<double>(apart) < kMostPixelsApart * pixels,
                 qPrintable(QString("%1 of %2 pixels apart").arg(apart).arg(pixels)));
    }
};

QTEST_MAIN(PlotSvgRenderTest)
#include "plot_svg_render_test.moc"
