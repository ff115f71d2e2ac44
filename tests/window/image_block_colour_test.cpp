// The Image Block window in colour: the choice said to every lesson of the
// whole picture, the block of the chosen channel at its table, the figures
// and the file of the whole colour pass, a picture file's own colours, and
// the grey lesson untouched by it all.
#include "block/block_lesson.h"
#include "block/colour_pass.h"
#include "block/colour_planes.h"
#include "block/colour_test_image.h"
#include "dct/jpeg_quality.h"
#include "export/file_read.h"
#include "form_fixture.h"
#include "magnified_squares.h"
#include "jpeg/jpeg_levels.h"
#include "lessons/image_block/colour_pass_runner.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/image_block/image_pass_runner.h"
#include "lessons/image_block/picture_view.h"
#include "lessons/lesson_list.h"
#include "lessons/lesson_start.h"
#include "picture/colour_picture.h"
#include "scratch_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <fstream>

using block::Channel;
using block::ChromaSampling;
using lessons::LessonState;
using lessons::image_block::ImageBlockWindow;
using lessons::image_block::MagnifierView;
using lessons::image_block::PictureView;

Q_DECLARE_METATYPE(block::ChromaSampling)
Q_DECLARE_METATYPE(block::Channel)

namespace {

ImageBlockWindow* OpenWithF4(TForm1& form)
{
    return OpenWithKey<ImageBlockWindow>(form, Qt::Key_F4, OpenedWhen::Exposed);
}

bool WaitForColourPass(const ImageBlockWindow& window)
{
    return QTest::qWaitFor([&] { return window.CurrentColourOutcome() != nullptr; }, 20000);
}

// A picture of odd sizes in strong colours, so every plane has a part block
// and 4:2:2 and 4:2:0 a part pair at its edges.
block::ColourImage OddColours()
{
    block::ColourImage picture = block::BlankColourImage(37, 21);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const std::size_t at = picture.IndexOf(x, y);
            picture.Pixels[at] = std::uint8_t(x * 7);
            picture.Pixels[at + 1] = std::uint8_t((x + y) % 3 == 0 ? 255 : 0);
            picture.Pixels[at + 2] = std::uint8_t(255 - y * 12);
        }
    return picture;
}

// Each pixel the mean of a factor x factor square, halves up, for a picture
// whose sides the factor divides.
QImage BoxMeans(const block::ColourImage& picture, int factor)
{
    QImage means(picture.Width / factor, picture.Height / factor, QImage::Format_RGB888);
    for (int y = 0; y < means.height(); ++y)
        for (int x = 0; x < means.width(); ++x) {
            int sums[3] = {};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    for (int c = 0; c < 3; ++c)
                        sums[c] += picture.Pixels[picture.IndexOf(x * factor + dx, y * factor + dy) + std::size_t(c)];
            const int cells = factor * factor;
            means.setPixel(x, y, qRgb((sums[0] + cells / 2) / cells, (sums[1] + cells / 2) / cells, (sums[2] + cells / 2) / cells));
        }
    return means;
}

} // namespace

class ImageBlockColourTest : public QObject {
    Q_OBJECT

private slots:
    // The choice is the lesson state's, said once with the colour pixels
    // once they are read; back in grey they are dropped and the grey
    // lesson is what it was.
    void theChoiceIsSharedAndGreyStaysAsItWas()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ImageBlockWindow* window = OpenWithF4(form);
        QVERIFY(window);
        window->ChooseBlock(9, 7);
        const block::BlockLesson grey = window->Lesson();
        std::vector<LessonState::Changes> said;
        connect(&form.State, &LessonState::Changed, this, [&](LessonState::Changes what) { said.push_back(what); });

        auto* choice = window->findChild<QComboBox*>("ColourChoice");
        QCOMPARE(choice->currentText(), QString("Grey"));
        choice->setCurrentIndex(3);
        emit choice->activated(3);
        QCOMPARE(form.State.Colour(), std::optional(ChromaSampling::HalfEachWay));
        QVERIFY(!said.empty() && said.front().testFlag(LessonState::Change::Colour));
        QVERIFY(WaitForColourPass(*window));
        const std::shared_ptr<const block::ColourImage> colour = form.State.Studied().colour;
        QVERIFY(colour);
        QCOMPARE(colour->Width, window->Picture().Width);
        QCOMPARE(window->findChild<QLabel*>("PlaneSizeCb")->text(), QString("Cb: 160 x 120"));
        // The built-in grey picture in colour: Cb and Cr hold nothing, Y is the picture.
        QCOMPARE(window->Lesson().Levels, block::StudyBlock(window->Picture(), 9, 7, block::ScaledColourTables(50).Luminance).Levels);

        said.clear();
        window->ChooseColour(std::nullopt);
        QCOMPARE(said.size(), std::size_t(1));
        QVERIFY(said.front().testFlag(LessonState::Change::Colour));
        QVERIFY(!form.State.Colour());
        QVERIFY(!form.State.Studied().colour);
        QCOMPARE(window->Lesson().Levels, grey.Levels);
        QCOMPARE(window->Lesson().Bits, grey.Bits);
        QVERIFY(!window->findChild<QWidget*>("PlanesPart")->isVisible());
        QVERIFY(!window->findChild<QWidget*>("ChannelChoice")->isVisible());
    }

    // On the colour strokes, each channel's block is the lesson's block of
    // that plane at its table; the figures and the saved file are the
    // colour pass's and its coefficient writer's, and every figure is read
    // aloud under its heading.
    void eachChannelStudiesItsPlaneAndTheFileIsTheLessons_data()
    {
        QTest::addColumn<ChromaSampling>("sampling");
        QTest::addColumn<Channel>("channel");
        QTest::newRow("4:2:0 Cb") << ChromaSampling::HalfEachWay << Channel::Cb;
        QTest::newRow("4:2:2 Cr") << ChromaSampling::HalfAcross << Channel::Cr;
        QTest::newRow("4:4:4 Y") << ChromaSampling::Full << Channel::Y;
    }

    void eachChannelStudiesItsPlaneAndTheFileIsTheLessons()
    {
        QFETCH(ChromaSampling, sampling);
        QFETCH(Channel, channel);
        ScratchDir scratch;
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        auto* pictures = window->findChild<QComboBox*>("TestImages");
        QCOMPARE(pictures->itemText(pictures->count() - 1), QString("colour strokes"));
        emit pictures->activated(pictures->count() - 1);
        window->SetQuality(30);
        window->ChooseColour(sampling);
        window->ChooseChannel(channel);
        window->ChooseBlock(5, 3);
        QVERIFY(WaitForColourPass(*window));

        const block::ColourImage strokes = ImageBlockWindow::ColourTestPicture();
        const block::ColourPlanes planes = block::MakePlanes(strokes, sampling);
        const block::ColourTables tables = block::ScaledColourTables(30);
        const block::SharedPixels shared = channel == Channel::Y ? block::SharedPixels{} : block::SharedBy(sampling);
        const block::BlockLesson expected =
            block::StudyColourBlock(planes, channel, 5 / shared.Across, 3 / shared.Down, tables);
        QCOMPARE(window->Lesson().Levels, expected.Levels);
        QCOMPARE(window->Lesson().Bits, expected.Bits);
        const auto* steps = window->findChild<QTableWidget*>("StepTable");
        QCOMPARE(steps->item(0, 0)->text(), QString::number(block::StepsOf(tables, channel)[0]));
        // A typed step is refused: both tables are the quality's.
        steps->item(0, 0)->setText("1");
        QCOMPARE(steps->item(0, 0)->text(), QString::number(block::StepsOf(tables, channel)[0]));

        const std::optional<block::ColourResult> pass = block::CompressColour(strokes, planes, tables);
        QVERIFY(pass);
        const block::ColourResult& shown = window->CurrentColourOutcome()->Result;
        QCOMPARE(shown.Bits, pass->Bits);
        QCOMPARE(shown.Psnr, pass->Psnr);
        QCOMPARE(shown.PsnrY, pass->PsnrY);
        const QString figures = window->findChild<QLabel*>("PictureFigures")->accessibleName();
        QVERIFY2(figures.startsWith("Picture figures: colour strokes: 320 x 240 pixels, "), qPrintable(figures));
        QVERIFY2(figures.contains(QString("Scan: %1 bits").arg(pass->ScanBits())), qPrintable(figures));
        const QString zigzag = window->findChild<QLabel*>("ZigZag")->accessibleName();
        QVERIFY2(zigzag.startsWith(QString("Zig-zag order: %1 block").arg(block::ChannelName(channel).data())),
                 qPrintable(zigzag));

        const std::string path = (scratch.path() / "strokes.jpg").string();
        window->SaveJpeg(path);
        const jpeg::JpegBytes lesson = jpeg::EncodeColourLesson(strokes, sampling, tables);
        QCOMPARE(files::ReadFileBytes(path), std::string(lesson.begin(), lesson.end()));
    }

    // As in grey, a colour pass the slider has moved past is not thrown
    // away once more than half done: its picture and figures are shown
    // under its own quality, never as the slider's, and the slider's own
    // follows it.
    void passesTheSliderMovedPastAreShownUnderTheirOwnQuality()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        const block::ColourImage picture = block::MakeColourTestImage(1024, 768);
        window->ShowPicture(block::GreyOfColour(picture), "wash", [picture] { return picture; });
        window->ChooseColour(ChromaSampling::HalfEachWay);
        QVERIFY(WaitForColourPass(*window));
        auto* figures = window->findChild<QLabel*>("PictureFigures");
        auto* runner = window->findChild<lessons::image_block::ColourPassRunner*>();
        QVERIFY(runner);
        QStringList mislabelled;
        QList<int> earlier;
        QObject::connect(runner, &lessons::image_block::ColourPassRunner::Finished, window,
                         [&](std::shared_ptr<const lessons::image_block::ColourOutcome> outcome) {
                             const QString text = figures->text();
                             const bool current = outcome->Quality == window->CurrentQuality();
                             const bool named = text.contains(QString("Quality %1: PSNR").arg(outcome->Quality));
                             const QString bits = QString("Scan: %1 bits").arg(outcome->Result.ScanBits());
                             if (!text.contains(bits) || named == current || (current && text.contains("Quality")))
                                 mislabelled << text;
                             if (!current)
                                 earlier << outcome->Quality;
                         });
        // Quality 30 comes while the pass of 20 is past half its rows.
        bool moved = false;
        QObject::connect(runner, &lessons::image_block::ColourPassRunner::Progress, window, [&](int done, int total) {
            if (!moved && window->CurrentQuality() == 20 && 2 * done >= total) {
                moved = true;
                window->SetQuality(30);
            }
        });
        window->SetQuality(20);
        QVERIFY(QTest::qWaitFor([&] { return window->CurrentColourOutcome() && window->CurrentColourOutcome()->Quality == 30; },
                                20000));
        QCOMPARE(earlier, QList<int>{20});
        QVERIFY2(mislabelled.isEmpty(), qPrintable(mislabelled.join("\n---\n")));
        QVERIFY(!figures->text().contains("Quality"));

        // Qualities that come faster than passes end keep one pass running
        // and only the last one waiting: the last is the one shown.
        for (int quality = 40; quality <= 90; quality += 10)
            window->SetQuality(quality);
        QVERIFY(QTest::qWaitFor([&] { return window->CurrentColourOutcome() && window->CurrentColourOutcome()->Quality == 90; },
                                20000));
        QVERIFY2(mislabelled.isEmpty(), qPrintable(mislabelled.join("\n---\n")));
        QCOMPARE(window->CurrentColourOutcome()->Result.ScanBits(),
                 block::CompressColour(picture, block::MakePlanes(picture, ChromaSampling::HalfEachWay),
                                       block::ScaledColourTables(90))
                     ->ScanBits());
    }

    // Colour chosen while the grey pass of a picture is under way gives that
    // pass up, and grey chosen during a colour pass gives the colour one up:
    // nothing of the pass given up arrives, neither its progress nor its
    // picture, and the window keeps only the new lesson's outcome.
    void choosingTheOtherLessonGivesUpThePassUnderWay()
    {
        using lessons::image_block::ColourOutcome;
        using lessons::image_block::ColourPassRunner;
        using lessons::image_block::ImagePassRunner;
        using lessons::image_block::PassOutcome;
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        auto* grey = window->findChild<ImagePassRunner*>();
        auto* colour = window->findChild<ColourPassRunner*>();
        QVERIFY(grey && colour);
        const block::ColourImage picture = block::MakeColourTestImage(1024, 768);
        window->ShowPicture(block::GreyOfColour(picture), "wash", [picture] { return picture; });

        bool greyGivenUp = false;
        int greyLate = 0;
        const auto greyProgress = connect(grey, &ImagePassRunner::Progress, window, [&](int, int) {
            if (greyGivenUp) {
                ++greyLate;
                return;
            }
            greyGivenUp = true;
            window->ChooseColour(ChromaSampling::HalfEachWay);
        });
        const auto greyFinished = connect(grey, &ImagePassRunner::Finished, window, [&](std::shared_ptr<const PassOutcome>) {
            if (greyGivenUp)
                ++greyLate;
        });
        QVERIFY(QTest::qWaitFor([&] { return greyGivenUp; }, 20000));
        QVERIFY(WaitForColourPass(*window));
        QCOMPARE(greyLate, 0);
        QVERIFY(!window->CurrentOutcome());
        disconnect(greyProgress);
        disconnect(greyFinished);

        bool colourGivenUp = false;
        int colourLate = 0;
        connect(colour, &ColourPassRunner::Progress, window, [&](int, int) {
            if (colourGivenUp) {
                ++colourLate;
                return;
            }
            colourGivenUp = true;
            window->ChooseColour(std::nullopt);
        });
        connect(colour, &ColourPassRunner::Finished, window, [&](std::shared_ptr<const ColourOutcome>) {
            if (colourGivenUp)
                ++colourLate;
        });
        window->SetQuality(70);
        QVERIFY(QTest::qWaitFor([&] { return colourGivenUp; }, 20000));
        QVERIFY(QTest::qWaitFor([&] { return window->CurrentOutcome() != nullptr; }, 20000));
        QCOMPARE(colourLate, 0);
        QVERIFY(!window->CurrentColourOutcome());
        QCOMPARE(window->CurrentOutcome()->Steps, dct::ScaledLuminanceTable(70));
    }

    // A picture file shows in grey as its luma; in colour its own colours
    // are read, and the command line's --colour and --channel open it so.
    void aFilesColoursAreReadWhenChosen()
    {
        ScratchDir scratch;
        const block::ColourImage odd = OddColours();
        const std::string path = (scratch.path() / "odd.png").string();
        std::ofstream(path, std::ios::binary) << picture::ColourPngBytes(odd);
        FormFixture fixture;
        TForm1& form = fixture.form();
        lessons::OpenImageBlock(*form.Lessons, block::GreyOfColour(odd), "odd.png", path,
                                {1, 1, 50, ChromaSampling::HalfAcross, Channel::Cb});
        auto* window = static_cast<ImageBlockWindow*>(&form.Lessons->Window(Qt::Key_F4));
        QCOMPARE(window->Colour(), std::optional(ChromaSampling::HalfAcross));
        QCOMPARE(window->ChosenChannel(), Channel::Cb);
        // Cb block 1, 1 holds the pixels of Y blocks 2 and 3 of row 1.
        QCOMPARE(window->ChosenCol(), 2);
        QCOMPARE(window->ChannelCol(), 1);
        QVERIFY(WaitForColourPass(*window));
        QCOMPARE(form.State.Studied().colour->Pixels, odd.Pixels);
        // 37 pixels across share 19 Cb samples, the last one its own.
        QCOMPARE(window->findChild<QLabel*>("PlaneSizeCb")->text(), QString("Cb: 19 x 21"));
        const block::ColourPlanes planes = block::MakePlanes(odd, ChromaSampling::HalfAcross);
        QCOMPARE(window->Lesson().Levels,
                 block::StudyColourBlock(planes, Channel::Cb, 1, 1, block::ScaledColourTables(50)).Levels);
    }

    // In colour the magnifier shows the picture's own colours and the ones
    // the whole pass rebuilds, once, four or eight times, and the studied
    // channel's plane as rebuilt, each sample over the pixels sharing it;
    // the window's colour beyond the picture. Each view says what it shows
    // and where; back in grey, ×1 is gone and grey's three views return.
    void theMagnifierShowsTheColoursADecoderGivesBack()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        auto* pictures = window->findChild<QComboBox*>("TestImages");
        emit pictures->activated(pictures->count() - 1);
        QVERIFY(!PartOf<QRadioButton>(*window, "MagnifyOne")->isVisibleTo(window));
        window->SetQuality(10);
        window->ChooseColour(ChromaSampling::HalfEachWay);
        window->ChooseChannel(Channel::Cr);
        QVERIFY(WaitForColourPass(*window));
        QVERIFY(PartOf<QRadioButton>(*window, "MagnifyOne")->isVisibleTo(window));
        PartOf<QCheckBox>(*window, "MagnifierGrid")->setChecked(false);

        const block::ColourImage strokes = ImageBlockWindow::ColourTestPicture();
        const block::ColourPlanes planes = block::MakePlanes(strokes, ChromaSampling::HalfEachWay);
        const std::optional<block::ColourResult> pass =
            block::CompressColour(strokes, planes, block::ScaledColourTables(10));
        QVERIFY(pass);
        const block::ColourPlane& cr = pass->RebuiltPlanes.Of(Channel::Cr);
        const auto packed = [](const block::ColourImage& picture, int x, int y) {
            const std::size_t at = picture.IndexOf(x, y);
            return picture.Pixels[at] << 16 | picture.Pixels[at + 1] << 8 | picture.Pixels[at + 2];
        };
        bool bleeds = false;
        for (const auto& [zoomChoice, zoom] : {std::pair{"MagnifyOne", 1}, {"MagnifyFour", 4}, {"MagnifyEight", 8}})
            for (const QPoint block : {QPoint(0, 0), QPoint(21, 14), QPoint(39, 29)}) {
                PartOf<QRadioButton>(*window, zoomChoice)->click();
                window->ChooseBlock(block.x(), block.y());
                const int side = 104 / zoom;
                const int left = block.x() * 8 - (side - 8) / 2;
                const int top = block.y() * 8 - (side - 8) / 2;
                std::vector<int> original(std::size_t(side * side), -1);
                std::vector<int> rebuilt = original;
                std::vector<int> plane = original;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x) {
                        const int px = left + x;
                        const int py = top + y;
                        if (px < 0 || py < 0 || px >= strokes.Width || py >= strokes.Height)
                            continue;
                        const auto at = std::size_t(y * side + x);
                        original[at] = packed(strokes, px, py);
                        rebuilt[at] = packed(pass->Rebuilt, px, py);
                        plane[at] = cr.Padded.At(px / 2, py / 2);
                        bleeds = bleeds || std::abs((original[at] >> 16) - (rebuilt[at] >> 16)) > 60;
                    }
                QString wrong;
                QVERIFY2(ShowsSquares(*PartOf<MagnifierView>(*window, "MagnifiedOriginal"), original, side, zoom, wrong),
                         qPrintable(wrong));
                QVERIFY2(ShowsSquares(*PartOf<MagnifierView>(*window, "MagnifiedRebuilt"), rebuilt, side, zoom, wrong),
                         qPrintable(wrong));
                QVERIFY2(ShowsSquares(*PartOf<MagnifierView>(*window, "MagnifiedDifference"), GreysAsColours(plane), side,
                                      zoom, wrong),
                         qPrintable(wrong));
            }
        // Red strokes on blue at quality 10: somewhere a pixel's red moves by
        // more than a quarter of its range.
        QVERIFY(bleeds);
        // The pictures beside each other are the pass's pixels reduced as
        // the grey ones are, each pixel the mean of its square, then scaled
        // to the view: nothing else smooths the bleeding away.
        for (const auto& [name, full] : {std::pair{"Original", &strokes}, {"Compressed", &pass->Rebuilt}}) {
            const QImage shown = PartOf<PictureView>(*window, name)->ShownPicture();
            QVERIFY2(shown.width() >= 100, name);
            const int factor = lessons::image_block::ReductionFactor(QSize(full->Width, full->Height), shown.size());
            const QImage expected = lessons::image_block::ScaledPicture(BoxMeans(*full, factor), shown.size());
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        }
        const QString where = "eight times, pixels 310 to 319 across and 230 to 239 down, around block 39, 29";
        QCOMPARE(PartOf<MagnifierView>(*window, "MagnifiedOriginal")->accessibleName(),
                 "Original in colour, magnified: " + where);
        QCOMPARE(PartOf<MagnifierView>(*window, "MagnifiedRebuilt")->accessibleName(),
                 "Rebuilt in colour, magnified: " + where);
        QCOMPARE(PartOf<MagnifierView>(*window, "MagnifiedDifference")->accessibleName(),
                 "Cr rebuilt, magnified: " + where + "; its block 19, 14 outlined");

        // Grey has no ×1: its nearest, ×4, takes its place.
        PartOf<QRadioButton>(*window, "MagnifyOne")->click();
        window->ChooseColour(std::nullopt);
        QVERIFY(!PartOf<QRadioButton>(*window, "MagnifyOne")->isVisibleTo(window));
        QVERIFY(PartOf<QRadioButton>(*window, "MagnifyFour")->isChecked());
        QCOMPARE(PartOf<MagnifierView>(*window, "MagnifiedDifference")->accessibleName(), QString("Difference, magnified"));
        QCOMPARE(PartOf<MagnifierView>(*window, "MagnifiedDifference")->width(), 96);
    }
};

QTEST_MAIN(ImageBlockColourTest)
#include "image_block_colour_test.moc"
