// Failures below the window become sentences at its two edges: the command
// line's, byte for byte in English, and the window's through tr(), which in
// English reads the same.
#include "text_commands/failure_text.h"
#include "lessons/image_block/cli/image_run.h"
#include "export/file_failure.h"
#include "jpeg/jpeg_error.h"
#include "platform/failure_message.h"

#include <QTest>

#include <cerrno>
#include <string>

Q_DECLARE_METATYPE(files::FileFailure)
Q_DECLARE_METATYPE(jpeg::JpegFailure)

class FailureTextTest : public QObject {
    Q_OBJECT

private slots:
    void fileFailuresReadTheSameAtBothEdges_data()
    {
        QTest::addColumn<files::FileFailure>("failure");
        QTest::addColumn<QString>("sentence");
        // Each failure lists its action, path, reason and error number in that order. The number
        // is given with the System reason; the other reasons pass 0.
        const auto row = [](const char* name, files::FileFailure failure, const char* sentence) {
            QTest::newRow(name) << failure << QString(sentence);
        };
        // For System the ending is the C library's text for the number, here ENOSPC, so these rows
        // hold for a library that words it this way, in an English locale.
        row("full disk", {files::FileAction::Write, "/w/text.txt", files::FileReason::System, ENOSPC},
            "Could not write /w/text.txt: No space left on device");
        row("no pipe reader", {files::FileAction::Write, "/w/fifo", files::FileReason::NoPipeReader, 0},
            "Could not write /w/fifo: No program is reading from the pipe");
        row("stalled reader", {files::FileAction::Write, "/w/fifo", files::FileReason::ReaderStalled, 0},
            "Could not write /w/fifo: The reading program takes no more data");
        // An empty path in a write stands for standard output, which is then named without quotes.
        row("standard output", {files::FileAction::Write, "", files::FileReason::System, EPIPE},
            "Could not write standard output: Broken pipe");
        row("missing picture", {files::FileAction::Read, "/w/none.png", files::FileReason::System, ENOENT},
            "Could not read /w/none.png: No such file or directory");
        row("not a picture", {files::FileAction::Read, "/w/text.png", files::FileReason::NotAnImage, 0},
            "Could not read /w/text.png: not an image Qt can read");
        row("no pixels", {files::FileAction::Read, "/w/empty.png", files::FileReason::NoPixels, 0},
            "Could not read /w/empty.png: the picture has no pixels");
        row("a pipe", {files::FileAction::Read, "/w/fifo.png", files::FileReason::NotRegularFile, 0},
            "Could not read /w/fifo.png: not a regular file");
        row("cut short", {files::FileAction::Read, "/w/cut.bmp", files::FileReason::PictureCutShort, 0},
            "Could not read /w/cut.bmp: the picture ends before its last pixel");
        row("other files", {files::FileAction::Read, "/w/link.svg", files::FileReason::RefersToOtherFiles, 0},
            "Could not read /w/link.svg: the picture refers to other files, which are never loaded");
        // The path is empty here too, but the action is a read and the reason EmptyName, so the
        // sentence shows the empty name in quotes instead of naming a stream.
        row("empty name", {files::FileAction::Read, "", files::FileReason::EmptyName, 0},
            "Could not read '': an empty name names no file");
        row("too large for JPEG", {files::FileAction::Write, "/w/wide.jpg", files::FileReason::TooLargeForJpeg, 0},
            "Could not write /w/wide.jpg: a JPEG file holds at most 65500 pixels a side");
        row("not a JPEG name", {files::FileAction::Write, "/w/x.png", files::FileReason::NotJpegName, 0},
            "Could not write /w/x.png: not a JPEG name: it must end in .jpg or .jpeg");
        // The last braces hold width, height and limit. 40000 x 30000 is 1200 megapixels; the
        // limit of 256000000 is shown divided by a million, as 256.
        row("too many pixels",
            {files::FileAction::Read, "/w/big.png", files::FileReason::PictureTooLarge, 0, {40000, 30000, 256000000}},
            "Could not read /w/big.png: too large (40000 x 30000 pixels, at most 256 megapixels)");
        // A path is put in as it is: a "%2" in it is not a place for the reason.
        row("percent in the name", {files::FileAction::Write, "/w/%2%1.txt", files::FileReason::System, EISDIR},
            "Could not write /w/%2%1.txt: Is a directory");
        // 4321 belongs to no system error, and the sentence still has to carry the number so that
        // the cause is not lost.
        row("unknown error number", {files::FileAction::Write, "/w/x", files::FileReason::System, 4321},
            "Could not write /w/x: Unknown error 4321");
    }
    void fileFailuresReadTheSameAtBothEdges()
    {
        QFETCH(files::FileFailure, failure);
        QFETCH(QString, sentence);
        QCOMPARE(QString::fromStdString(text_commands::FailureText(failure)), sentence);
        QCOMPARE(platform::FailureMessage(failure), sentence);
        // The same failure wrapped in an exception has to give the same sentence, so code that
        // catches a FileError loses nothing.
        QCOMPARE(platform::ErrorMessage(files::FileError(failure)), sentence);
    }

    void pathBytesStayBytesOnTheCommandLine()
    {
        // The bytes ff and e9 are not valid UTF-8, yet a file name on Linux may hold them. A
        // QString column could not keep them, so this case stands outside the table.
        const files::FileFailure failure{files::FileAction::Write, "/w/text-\xff\xe9.txt", files::FileReason::System,
                                         EACCES};
        // Compared as std::string, so a byte that was decoded and encoded again on the way would
        // fail the test.
        QCOMPARE(text_commands::FailureText(failure), std::string("Could not write /w/text-\xff\xe9.txt: Permission denied"));
        // The window's sentence is a QString, where undecodable bytes become replacement
        // characters; building the expected one with fromStdString gives the same characters.
        QCOMPARE(platform::FailureMessage(failure),
                 QString::fromStdString("Could not write /w/text-\xff\xe9.txt: Permission denied"));
    }

    void jpegFailuresReadTheSameAtBothEdges_data()
    {
        QTest::addColumn<jpeg::JpegFailure>("failure");
        QTest::addColumn<QString>("sentence");
        // These reasons come with the number 0 and an empty text, so the sentence has to be found
        // from the reason alone.
        const auto row = [](const char* name, jpeg::JpegReason reason, const char* sentence) {
            QTest::newRow(name) << jpeg::JpegFailure{reason, 0, {}} << QString(sentence);
        };
        // The Library reason is different: it brings its own text, which has to come out unchanged
        // and without the number.
        QTest::newRow("libjpeg's own") << jpeg::JpegFailure{jpeg::JpegReason::Library, 42,
                                                            "Maximum supported image dimension is 65500 pixels"}
                                       << QString("Maximum supported image dimension is 65500 pixels");
        row("too large", jpeg::JpegReason::FileTooLarge, "file too large");
        row("not JPEG", jpeg::JpegReason::NotJpeg, "not a JPEG file");
        row("no scan", jpeg::JpegReason::NoScan, "the file has no scan");
        row("inside a segment", jpeg::JpegReason::EndsInsideSegment, "the file ends inside a segment");
        row("no marker", jpeg::JpegReason::SegmentWhereMarkerShouldStart, "a segment where a marker should start");
        row("past the end", jpeg::JpegReason::SegmentPastEnd, "a segment runs past the end of the file");
        row("after the scan", jpeg::JpegReason::MarkerAfterScan,
            "a marker other than the end of the image after the scan");
        row("inside the scan", jpeg::JpegReason::EndsInsideScan, "the file ends inside the scan");
        row("no table", jpeg::JpegReason::NoQuantisationTable,
            "the file has no quantisation table for its first component");
    }
    void jpegFailuresReadTheSameAtBothEdges()
    {
        QFETCH(jpeg::JpegFailure, failure);
        QFETCH(QString, sentence);
        QCOMPARE(QString::fromStdString(text_commands::FailureText(failure)), sentence);
        QCOMPARE(platform::FailureMessage(failure), sentence);
        QCOMPARE(platform::ErrorMessage(jpeg::JpegError(failure)), sentence);
    }

    void blockOutsideNamesTheBlocksThere()
    {
        // Column 9 lies outside a picture 4 blocks wide. The ranges end one below the counts, so
        // 4x3 blocks give columns 0 to 3 and rows 0 to 2.
        QCOMPARE(lessons::image_block::BlockOutsideText(lessons::image_block::BlockOutside{{9, 0}, 4, 3}),
                 std::string("--block '9,0': outside the picture, which has 4x3 blocks (columns 0 to 3, rows 0 to 2)"));
    }

    void otherExceptionsKeepTheirOwnText()
    {
        // An exception that is neither a FileError nor a JpegError has no reason to put into
        // words, so its what() text is passed on.
        QCOMPARE(platform::ErrorMessage(std::runtime_error("plain")), QString("plain"));
    }
};

QTEST_MAIN(FailureTextTest)
#include "failure_text_test.moc"
