// The Image Block window as a user drives it: F4 opens one, a click or the
// arrow keys choose a block, the quality and the table change its levels,
// a row goes to the main window as samples, and files that cannot be read
// leave everything as it was.
#include "block/block_grid.h"
#include "block/block_lesson.h"
#include "block/busiest_block.h"
#include "block/test_images.h"
#include "export/file_read.h"
#include "form_fixture.h"
#include "magnified_squares.h"
#include "jpeg/jpeg_decode.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_lesson.h"
#include "picture/grey_picture.h"
#include "platform/edit.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/image_block/image_pass_runner.h"
#include "lessons/image_block/magnifier_view.h"
#include "lessons/image_block/picture_view.h"
#include "form/plot_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QBuffer>
#include <QImageReader>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QProgressBar>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>

using lessons::image_block::FittedPicture;
using lessons::image_block::MagnifierView;
using lessons::image_block::ImageBlockWindow;
using lessons::image_block::ImagePassRunner;
using lessons::image_block::PassOutcome;
using lessons::image_block::PictureView;

namespace {

ImageBlockWindow* OpenWithF4(TForm1& form)
{
    return OpenWithKey<ImageBlockWindow>(form, Qt::Key_F4, OpenedWhen::Exposed);
}

// Where block (col, row) of the picture is drawn in the view.
QPoint BlockCentre(const PictureView& view, const block::GreyImage& picture, int col, int row)
{
    const QSize fitted = view.FittedSize();
    const QPoint origin((view.width() - fitted.width()) / 2, (view.height() - fitted.height()) / 2);
    return origin + QPoint(int((col * 8 + 4) * double(fitted.width()) / picture.Width),
                           int((row * 8 + 4) * double(fitted.height()) / picture.Height));
}

QString Cell(const QTableWidget& table, int v, int u)
{
    return table.item(v, u)->text();
}

// The table shows the block lesson's levels of this block at these steps.
bool ShowsLevels(const ImageBlockWindow& window, const block::StepTable& steps)
{
    const block::BlockLesson expected = block::StudyBlock(window.Picture(), window.ChosenCol(), window.ChosenRow(), steps);
    if (window.Lesson().Levels != expected.Levels)
        return false;
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u)
            if (Cell(*PartOf<QTableWidget>(window, "LevelTable"), v, u) != QString::number(expected.Levels[block::CellIndex(v, u)]))
                return false;
    return true;
}

bool WaitForPass(ImageBlockWindow& window)
{
    return QTest::qWaitFor([&] { return window.CurrentOutcome() != nullptr; }, 20000);
}

block::GreyImage Stripes(int width, int height);

// The window on a picture whose pass lasts long enough for the slider to
// move on during it, its first pass done.
ImageBlockWindow* OnStripes(FormFixture& fixture)
{
    ImageBlockWindow* window = OpenWithF4(fixture.form());
    if (window == nullptr)
        return nullptr;
    window->ShowPicture(Stripes(1024, 768), "stripes");
    return WaitForPass(*window) ? window : nullptr;
}

// move, once, as soon as the pass of quality from is past half its rows.
void MoveOnPastHalf(ImageBlockWindow& window, int from, std::function<void()> move)
{
    auto moved = std::make_shared<bool>(false);
    QObject::connect(window.findChild<ImagePassRunner*>(), &ImagePassRunner::Progress, &window,
                     [&window, from, move = std::move(move), moved](int done, int total) {
                         if (!*moved && window.Steps() == dct::ScaledLuminanceTable(from) && 2 * done >= total) {
                             *moved = true;
                             move();
                         }
                     });
}

std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void WritePicture(const std::string& path, const block::GreyImage& picture)
{
    std::ofstream(path, std::ios::binary) << picture::GreyPngBytes(picture);
}

block::GreyImage Stripes(int width, int height)
{
    block::GreyImage picture = block::BlankImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Pixels[std::size_t(y * width + x)] = std::uint8_t((x * 37 + y * 11) % 256);
    return picture;
}

// Grain over shading, so that DC levels swing from block to block, either sign.
block::GreyImage Grainy(int width, int height)
{
    block::GreyImage picture = block::BlankImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Pixels[std::size_t(y * width + x)] = std::uint8_t((x / 8 * 97 + y / 8 * 61 + (x * y) % 23) % 256);
    return picture;
}

void Drop(QWidget& target, const QByteArray& uriList)
{
    QMimeData data;
    data.setData("text/uri-list", uriList);
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
}

} // namespace

class ImageBlockWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f4OpensOneNonModalWindow()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ImageBlockWindow* window = OpenWithF4(form);
        QVERIFY(window);
        QVERIFY(window->windowTitle().startsWith("Image Block"));
        QVERIFY(!window->isModal());
        // The grey pictures and the colour strokes.
        QCOMPARE(PartOf<QComboBox>(*window, "TestImages")->count(), 5);
        QVERIFY(window->Picture().Width > 0);

        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(OpenWithF4(form), window);
        // The plot's menu names it and opens the same one.
        const QList<QAction*> actions = form.PlotMenu->actions();
        const auto entry = std::find_if(actions.begin(), actions.end(),
                                        [](QAction* action) { return MenuText(*action) == "&Image Block…\tF4"; });
        QVERIFY(entry != actions.end());
        window->close();
        (*entry)->trigger();
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(form.findChildren<ImageBlockWindow*>().size(), 1);
    }

    void clickAndArrowsChooseTheBlock()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        const block::GreyImage& picture = window->Picture();
        QTest::mouseClick(PartOf<PictureView>(*window, "Original"), Qt::LeftButton, {}, BlockCentre(*PartOf<PictureView>(*window, "Original"), picture, 5, 3));
        QCOMPARE(window->ChosenCol(), 5);
        QCOMPARE(window->ChosenRow(), 3);
        const block::PixelBlock block = block::BlockAt(picture, 5, 3);
        QCOMPARE(Cell(*PartOf<QTableWidget>(*window, "SampleTable"), 0, 0), QString::number(block[0]));
        QCOMPARE(Cell(*PartOf<QTableWidget>(*window, "SampleTable"), 7, 6), QString::number(block[block::CellIndex(7, 6)]));

        QVERIFY(PartOf<PictureView>(*window, "Original")->hasFocus());
        QTest::keyClick(PartOf<PictureView>(*window, "Original"), Qt::Key_Right);
        QTest::keyClick(PartOf<PictureView>(*window, "Original"), Qt::Key_Right);
        QTest::keyClick(PartOf<PictureView>(*window, "Original"), Qt::Key_Up);
        QCOMPARE(window->ChosenCol(), 7);
        QCOMPARE(window->ChosenRow(), 2);
        QCOMPARE(window->Lesson().Samples, block::BlockAt(picture, 7, 2));
        // The grid's edges hold the block where it is.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(PartOf<PictureView>(*window, "Original"), Qt::Key_Up);
        QCOMPARE(window->ChosenRow(), 0);
        window->ChooseBlock(block::BlocksAcross(picture) - 1, block::BlocksDown(picture) - 1);
        QTest::keyClick(PartOf<PictureView>(*window, "Original"), Qt::Key_Right);
        QTest::keyClick(PartOf<PictureView>(*window, "Original"), Qt::Key_Down);
        QCOMPARE(window->ChosenCol(), block::BlocksAcross(picture) - 1);
        QCOMPARE(window->ChosenRow(), block::BlocksDown(picture) - 1);
        // Outside the picture there is no block to choose.
        QCOMPARE(PartOf<PictureView>(*window, "Original")->BlockAt(QPoint(-1, 5)), QPoint(-1, -1));
        QCOMPARE(PartOf<PictureView>(*window, "Original")->BlockAt(QPoint(5, PartOf<PictureView>(*window, "Original")->height())), QPoint(-1, -1));
    }

    void qualityAndStepsChangeTheLevels()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        // Texture has detail in every block, so every quality shows.
        PartOf<QComboBox>(*window, "TestImages")->setCurrentIndex(2);
        emit PartOf<QComboBox>(*window, "TestImages")->activated(2);
        window->ChooseBlock(4, 4);
        QVERIFY(ShowsLevels(*window, dct::ScaledLuminanceTable(50)));
        const block::LevelGrid atFifty = window->Lesson().Levels;

        PartOf<QSlider>(*window, "Quality")->setFocus();
        QTest::keyClick(PartOf<QSlider>(*window, "Quality"), Qt::Key_End);
        QCOMPARE(PartOf<QSlider>(*window, "Quality")->value(), 100);
        QVERIFY(ShowsLevels(*window, dct::ScaledLuminanceTable(100)));
        PartOf<QSlider>(*window, "Quality")->setValue(5);
        QCOMPARE(PartOf<QLabel>(*window, "QualityValue")->text(), QString("5"));
        QVERIFY(ShowsLevels(*window, dct::ScaledLuminanceTable(5)));
        QVERIFY(window->Lesson().Levels != atFifty);
        QCOMPARE(window->Steps(), dct::ScaledLuminanceTable(5));

        // A step typed into its cell; one outside 1..255 is put back.
        PartOf<QTableWidget>(*window, "StepTable")->item(0, 1)->setText("1");
        block::StepTable steps = dct::ScaledLuminanceTable(5);
        steps[1] = 1;
        QCOMPARE(window->Steps(), steps);
        QVERIFY(ShowsLevels(*window, steps));
        for (const char* bad : {"0", "256", "x", ""}) {
            PartOf<QTableWidget>(*window, "StepTable")->item(0, 1)->setText(bad);
            QCOMPARE(Cell(*PartOf<QTableWidget>(*window, "StepTable"), 0, 1), QString("1"));
        }
        QCOMPARE(window->Steps(), steps);

        // The whole picture follows the table shown: the size of the file
        // Save JPEG… writes, and libjpeg's own beside it once that has come,
        // its line saying it is being worked out until then.
        QStringList early;
        QObject::connect(window, &ImageBlockWindow::PassFinished, window, [&] {
            if (!window->CurrentOutcome() || !window->CurrentLibjpegBytes())
                early << "finished before every figure came";
        });
        const auto libjpegLine = [&] {
            const QString text = PartOf<QLabel>(*window, "PictureFigures")->text();
            return text.mid(text.indexOf("libjpeg's own DCT: "));
        };
        QObject::connect(window->findChild<ImagePassRunner*>(), &ImagePassRunner::Finished, window, [&] {
            const std::optional<std::size_t> libjpeg = window->CurrentLibjpegBytes();
            const QString expected = libjpeg ? QString("libjpeg's own DCT: %1 bytes").arg(*libjpeg)
                                             : QString("libjpeg's own DCT: being worked out…");
            if (window->CurrentOutcome() && libjpegLine() != expected)
                early << libjpegLine();
        });
        QVERIFY(QTest::qWaitFor([&] { return window->CurrentOutcome() && window->CurrentLibjpegBytes(); }, 20000));
        const PassOutcome& outcome = *window->CurrentOutcome();
        QCOMPARE(outcome.Steps, steps);
        QCOMPARE(outcome.FileBytes, jpeg::EncodeLesson(window->Picture(), steps).size());
        QCOMPARE(window->CurrentLibjpegBytes(), jpeg::EncodeBaseline(window->Picture(), steps).size());
        QVERIFY(PartOf<QLabel>(*window, "PictureFigures")->text().contains(QString("JPEG file: %1 bytes").arg(*outcome.FileBytes)));
        QCOMPARE(libjpegLine(), QString("libjpeg's own DCT: %1 bytes").arg(*window->CurrentLibjpegBytes()));
        QVERIFY2(early.isEmpty(), qPrintable(early.join("\n")));
        QVERIFY(PartOf<QProgressBar>(*window, "Progress")->isHidden());
    }

    // A pass the slider has moved past is not thrown away once more than half
    // done: it is shown under its own quality, never as the slider's, while
    // the slider's own follows. A drag by the mouse ends on the figures of
    // the quality it stops on.
    void passesTheSliderMovedPastAreShownUnderTheirOwnQuality()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OnStripes(fixture);
        QVERIFY(window);
        auto* slider = PartOf<QSlider>(*window, "Quality");
        auto* figures = PartOf<QLabel>(*window, "PictureFigures");
        auto* runner = window->findChild<ImagePassRunner*>();
        QVERIFY(runner);
        // Each pass as the window shows it, which hears of it first.
        QStringList mislabelled;
        QList<int> earlier;
        QObject::connect(runner, &ImagePassRunner::Finished, window, [&](std::shared_ptr<const PassOutcome> outcome) {
            const QString text = figures->text();
            const bool current = outcome->Steps == window->Steps();
            const QString levels = QString(", %1 non-zero").arg(outcome->Result.NonZeroLevels);
            const bool named = text.contains(QString("Quality %1: PSNR").arg(outcome->Quality));
            if (!text.contains(levels) || !text.contains(QString("%1 bytes").arg(*outcome->FileBytes)) ||
                named == current || (current && text.contains("Quality")))
                mislabelled << text;
            if (!current)
                earlier << outcome->Quality;
        });
        // Quality 30 comes while the pass of 20 is past half its rows.
        MoveOnPastHalf(*window, 20, [&] { window->SetQuality(30); });
        window->SetQuality(20);
        QVERIFY(QTest::qWaitFor([&] { return window->CurrentOutcome() && window->CurrentOutcome()->Quality == 30; }, 20000));
        QCOMPARE(earlier, QList<int>{20});
        QVERIFY2(mislabelled.isEmpty(), qPrintable(mislabelled.join("\n---\n")));

        // The knob pressed where it is drawn, then dragged right by steps
        // with no wait between them.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.state |= QStyle::State_Horizontal;
        const QPoint knob =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
        QTest::mousePress(slider, Qt::LeftButton, {}, knob);
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(slider, knob + QPoint(step * (slider->width() - knob.x()) / 16, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, knob + QPoint(12 * (slider->width() - knob.x()) / 16, 0));
        const int stoppedOn = slider->value();
        QVERIFY(stoppedOn > 40);
        QVERIFY(QTest::qWaitFor([&] { return window->CurrentOutcome() != nullptr; }, 20000));
        QCOMPARE(window->CurrentOutcome()->Quality, stoppedOn);
        QCOMPARE(window->CurrentOutcome()->Steps, dct::ScaledLuminanceTable(stoppedOn));
        QVERIFY2(mislabelled.isEmpty(), qPrintable(mislabelled.join("\n---\n")));
        QVERIFY(!figures->text().contains("Quality"));
        QVERIFY(PartOf<QProgressBar>(*window, "Progress")->isHidden());
    }

    // Let go, the slider has stopped for certain: its quality starts at once
    // in place of the pass running, even one past half its rows, which is
    // then never shown.
    void lettingTheSliderGoStartsItsQualityAtOnce()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OnStripes(fixture);
        QVERIFY(window);
        QList<int> shown;
        QObject::connect(window->findChild<ImagePassRunner*>(), &ImagePassRunner::Finished, window,
                         [&](std::shared_ptr<const PassOutcome> outcome) { shown << outcome->Quality; });
        MoveOnPastHalf(*window, 20, [&] {
            window->SetQuality(30);
            emit PartOf<QSlider>(*window, "Quality")->sliderReleased();
        });
        window->SetQuality(20);
        QVERIFY(QTest::qWaitFor([&] { return window->CurrentOutcome() && window->CurrentOutcome()->Quality == 30; }, 20000));
        QCOMPARE(shown, QList<int>{30});
    }

    void onlyTheLastQualitysPassReportsFinished()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        window->ShowPicture(Stripes(1024, 768), "stripes");
        QSignalSpy finished(window, &ImageBlockWindow::PassFinished);
        for (int quality = 10; quality <= 90; quality += 10)
            window->SetQuality(quality);
        QVERIFY(WaitForPass(*window));
        QCOMPARE(window->CurrentOutcome()->Steps, dct::ScaledLuminanceTable(90));
        // Only the pass for the table shown reports; the others were dropped
        // or shown as earlier ones.
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        const auto result = block::CompressImage(window->Picture(), dct::ScaledLuminanceTable(90));
        QCOMPARE(window->CurrentOutcome()->Result.Psnr, result->Psnr);
        QCOMPARE(window->CurrentOutcome()->Result.Rebuilt.Pixels, result->Rebuilt.Pixels);
    }

    void useRowReachesTheMainWindow()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ImageBlockWindow* window = OpenWithF4(form);
        QVERIFY(window);
        window->ChooseBlock(20, 15);
        PartOf<QSpinBox>(*window, "RowChoice")->setValue(3);
        QTest::mouseClick(PartOf<QPushButton>(*window, "UseRowButton"), Qt::LeftButton);
        const block::PixelBlock block = window->Lesson().Samples;
        const auto fields = form.SampleFields();
        for (int x = 0; x < 8; ++x) {
            const int value = block[block::CellIndex(3, x)];
            QCOMPARE(fields[std::size_t(x)]->text(), QString::number(value));
            QCOMPARE(form.State.Model().Samples[std::size_t(x)], double(value));
        }
    }

    void filesOpenAndBadOnesKeepWhatWasShown()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        const std::string good = Bytes(fixture.WorkFile("stripes\xff.png"));
        WritePicture(good, Stripes(40, 24));
        QString asked;
        QString answer = QFile::decodeName(QByteArray::fromStdString(good));
        window->AskImageName = [&](QWidget*, const QString& folder) {
            asked = folder;
            return answer;
        };
        // Read on a worker: the window answers, busy, with the earlier picture
        // on show until the new one is ready.
        QSignalSpy opened(window, &ImageBlockWindow::FileOpened);
        const int earlierWidth = window->Picture().Width;
        QTest::mouseClick(PartOf<QPushButton>(*window, "OpenButton"), Qt::LeftButton);
        QCOMPARE(window->Picture().Width, earlierWidth);
        QVERIFY(PartOf<QProgressBar>(*window, "Progress")->isVisible());
        QVERIFY(opened.wait());
        QCOMPARE(window->Picture().Pixels, Stripes(40, 24).Pixels);
        window->ChooseBlock(2, 1);

        // Missing, not a picture, a folder: an error box names it, nothing changes.
        const std::string text = Bytes(fixture.WorkFile("text.png"));
        std::ofstream(text) << "no picture";
        const struct {
            QString name;
            QString reason;
        } bad[] = {{fixture.WorkFile("missing.png"), "No such file or directory"},
                   {fixture.WorkFile("text.png"), "not an image Qt can read"},
                   {fixture.WorkFile(""), "Is a directory"}};
        for (const auto& c : bad) {
            answer = c.name;
            const QString message = NextModalBoxText([&] { QTest::mouseClick(PartOf<QPushButton>(*window, "OpenButton"), Qt::LeftButton); });
            QVERIFY2(message.startsWith("Could not read ") && message.endsWith(": " + c.reason), qPrintable(message));
            QCOMPARE(window->Picture().Pixels, Stripes(40, 24).Pixels);
            QCOMPARE(window->ChosenCol(), 2);
            QCOMPARE(window->ChosenRow(), 1);
        }
        // The dialog starts where the last picture came from.
        QCOMPARE(asked, QFileInfo(fixture.WorkFile("text.png")).absolutePath());

        // A dropped file is named by its percent-encoded bytes.
        const std::string dropped = Bytes(fixture.WorkFile("dropped\xfe.png"));
        WritePicture(dropped, Stripes(16, 16));
        Drop(*window, "file://" + QByteArray::fromStdString(dropped).toPercentEncoding("/") + "\r\n");
        QVERIFY(opened.wait());
        QCOMPARE(window->Picture().Width, 16);
        const QString message = NextModalBoxText([&] { Drop(*window, "file:///nowhere/at-all.png\r\n"); });
        QCOMPARE(message, QString("Could not read /nowhere/at-all.png: No such file or directory"));
        QCOMPARE(window->Picture().Width, 16);
    }

    // A pass that fails says why in place of the figures, the bar goes, and
    // the rebuilt picture on show stays until a pass replaces it.
    void aFailedPassSaysWhyAndKeepsTheEarlierPicture()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        QVERIFY(WaitForPass(*window));
        const QImage before = PartOf<PictureView>(*window, "Compressed")->grab().toImage();
        auto* runner = window->findChild<ImagePassRunner*>();
        QVERIFY(runner);
        window->SetQuality(20);
        QVERIFY(PartOf<QProgressBar>(*window, "Progress")->isVisible());
        emit runner->Failed("the reason itself");
        QVERIFY(PartOf<QProgressBar>(*window, "Progress")->isHidden());
        QVERIFY2(PartOf<QLabel>(*window, "PictureFigures")->text().contains("could not be worked out:\nthe reason itself"),
                 qPrintable(PartOf<QLabel>(*window, "PictureFigures")->text()));
        QCOMPARE(PartOf<QLabel>(*window, "PictureFigures")->text().count('\n'), 3);
        QCOMPARE(PartOf<PictureView>(*window, "Compressed")->grab().toImage(), before);
        QVERIFY(WaitForPass(*window));
        QVERIFY(!PartOf<QLabel>(*window, "PictureFigures")->text().contains("could not"));
        QVERIFY(PartOf<PictureView>(*window, "Compressed")->grab().toImage() != before);
    }

    // Every failure on the worker reaches the window as a reason, and only the
    // latest start's.
    void theRunnerReportsWhatTheWorkerThrew()
    {
        ImagePassRunner runner;
        QSignalSpy failed(&runner, &ImagePassRunner::Failed);
        QSignalSpy finished(&runner, &ImagePassRunner::Finished);
        auto broken = std::make_shared<block::GreyImage>();
        broken->Width = 16;
        broken->Height = 16; // and no pixels
        runner.Start(broken, dct::ScaledLuminanceTable(50), QSize(32, 32));
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!failed.at(0).at(0).toString().isEmpty());
        QCOMPARE(finished.count(), 0);
        QVERIFY(!runner.Running());

        runner.Start(broken, dct::ScaledLuminanceTable(50), QSize(32, 32));
        runner.Start(std::make_shared<block::GreyImage>(Stripes(16, 16)), dct::ScaledLuminanceTable(50), QSize(32, 32));
        QVERIFY(finished.wait(20000));
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);
    }

    // More than a JPEG file holds: the rebuilt picture and its figures come,
    // a note stands in place of the file's size, and Save JPEG says why.
    void aPictureTooLargeForJpegStillGetsItsFigures()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        window->ShowPicture(Stripes(70000, 8), "wide");
        QVERIFY(WaitForPass(*window));
        const PassOutcome& outcome = *window->CurrentOutcome();
        QVERIFY(!outcome.FileBytes);
        QCOMPARE(outcome.Result.Rebuilt.Width, 70000);
        QVERIFY(PartOf<QProgressBar>(*window, "Progress")->isHidden());
        const QString figures = PartOf<QLabel>(*window, "PictureFigures")->text();
        QVERIFY2(figures.contains("PSNR ") && figures.contains("No JPEG file") && figures.contains("65500"),
                 qPrintable(figures));
        const QString path = fixture.WorkFile("wide.jpg");
        window->AskJpegName = [&](QWidget*, const QString&) { return path; };
        const QString message = NextModalBoxText([&] { QTest::mouseClick(PartOf<QPushButton>(*window, "SaveButton"), Qt::LeftButton); });
        QVERIFY2(message.startsWith("Could not write " + path + ": ") && message.contains("65500"),
                 qPrintable(message));
        QVERIFY(!QFileInfo::exists(path));
    }

    // Magnified, a picture shows its own pixels as squares of their grey;
    // shrunk, it is smoothed.
    void smallPicturesAreMagnifiedPixelForPixel()
    {
        const struct {
            QSize picture;
            QSize shown;
            bool onlyOwnGreys;
        } cases[] = {{{1, 1}, {300, 300}, true},  {{7, 9}, {70, 90}, true},   {{7, 9}, {101, 130}, true},
                     {{7, 9}, {7, 9}, true},      {{64, 64}, {16, 16}, false}};
        for (const auto& c : cases) {
            // A checkerboard of black and white: any smoothing shows as a grey between.
            block::GreyImage board = block::BlankImage(c.picture.width(), c.picture.height());
            for (int y = 0; y < board.Height; ++y)
                for (int x = 0; x < board.Width; ++x)
                    board.Pixels[std::size_t(y * board.Width + x)] = (x + y) % 2 == 0 ? 255 : 0;
            const QImage shown = FittedPicture(picture::QImageOf(board), c.shown);
            QCOMPARE(shown.size(), c.shown);
            bool own = true;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    own = own && (qGray(shown.pixel(x, y)) == 0 || qGray(shown.pixel(x, y)) == 255);
            QVERIFY2(own == c.onlyOwnGreys, qPrintable(QString("%1x%2").arg(c.picture.width()).arg(c.picture.height())));
        }
    }

    // Open Image… on pictures made to harm a reader: each is refused with a
    // sentence naming it and why, without the window waiting on it, and what
    // was shown stays; or it is read as its own pixels.
    void hostilePicturesAreRefusedOrReadWhole()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        const auto file = [&](const char* name) { return Bytes(fixture.WorkFile(name)); };
        QVERIFY(::mkfifo(file("fifo.png").c_str(), 0600) == 0);
        std::ofstream(file("fifo.svg")) << "<svg xmlns='http://www.w3.org/2000/svg' "
                                           "xmlns:xlink='http://www.w3.org/1999/xlink' width='8' height='8'>"
                                        << "<image xlink:href='" << file("fifo.png") << "' width='8' height='8'/></svg>";
        std::ofstream(file("text.svg")) << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='16'>"
                                           "<text x='2' y='12'>Hi</text></svg>";
        { std::ofstream(file("huge.png")); }
        QVERIFY(::truncate(file("huge.png").c_str(), off_t{300} * 1024 * 1024) == 0);
        // BMPs of 24, 8 and 1 bits a pixel as Qt writes them, cut after two thirds.
        const QImage grey = picture::QImageOf(Stripes(37, 29));
        const struct {
            const char* name;
            QImage picture;
        } bmps[] = {{"cut-24.bmp", grey.convertToFormat(QImage::Format_RGB32)},
                    {"cut-8.bmp", grey.convertToFormat(QImage::Format_Indexed8)},
                    {"cut-1.bmp", grey.convertToFormat(QImage::Format_Mono)}};
        for (const auto& bmp : bmps) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(bmp.picture.save(&buffer, "BMP"));
            std::ofstream(file(bmp.name), std::ios::binary).write(bytes.constData(), bytes.size() * 2 / 3);
        }

        window->ShowPicture(Stripes(40, 24), "stripes");
        QString answer;
        window->AskImageName = [&](QWidget*, const QString&) { return answer; };
        const struct {
            const char* name;
            const char* reason;
        } refused[] = {{"fifo.png", "not a regular file"},
                       {"fifo.svg", "the picture refers to other files, which are never loaded"},
                       {"huge.png", "File too large"},
                       {"cut-24.bmp", "the picture ends before its last pixel"},
                       {"cut-8.bmp", "the picture ends before its last pixel"},
                       {"cut-1.bmp", "the picture ends before its last pixel"}};
        for (const auto& c : refused) {
            answer = fixture.WorkFile(c.name);
            const QString message = NextModalBoxText([&] { QTest::mouseClick(PartOf<QPushButton>(*window, "OpenButton"), Qt::LeftButton); });
            QCOMPARE(message, "Could not read " + QFileInfo(answer).absoluteFilePath() + ": " + c.reason);
            QCOMPARE(window->Picture().Pixels, Stripes(40, 24).Pixels);
        }
        // Text in an SVG picture is drawn on the worker that reads it.
        answer = fixture.WorkFile("text.svg");
        QSignalSpy opened(window, &ImageBlockWindow::FileOpened);
        QTest::mouseClick(PartOf<QPushButton>(*window, "OpenButton"), Qt::LeftButton);
        QVERIFY(opened.wait());
        QCOMPARE(window->Picture().Pixels, picture::ReadGreyImage(Bytes(answer)).Pixels);
        QCOMPARE(window->Picture().Width, 40);
        QCOMPARE(window->Picture().Height, 16);
    }

    // Save JPEG… writes JPEG files only, and under JPEG names only.
    void saveJpegTakesJpegNamesOnly()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        for (const char* name : {"saved.png", "saved", "saved.jpg.txt"}) {
            const QString path = fixture.WorkFile(name);
            window->AskJpegName = [&](QWidget*, const QString&) { return path; };
            const QString message = NextModalBoxText([&] { QTest::mouseClick(PartOf<QPushButton>(*window, "SaveButton"), Qt::LeftButton); });
            QCOMPARE(message, "Could not write " + path + ": not a JPEG name: it must end in .jpg or .jpeg");
            QVERIFY(!QFileInfo::exists(path));
        }
        for (const char* name : {"saved.JPG", "saved.jpeg"}) {
            const QString path = fixture.WorkFile(name);
            window->AskJpegName = [&](QWidget*, const QString&) { return path; };
            QTest::mouseClick(PartOf<QPushButton>(*window, "SaveButton"), Qt::LeftButton);
            QVERIFY2(QFileInfo(path).size() > 0, name);
        }
    }

    // The Open dialog offers exactly the formats a reader is installed for.
    void theOpenDialogOffersTheFormatsThatCanBeRead()
    {
        const QString filter = ImageBlockWindow::OpenFilter();
        QVERIFY2(filter.startsWith("Images (") && filter.endsWith(");;All files (*)"), qPrintable(filter));
        const QString images = filter.section(";;", 0, 0);
        const QStringList patterns = images.mid(8, images.size() - 9).split(' ');
        QStringList readable;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            readable << "*." + QString::fromLatin1(format);
        QCOMPARE(patterns, readable);
        QVERIFY(patterns.contains("*.png"));
        QVERIFY(patterns.contains("*.jpg"));
    }

    void saveJpegWritesTheFileOfTheLessonsLevels()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        window->SetQuality(30);
        const QString path = fixture.WorkFile("saved.jpg");
        window->AskJpegName = [&](QWidget*, const QString&) { return path; };
        QTest::mouseClick(PartOf<QPushButton>(*window, "SaveButton"), Qt::LeftButton);
        const std::string file = files::ReadFileBytes(Bytes(path));
        const auto* data = reinterpret_cast<const unsigned char*>(file.data());
        const jpeg::JpegContents contents = jpeg::ReadContents({data, file.size()});
        QCOMPARE(contents.Steps, dct::ScaledLuminanceTable(30));
        QVERIFY(contents.Levels.Blocks == block::QuantiseImage(window->Picture(), dct::ScaledLuminanceTable(30)).Blocks);
        const QImage read(path);
        QCOMPARE(read.size(), QSize(window->Picture().Width, window->Picture().Height));

        const QString message = NextModalBoxText([&] {
            window->AskJpegName = [&](QWidget*, const QString&) { return fixture.WorkFile("none/saved.jpg"); };
            QTest::mouseClick(PartOf<QPushButton>(*window, "SaveButton"), Qt::LeftButton);
        });
        QVERIFY2(message.startsWith("Could not write "), qPrintable(message));
    }

    // F4 opens on the edge picture where the edge is, and every picture shown
    // opens on its busiest block, not on a corner that may be all one grey.
    void opensOnABlockWithSomethingToShow()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        const block::GreyImage edge = block::MakeTestImage(block::TestImage::Edge, 320, 240);
        QCOMPARE(window->Picture().Pixels, edge.Pixels);
        QCOMPARE(PartOf<QComboBox>(*window, "TestImages")->currentText(), QString("edge"));
        const block::BlockSpot spot = block::BusiestBlock(edge);
        QCOMPARE(QPoint(window->ChosenCol(), window->ChosenRow()), QPoint(spot.Col, spot.Row));
        QVERIFY(window->Lesson().Samples[0] != window->Lesson().Samples[7] ||
                window->Lesson().Samples[0] != window->Lesson().Samples[63]);

        const std::string file = Bytes(fixture.WorkFile("grainy.png"));
        WritePicture(file, Grainy(40, 24));
        window->AskImageName = [&](QWidget*, const QString&) { return QFile::decodeName(QByteArray::fromStdString(file)); };
        QSignalSpy opened(window, &ImageBlockWindow::FileOpened);
        QTest::mouseClick(PartOf<QPushButton>(*window, "OpenButton"), Qt::LeftButton);
        QVERIFY(opened.wait());
        const block::BlockSpot busiest = block::BusiestBlock(Grainy(40, 24));
        QCOMPARE(QPoint(window->ChosenCol(), window->ChosenRow()), QPoint(busiest.Col, busiest.Row));
    }

    // The coded DC is this block's DC level less the one before it in the
    // file's order, and the sentence says so with the very numbers the
    // level table and the code show.
    void theDcSentenceNamesTheLevelAndThePreviousBlocks()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        window->ShowPicture(Grainy(40, 24), "grainy");
        const QRegularExpression sentence(R"(^DC: (-?\d+) - \(?(-?\d+)\)? \((previous block|no previous block)\) = (-?\d+)$)");
        const QRegularExpression coded(R"(Coded as: DC (-?\d+) )");
        bool negativeBefore = false;
        // The first block, one along a row, the first of a row after the
        // last of the one above, at a fine table and a coarse one.
        for (const int quality : {90, 10})
            for (const QPoint block : {QPoint(0, 0), QPoint(3, 1), QPoint(0, 2), QPoint(4, 2)}) {
                window->SetQuality(quality);
                window->ChooseBlock(block.x(), block.y());
                const QString text = PartOf<QLabel>(*window, "DcSentence")->text();
                const auto parts = sentence.match(text);
                QVERIFY2(parts.hasMatch(), qPrintable(text));
                const int level = parts.captured(1).toInt();
                const int before = parts.captured(2).toInt();
                const int difference = parts.captured(4).toInt();
                QCOMPARE(QString::number(level), Cell(*PartOf<QTableWidget>(*window, "LevelTable"), 0, 0));
                const bool first = block == QPoint(0, 0);
                QCOMPARE(parts.captured(3) == "no previous block", first);
                const QPoint previous = block.x() > 0 ? block - QPoint(1, 0) : QPoint(4, block.y() - 1);
                const int expectedBefore =
                    first ? 0 : block::StudyBlock(window->Picture(), previous.x(), previous.y(), window->Steps()).Levels[0];
                QCOMPARE(before, expectedBefore);
                QCOMPARE(difference, level - before);
                QCOMPARE(coded.match(PartOf<QLabel>(*window, "ZigZag")->text()).captured(1).toInt(), difference);
                negativeBefore = negativeBefore || before < 0;
            }
        QVERIFY(negativeBefore);
    }

    // A typed step makes the table the user's own, and says so until the
    // slider gives the quality's table back.
    void aTypedStepMarksTheTableCustomUntilTheSliderMoves()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        auto* mark = PartOf<QLabel>(*window, "CustomMark");
        auto* steps = PartOf<QTableWidget>(*window, "StepTable");
        QVERIFY(mark->isHidden());
        // Nothing taken, nothing changed: still the quality's table.
        for (const char* unchanged : {"0", "x", "16"}) {
            steps->item(0, 0)->setText(unchanged);
            QVERIFY2(mark->isHidden(), unchanged);
        }
        steps->item(0, 0)->setText("3");
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QString("custom"));
        steps->item(2, 2)->setText("999");
        QVERIFY(mark->isVisible());
        PartOf<QSlider>(*window, "Quality")->setFocus();
        QTest::keyClick(PartOf<QSlider>(*window, "Quality"), Qt::Key_Right);
        QVERIFY(mark->isHidden());
        QCOMPARE(window->Steps(), dct::ScaledLuminanceTable(51));
    }

    // The path runs over the levels only while its box is ticked, through
    // the cells in the order the file lists them.
    void theZigZagPathIsDrawnOverTheLevelsWhenAskedFor()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        auto* levels = PartOf<QTableWidget>(*window, "LevelTable");
        const QImage plain = levels->viewport()->grab().toImage();
        QVERIFY(!PartOf<QWidget>(*window, "ZigZagPath")->isVisible());
        PartOf<QCheckBox>(*window, "ZigZagPathChoice")->click();
        QVERIFY(PartOf<QWidget>(*window, "ZigZagPath")->isVisible());
        const QImage path = levels->viewport()->grab().toImage();
        // Halfway along the path's steps: right from (0, 0), down-left to
        // (1, 0), down to (2, 0), and the last one right to (7, 7).
        const auto middle = [&](int from, int to) {
            const QRect a = levels->visualItemRect(levels->item(from / 8, from % 8));
            const QRect b = levels->visualItemRect(levels->item(to / 8, to % 8));
            return (a.center() + b.center()) / 2;
        };
        for (const auto& [from, to] : {std::pair{0, 1}, {1, 8}, {8, 16}, {62, 63}})
            QVERIFY2(path.pixel(middle(from, to)) != plain.pixel(middle(from, to)), qPrintable(QString::number(from)));
        PartOf<QCheckBox>(*window, "ZigZagPathChoice")->click();
        QCOMPARE(levels->viewport()->grab().toImage(), plain);
    }

    // Four or eight times, each pixel a square of its own grey: the
    // original, the rebuilt picture as the whole pass makes it, and their
    // difference eight times around mid-grey; the window's own colour
    // beyond the picture. The grid, when on, outlines the chosen block.
    void theMagnifierShowsEveryPixelAroundTheBlockAsItIs()
    {
        FormFixture fixture;
        ImageBlockWindow* window = OpenWithF4(fixture.form());
        QVERIFY(window);
        window->ShowPicture(Grainy(29, 21), "grainy");
        window->SetQuality(20);
        QVERIFY(WaitForPass(*window));
        const block::GreyImage& picture = window->Picture();
        const block::GreyImage& rebuilt = window->CurrentOutcome()->Result.Rebuilt;
        PartOf<QCheckBox>(*window, "MagnifierGrid")->setChecked(false);
        for (const auto& [zoomChoice, zoom] : {std::pair{"MagnifyFour", 4}, {"MagnifyEight", 8}})
            for (const QPoint block : {QPoint(0, 0), QPoint(2, 1), QPoint(3, 2)}) {
                PartOf<QRadioButton>(*window, zoomChoice)->click();
                window->ChooseBlock(block.x(), block.y());
                const int side = 96 / zoom;
                const int left = block.x() * 8 - (side - 8) / 2;
                const int top = block.y() * 8 - (side - 8) / 2;
                std::vector<int> original(std::size_t(side * side), -1);
                std::vector<int> again = original;
                std::vector<int> difference = original;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x) {
                        const int px = left + x;
                        const int py = top + y;
                        if (px < 0 || py < 0 || px >= picture.Width || py >= picture.Height)
                            continue;
                        const auto at = std::size_t(y * side + x);
                        original[at] = picture.Pixels[std::size_t(py * picture.Width + px)];
                        again[at] = rebuilt.Pixels[std::size_t(py * picture.Width + px)];
                        difference[at] = std::clamp(128 + 8 * (again[at] - original[at]), 0, 255);
                    }
                QString wrong;
                QVERIFY2(ShowsSquares(*PartOf<MagnifierView>(*window, "MagnifiedOriginal"), GreysAsColours(original), side, zoom, wrong), qPrintable(wrong));
                QVERIFY2(ShowsSquares(*PartOf<MagnifierView>(*window, "MagnifiedRebuilt"), GreysAsColours(again), side, zoom, wrong), qPrintable(wrong));
                QVERIFY2(ShowsSquares(*PartOf<MagnifierView>(*window, "MagnifiedDifference"), GreysAsColours(difference), side, zoom, wrong), qPrintable(wrong));
                QVERIFY(std::find(difference.begin(), difference.end(), 128) != difference.end());
            }
        auto* view = PartOf<MagnifierView>(*window, "MagnifiedOriginal");
        const QImage bare = view->grab().toImage();
        PartOf<QCheckBox>(*window, "MagnifierGrid")->setChecked(true);
        const QImage grid = view->grab().toImage();
        // At eight times the block starts 2 pixels in, 16 screen pixels.
        QCOMPARE(qRed(grid.pixel(16, 40)), 230);
        QCOMPARE(qGreen(grid.pixel(16, 40)), 0);
        QVERIFY(bare.pixel(16, 40) != grid.pixel(16, 40));
    }
};

QTEST_MAIN(ImageBlockWindowTest)
#include "image_block_window_test.moc"
