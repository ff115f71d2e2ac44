// The plot as a picture: the same pixels as the paint box, the same shapes as
// vectors, and a failed save that names the file.
#include "platform/edit.h"
#include "export/export.h"
#include "form_fixture.h"
#include "platform/failure_message.h"
#include "platform/paint_box.h"
#include "picture/plot_picture.h"

#include <QCheckBox>
#include <QFile>
#include <QSvgRenderer>
#include <QTest>

#include <filesystem>

class PlotPictureTest : public QObject {
    Q_OBJECT

private slots:
    void pictureHasThePixelsOfThePaintBox_data()
    {
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("eight points, designed size") << false << QSize(427, 420);
        QTest::newRow("curve, wider and taller") << true << QSize(613, 517);
    }

    void pictureHasThePixelsOfThePaintBox()
    {
        QFETCH(bool, showAll);
        QFETCH(QSize, windowSize);
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.Data1->setFocus();
        QTest::keyClicks(form.Data1, "255");
        // Tab leaves the field, so the typed 255 reaches the model before the plot is compared.
        QTest::keyClick(form.Data1, Qt::Key_Tab);
        form.CheckBox1->setChecked(showAll);
        ResizeClientArea(form, windowSize);
        // The new size arrives through the event loop. The paint box is as wide as the window's
        // client area, so its width tells when the layout has followed and the grab may be taken.
        QTRY_COMPARE(form.PaintBox1->width(), windowSize.width());

        const QImage screen = form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = fixture.WorkFile("plot.png");
        picture::SavePlotPicture(path.toStdString(), form.PaintBox1->size(), form.State.Model(), showAll,
                                 form.palette());
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);

        QCOMPARE(saved.size(), screen.size());
        QVERIFY(saved == screen);
        // Besides the screen, the file is held against the picture made in memory; == also asks
        // that PlotImage gives RGB32 itself.
        QVERIFY(saved == picture::PlotImage(form.PaintBox1->size(), form.State.Model(), showAll, form.palette()));
    }

    void svgHoldsTheSameShapesAsVectors()
    {
        FormFixture fixture;
        // The ending is in capitals on purpose: the format must be chosen from it without regard
        // to case.
        const QString path = fixture.WorkFile("plot.SVG");
        picture::SavePlotPicture(path.toStdString(), QSize(427, 244), fixture.form().State.Model(), true,
                                 fixture.form().palette());
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 427, 244));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("<?xml"));
        // Eight dots; three sides, eleven grid lines, the zero line and the
        // curve's seventy segments.
        QCOMPARE(text.count("<circle"), 8);
        // 3 + 11 + 1 + 70 = 85. The space after the tag name keeps longer names that begin with
        // "line", such as linearGradient, out of the count.
        QCOMPARE(text.count("<line "), 85);
    }

    void failedSaveNamesTheFileAndLeavesWhatWasThere()
    {
        FormFixture fixture;
        // A folder stands under the very name the picture should get, so the file cannot be
        // written; in the second case the folder to hold it does not exist.
        const QString directory = fixture.WorkFile("plot.png");
        std::filesystem::create_directory(directory.toStdString());
        const QString missing = fixture.WorkFile("no such folder/plot.png");
        for (const QString& path : {directory, missing}) {
            try {
                picture::SavePlotPicture(path.toStdString(), QSize(427, 244), fixture.form().State.Model(), false,
                                         fixture.form().palette());
                // Reached only when the save returns as if it had worked. QFAIL records the
                // failure and leaves the test.
                QFAIL("no error");
            } catch (const files::FileError& error) {
                const QString message = platform::FailureMessage(error.Failure());
                QVERIFY2(message.startsWith("Could not write " + path + ": "), qPrintable(message));
            }
        }
        // A failed save may neither replace the folder that was in its way nor create the one that
        // was missing.
        QVERIFY(std::filesystem::is_directory(directory.toStdString()));
        QVERIFY(!std::filesystem::exists(fixture.WorkFile("no such folder").toStdString()));
    }
};

QTEST_MAIN(PlotPictureTest)
#include "plot_picture_test.moc"
