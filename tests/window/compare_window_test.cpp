// The Compare Qualities window as a teacher drives it: F7 opens it on the
// Image Block's picture and block, its four panes show the figures of their
// qualities, the curve's rows are those figures at every quality, and one
// magnifier shows the same place in every pane; in colour when the Image
// Block lesson is.
#include "block/busiest_block.h"
#include "block/colour_planes.h"
#include "block/test_images.h"
#include "form/plot_menu.h"
#include "form_fixture.h"
#include "lessons/compare/compare_figures_text.h"
#include "lessons/compare/compare_window.h"
#include "lessons/compare/magnified_view.h"
#include "lessons/compare/quality_pane.h"
#include "lessons/image_block/colour_pass_runner.h"
#include "lessons/image_block/image_block_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using lessons::compare::CompareWindow;
using lessons::compare::ComparedPicture;
using lessons::compare::DifferenceGrey;
using lessons::compare::FiguresAt;
using lessons::compare::MagnifiedView;
using lessons::compare::QualityFigures;
using lessons::compare::ShownPart;
using lessons::image_block::ImageBlockWindow;

namespace {

// The limit in milliseconds for each QTest::qWaitFor below. qWaitFor returns as soon as its
// condition holds, so the long limit costs time just when a test is about to fail.
constexpr int kWait = 60000;

// Callers check the returned pointer with QVERIFY before they use it, so a window that did not
// open ends the test there.
CompareWindow* OpenWithF7(TForm1& form)
{
    return OpenWithKey<CompareWindow>(form, Qt::Key_F7, OpenedWhen::Exposed);
}

// PSNR is compared with == and no tolerance. The window and FiguresAt must therefore reach the
// same value by the same arithmetic, not merely a close one.
bool SameFigures(const QualityFigures& shown, const QualityFigures& expected)
{
    return shown.quality == expected.quality && shown.bytes == expected.bytes && shown.pixels == expected.pixels &&
           shown.psnr == expected.psnr;
}

// Works out the expected figures afresh with FiguresAt, so picture must match what the window
// compares, its choice of colour or grey included. A pane without figures gives false, which is
// why the tests wait for AllPanesDone first.
bool PanesShowTheirQualities(const CompareWindow& window, const ComparedPicture& picture)
{
    const bool colour = picture.InColour();
    for (int pane = 0; pane < lessons::compare::kPanes; ++pane) {
        const std::optional<QualityFigures>& shown = window.Pane(pane).Figures();
        const int quality = window.Qualities()[static_cast<std::size_t>(pane)];
        // The test for an empty optional comes first, so *shown is not reached while a pane is
        // still waiting for its figures.
        if (!shown || !SameFigures(*shown, FiguresAt(picture, quality)))
            return false;
        // The visible text and the accessible name are two wordings of the same figures; both must
        // follow when the figures change.
        if (window.Pane(pane).FiguresLabel->text() != lessons::compare::FiguresLines(*shown, colour) ||
            window.Pane(pane).FiguresLabel->accessibleName() != lessons::compare::FiguresSentence(*shown, colour))
            return false;
    }
    return true;
}

// The condition the tests poll. An empty optional means that a pane's figures are still to come.
// It can't tell new figures from old ones, so it relies on a pane dropping its figures as soon as
// its quality or picture changes.
bool AllPanesDone(const CompareWindow& window)
{
    for (int pane = 0; pane < lessons::compare::kPanes; ++pane)
        if (!window.Pane(pane).Figures())
            return false;
    return true;
}

// Fine detail in every block, so that every quality loses something.
block::GreyImage Texture(int width, int height)
{
    return block::MakeTestImage(block::TestImage::Texture, width, height);
}

// Strong colours in odd sizes, so that 4:2:0 has part pairs at its edges
// and the colour a grey picture loses shows.
block::ColourImage OddColours()
{
    // 45 and 29 are not multiples of 8 either: 45 = 5 * 8 + 5 and 29 = 3 * 8 + 5, so the last
    // column and row of blocks are only partly covered by the picture.
    block::ColourImage picture = block::BlankColourImage(45, 29);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const std::size_t at = picture.IndexOf(x, y);
            // The largest value is 44 * 5 + 28 = 248, so the red ramp fits a byte without
            // wrapping.
            picture.Pixels[at] = std::uint8_t(x * 5 + y);
            // Green jumps between 20 and 240 along slanting lines, one pixel in five of each row,
            // which gives sharp edges in colour.
            picture.Pixels[at + 1] = std::uint8_t((x + 2 * y) % 5 == 0 ? 240 : 20);
            // The smallest value is 255 - 28 * 8 = 31, so blue doesn't wrap below zero. The three
            // bytes lie in the order red, green, blue, which the colour test below relies on.
            picture.Pixels[at + 2] = std::uint8_t(255 - y * 8);
        }
    return picture;
}

} // namespace

// Each window test builds its own FormFixture, so no window or choice carries over from one test
// to the next. Figures and curve arrive some time after a change, so the tests first check what
// changes at once, then poll for the results, then compare them with figures worked out here.
// Slots ending in _data supply the rows of the slot with the same name.
class CompareWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f7OpensItOnTheImageBlocksPictureAtFourQualities()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        CompareWindow* window = OpenWithF7(form);
        QVERIFY(window);
        QVERIFY(window->windowTitle().startsWith("Compare Qualities"));
        // The later tests count on this order: pane 1 stands at quality 50 and pane 2 at 20.
        QCOMPARE(window->Qualities(), (std::array<int, 4>{90, 50, 20, 5}));
        QCOMPARE(window->Magnification(), 1);
        // Before the Image Block window has shown a picture, its first one.
        const lessons::StudiedPicture first = lessons::image_block::FirstStudiedPicture();
        const ComparedPicture picture{first.grey};
        QVERIFY(QTest::qWaitFor([&] { return AllPanesDone(*window); }, kWait));
        QVERIFY(PanesShowTheirQualities(*window, picture));
        // The place is a point in picture pixels. Blocks are 8 pixels wide, so col * 8 + 4 is the
        // middle of the block: column 5 gives 44.
        QCOMPARE(window->Place(), QPoint(first.col * 8 + 4, first.row * 8 + 4));
        // The plot's menu offers it after the other lessons, on its key.
        const QList<QAction*> actions = form.PlotMenu->actions();
        // The whole text must match: the ampersand marks the mnemonic letter, and a tab sets the
        // key's name apart.
        QVERIFY(std::any_of(actions.begin(), actions.end(),
                            [](QAction* action) { return MenuText(*action) == "C&ompare Qualities…\tF7"; }));
    }

    void aNewQualityGivesItsPaneItsFiguresAndTheCurveHasEveryOne()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // A small picture, so that a hundred passes are quick under the sanitizers too.
        ImageBlockWindow* block = OpenWithKey<ImageBlockWindow>(form, Qt::Key_F4, OpenedWhen::Exposed);
        QVERIFY(block);
        // The picture is shown before F7, so that the Compare Qualities window starts on it. The
        // expected figures come from a second call of Texture, which must give the same pixels for
        // the same size.
        block->ShowPicture(Texture(61, 45), "texture");
        CompareWindow* window = OpenWithF7(form);
        QVERIFY(window);
        const ComparedPicture picture{std::make_shared<const block::GreyImage>(Texture(61, 45))};
        // CurveShown() is null until the curve is there, so the wait also guards the dereference
        // that follows.
        QVERIFY(QTest::qWaitFor([&] { return window->CurveShown() != nullptr; }, kWait));
        // The reference is read again after the panes' qualities have changed, so the window must
        // keep this same curve through those changes.
        const lessons::compare::Curve& curve = *window->CurveShown();
        // One row for each quality from 1 to 100, in that order: quality q stands at index q - 1,
        // so quality 37 is row 36.
        QCOMPARE(curve.size(), std::size_t(100));
        for (const int quality : {1, 37, 100})
            QVERIFY(SameFigures(curve[std::size_t(quality - 1)], FiguresAt(picture, quality)));

        // Each value differs from the one its box holds (90 to 100, 5 to 1, 50 to 37), since a
        // spin box signals no change when set to the value it has. Pane 2 is left alone.
        for (const auto& [pane, quality] : {std::pair{0, 100}, std::pair{3, 1}, std::pair{1, 37}}) {
            window->Pane(pane).QualityBox->setValue(quality);
            // No event loop has run since setValue, so the old figures must go within that call.
            // If they stayed, the wait below would end at once on figures of the former quality.
            QVERIFY(!window->Pane(pane).Figures());
        }
        // Pane 2 still has its opening 20, so a change in one box does not spill over into
        // another.
        QCOMPARE(window->Qualities(), (std::array<int, 4>{100, 37, 20, 1}));
        QVERIFY(QTest::qWaitFor([&] { return AllPanesDone(*window); }, kWait));
        QVERIFY(PanesShowTheirQualities(*window, picture));
        for (int pane = 0; pane < 4; ++pane) {
            // Links the two results: a pane's figures must equal the curve's row for its quality.
            // Pane 1 at quality 37 is compared with row 36, and the sentence made from that row
            // must be the pane's accessible name.
            const QualityFigures& row = curve[std::size_t(window->Qualities()[std::size_t(pane)] - 1)];
            QVERIFY(SameFigures(*window->Pane(pane).Figures(), row));
            QCOMPARE(window->Pane(pane).FiguresLabel->accessibleName(), lessons::compare::FiguresSentence(row));
        }
    }

    void itFollowsTheImageBlocksPictureAndBlock()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ImageBlockWindow* block = OpenWithKey<ImageBlockWindow>(form, Qt::Key_F4, OpenedWhen::Exposed);
        QVERIFY(block);
        block->ShowPicture(Texture(61, 45), "texture");
        block->ChooseBlock(5, 3);
        CompareWindow* window = OpenWithF7(form);
        QVERIFY(window);
        // Column 5, row 3 gives 5 * 8 + 4 = 44 and 3 * 8 + 4 = 28: a block chosen before the
        // window opened is taken over.
        QCOMPARE(window->Place(), QPoint(44, 28));
        QVERIFY(QTest::qWaitFor([&] { return AllPanesDone(*window); }, kWait));
        const ComparedPicture texture{std::make_shared<const block::GreyImage>(Texture(61, 45))};
        QVERIFY(PanesShowTheirQualities(*window, texture));

        // Another block moves the magnifier; another picture is compared anew.
        block->ChooseBlock(1, 2);
        // Checked without a wait: the place must follow within the call to ChooseBlock. Column 1,
        // row 2 gives (12, 20).
        QCOMPARE(window->Place(), QPoint(12, 20));
        block->ShowPicture(block::MakeTestImage(block::TestImage::Strokes, 96, 64), "strokes");
        // No block is chosen for the new picture, so the Image Block opens it on its busiest one.
        // That block is worked out here separately, and the magnifier must stand at its middle.
        const block::BlockSpot opened = block::BusiestBlock(block::MakeTestImage(block::TestImage::Strokes, 96, 64));
        QCOMPARE(window->Place(), QPoint(opened.Col * 8 + 4, opened.Row * 8 + 4));
        // The former picture's curve must be withdrawn at once, or the wait below could accept it
        // as the new one.
        QVERIFY(!window->CurveShown());
        // Panes and curve are both awaited, because the checks below read both.
        QVERIFY(QTest::qWaitFor([&] { return AllPanesDone(*window) && window->CurveShown(); }, kWait));
        const ComparedPicture strokes{
            std::make_shared<const block::GreyImage>(block::MakeTestImage(block::TestImage::Strokes, 96, 64))};
        QVERIFY(PanesShowTheirQualities(*window, strokes));
        // Index 49 is quality 50.
        QVERIFY(SameFigures(window->CurveShown()->at(49), FiguresAt(strokes, 50)));
    }

    void oneMagnifierShowsTheSamePlaceInEveryPane()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ImageBlockWindow* block = OpenWithKey<ImageBlockWindow>(form, Qt::Key_F4, OpenedWhen::Exposed);
        QVERIFY(block);
        block->ShowPicture(Texture(200, 120), "texture");
        CompareWindow* window = OpenWithF7(form);
        QVERIFY(window);
        QVERIFY(QTest::qWaitFor([&] { return AllPanesDone(*window); }, kWait));
        window->SetMagnification(8);
        auto* pane2 = window->findChild<MagnifiedView*>("Rebuilt2");
        QVERIFY(pane2);
        // A click on one pane centres every pane there.
        QTest::mouseClick(pane2, Qt::LeftButton, {}, pane2->rect().center() + QPoint(17, 9));
        const QPoint place = window->Place();
        // (4, 4) is the middle of the top left block; the click must have led somewhere else.
        QVERIFY(place != QPoint(4, 4));
        // The expected part is worked out once, from pane 2's size, and all eight views below must
        // show a part of that size.
        const QRect part = ShownPart(place, pane2->size(), 8, QSize(200, 120));
        const block::GreyImage original = Texture(200, 120);
        for (int pane = 0; pane < 4; ++pane) {
            // ShownPixels() holds one pixel for each picture pixel, before enlargement: its size
            // is that of the part, not of the view.
            const QImage rebuilt = window->findChild<MagnifiedView*>("Rebuilt" + QString::number(pane))->ShownPixels();
            const QImage difference =
                window->findChild<MagnifiedView*>("Difference" + QString::number(pane))->ShownPixels();
            QCOMPARE(rebuilt.size(), part.size());
            QCOMPARE(difference.size(), part.size());
            // Pixel (x, y) of a view is picture pixel (part.x() + x, part.y() + y). The expected
            // difference is taken from the rebuilt pixel on show, so a pane whose two views showed
            // different places would fail. qGray gives back the level itself when red, green and
            // blue are equal.
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    QCOMPARE(qGray(difference.pixel(x, y)),
                             DifferenceGrey(qGray(rebuilt.pixel(x, y)), original.At(part.x() + x, part.y() + y)));
        }
        // The arrow keys walk a block at a time.
        QTest::keyClick(pane2, Qt::Key_Right);
        QCOMPARE(window->Place(), place + QPoint(8, 0));
    }

    // In colour each pane is the colour pass at its quality: the Image
    // Block's own figures, the colour file's bytes and the PSNR over R, G
    // and B, the rebuilt colours in the magnifier and their difference in
    // each channel; the curve is the colour one. Back in grey, all is grey.
    void itFollowsTheImageBlocksColourChoice()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ImageBlockWindow* block = OpenWithKey<ImageBlockWindow>(form, Qt::Key_F4, OpenedWhen::Exposed);
        QVERIFY(block);
        const auto colours = std::make_shared<const block::ColourImage>(OddColours());
        // The grey picture is derived from the colours, so both describe the same picture. The
        // lambda holds its own shared pointer, which keeps the colours alive for as long as the
        // callable is kept, and hands out a copy.
        block->ShowPicture(block::GreyOfColour(*colours), "odd colours", [colours] { return *colours; });
        block->ChooseBlock(2, 1);
        block->ChooseColour(block::ChromaSampling::HalfEachWay);
        // The colour outcome comes some time after the choice and is null until then; the
        // comparison with the Image Block's figures below dereferences it.
        QVERIFY(QTest::qWaitFor([&] { return block->CurrentColourOutcome() != nullptr; }, kWait));
        CompareWindow* window = OpenWithF7(form);
        QVERIFY(window);
        // The same three things the window should have taken from the Image Block: the grey
        // picture, its colours and the sampling. The expected figures are all worked out from
        // this.
        const ComparedPicture picture{std::make_shared<const block::GreyImage>(block::GreyOfColour(*colours)), colours,
                                      block::ChromaSampling::HalfEachWay};
        QVERIFY(QTest::qWaitFor([&] { return AllPanesDone(*window) && window->CurveShown(); }, kWait));
        QVERIFY(PanesShowTheirQualities(*window, picture));
        QVERIFY(window->findChild<QLabel*>("DifferenceRule")->text().contains("each of R, G and B"));
        // The pane at the Image Block's quality shows that window's figures.
        const lessons::image_block::ColourOutcome& shown = *block->CurrentColourOutcome();
        // Pane 1 has the Image Block's quality. The next two checks compare like with like only
        // because this one holds.
        QCOMPARE(window->Qualities()[1], shown.Quality);
        QCOMPARE(window->Pane(1).Figures()->bytes, shown.Jpeg->size());
        QCOMPARE(window->Pane(1).Figures()->psnr, shown.Result.Psnr);
        for (const int quality : {1, 50, 100})
            QVERIFY(SameFigures(window->CurveShown()->at(std::size_t(quality - 1)), FiguresAt(picture, quality)));

        const block::ColourPlanes planes = block::MakePlanes(*colours, block::ChromaSampling::HalfEachWay);
        // Quality 20 is that of pane 2, whose views are read below. The rebuilt picture is copied
        // into a local, so it does not depend on how long the call's result lives.
        const block::ColourImage rebuilt = lessons::compare::ColourQualityAt(picture, planes, 20)->rebuilt;
        const auto* rebuiltView = window->findChild<MagnifiedView*>("Rebuilt2");
        const QImage pixels = rebuiltView->ShownPixels();
        const QImage difference = window->findChild<MagnifiedView*>("Difference2")->ShownPixels();
        // The magnification has not been changed since the window opened, so it is still 1.
        const QRect part = ShownPart(window->Place(), rebuiltView->size(), 1, QSize(45, 29));
        QCOMPARE(pixels.size(), part.size());
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                // The index of the red byte; green and blue follow it.
                const std::size_t at = rebuilt.IndexOf(part.x() + x, part.y() + y);
                const QRgb shownRebuilt = pixels.pixel(x, y);
                const QRgb shownDifference = difference.pixel(x, y);
                // The element type is spelled out for the bytes because the braces alone would
                // deduce an array of std::uint8_t, which is a different type from the array of int
                // that qRed, qGreen and qBlue give.
                QCOMPARE((std::array{qRed(shownRebuilt), qGreen(shownRebuilt), qBlue(shownRebuilt)}),
                         (std::array<int, 3>{rebuilt.Pixels[at], rebuilt.Pixels[at + 1], rebuilt.Pixels[at + 2]}));
                // Each channel has its own difference from the original colours, so an error in
                // blue alone shows as a tint rather than a grey.
                QCOMPARE((std::array{qRed(shownDifference), qGreen(shownDifference), qBlue(shownDifference)}),
                         (std::array{DifferenceGrey(rebuilt.Pixels[at], colours->Pixels[at]),
                                     DifferenceGrey(rebuilt.Pixels[at + 1], colours->Pixels[at + 1]),
                                     DifferenceGrey(rebuilt.Pixels[at + 2], colours->Pixels[at + 2])}));
            }

        block->ChooseColour(std::nullopt);
        // As with a new picture, the colour curve must go at once, so that the wait below ends on
        // the grey one.
        QVERIFY(!window->CurveShown());
        QVERIFY(QTest::qWaitFor([&] { return AllPanesDone(*window) && window->CurveShown(); }, kWait));
        // Built from the same grey picture without colours or sampling, which is what the window
        // should be comparing now.
        const ComparedPicture grey{picture.grey};
        QVERIFY(PanesShowTheirQualities(*window, grey));
        QVERIFY(SameFigures(window->CurveShown()->at(49), FiguresAt(grey, 50)));
        // The pixel format itself must be the grey one with a single channel, not a colour image
        // that happens to look grey.
        QCOMPARE(window->findChild<MagnifiedView*>("Rebuilt2")->ShownPixels().format(), QImage::Format_Grayscale8);
    }

    // Each part is the view's size divided by the magnification, centred on the given point, then
    // pushed back inside the picture. At x1 the view is larger than the picture both ways, so the
    // part is the whole picture.
    void theShownPartStaysInsideThePicture_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("magnification");
        QTest::addColumn<QRect>("part");
        // A 192x144 view over a 100x60 picture.
        QTest::newRow("x1 shows it whole") << QPoint(50, 30) << 1 << QRect(0, 0, 100, 60);
        // 192 / 4 = 48 and 144 / 4 = 36; half of each taken from the centre gives 50 - 24 = 26 and
        // 30 - 18 = 12.
        QTest::newRow("x4 centred") << QPoint(50, 30) << 4 << QRect(26, 12, 48, 36);
        // Centred on (0, 0) the part would begin at (-24, -18); it is moved to the corner and
        // keeps its full size.
        QTest::newRow("x4 at the top left") << QPoint(0, 0) << 4 << QRect(0, 0, 48, 36);
        // The part is 24 by 18. Centred it would begin at (87, 50) and run past both edges, so it
        // moves back to 100 - 24 = 76 and 60 - 18 = 42.
        QTest::newRow("x8 at the bottom right") << QPoint(99, 59) << 8 << QRect(76, 42, 24, 18);
    }

    void theShownPartStaysInsideThePicture()
    {
        QFETCH(QPoint, centre);
        QFETCH(int, magnification);
        QFETCH(QRect, part);
        // The view and picture sizes are fixed here; the rows above hold for these sizes alone.
        QCOMPARE(ShownPart(centre, QSize(192, 144), magnification, QSize(100, 60)), part);
    }

    // The expected grey is 128 + 4 * (rebuilt - original), held within 0 to 255.
    void theDifferenceIsFourTimesAroundMidGrey_data()
    {
        QTest::addColumn<int>("rebuilt");
        QTest::addColumn<int>("original");
        QTest::addColumn<int>("grey");
        QTest::newRow("same") << 77 << 77 << 128;
        // 128 + 4 * 3 = 140.
        QTest::newRow("brighter") << 80 << 77 << 140;
        // 128 - 4 * 7 = 100.
        QTest::newRow("darker") << 70 << 77 << 100;
        // 128 + 4 * 255 = 1148, far beyond a byte, so it must be clamped rather than wrapped.
        QTest::newRow("clamped white") << 255 << 0 << 255;
        QTest::newRow("clamped black") << 0 << 255 << 0;
        // A difference of 32 gives 128 + 128 = 256, one more than white: the smallest difference
        // that needs clamping at the top.
        QTest::newRow("just past white") << 159 << 127 << 255;
    }

    void theDifferenceIsFourTimesAroundMidGrey()
    {
        QFETCH(int, rebuilt);
        QFETCH(int, original);
        QFETCH(int, grey);
        QCOMPARE(DifferenceGrey(rebuilt, original), grey);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the .moc made from it has to be included
// here, after the class.
QTEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"
