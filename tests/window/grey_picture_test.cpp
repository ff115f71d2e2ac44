// Images Qt reads, turned into the block lesson's grey: colour by its luma,
// grey exactly, alpha as if it were not there, and files named byte for byte.
#include "export/file_failure.h"
#include "picture/grey_picture.h"
#include "platform/failure_message.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <string>

namespace {

std::string Bytes(const QString& path)
{
    return path.toLocal8Bit().toStdString();
}

QString ReadFailure(const std::string& path)
{
    try {
        picture::ReadGreyImage(path);
    } catch (const files::FileError& error) {
        return platform::FailureMessage(error.Failure());
    }
    return {};
}

} // namespace

class GreyPictureTest : public QObject {
    Q_OBJECT

private slots:
    void colourBecomesItsLuma_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("RGBA64") << int(QImage::Format_RGBA64);
    }

    void colourBecomesItsLuma()
    {
        QFETCH(int, format);
        // Each weight alone, a grey, a mixture, white, and a sum that rounds down.
        const QList<QRgb> colours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(77, 77, 77),
                                     qRgb(10, 200, 31), qRgb(255, 255, 255), qRgb(1, 0, 1)};
        QImage image(int(colours.size()), 1, QImage::Format_RGB32);
        for (int x = 0; x < colours.size(); ++x)
            image.setPixel(x, 0, colours[x]);
        const block::GreyImage grey = picture::GreyImageOf(image.convertToFormat(QImage::Format(format)));
        QCOMPARE(grey.Width, int(colours.size()));
        QCOMPARE(grey.Height, 1);
        const std::vector<std::uint8_t> expected = {76, 150, 29, 77, 124, 255, 0};
        QCOMPARE(grey.Pixels, expected);
    }

    void eightBitGreyKeepsEveryValue()
    {
        QImage image(256, 3, QImage::Format_Grayscale8);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 256; ++x)
                image.scanLine(y)[x] = static_cast<uchar>((x + 85 * y) % 256);
        const block::GreyImage grey = picture::GreyImageOf(image);
        QCOMPARE(grey.Width, 256);
        QCOMPARE(grey.Height, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 256; ++x)
                QCOMPARE(int(grey.At(x, y)), (x + 85 * y) % 256);
    }

    void indexedImagesReadTheirPalette()
    {
        QImage image(4, 2, QImage::Format_Indexed8);
        image.setColorTable({qRgb(0, 0, 0), qRgb(37, 37, 37), qRgb(254, 254, 254), qRgb(255, 0, 0)});
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                image.setPixel(x, y, static_cast<uint>((x + y) % 4));
        const block::GreyImage grey = picture::GreyImageOf(image);
        const std::vector<std::uint8_t> expected = {0, 37, 254, 76, 37, 254, 76, 0};
        QCOMPARE(grey.Pixels, expected);

        QImage mono(3, 1, QImage::Format_Mono);
        mono.setColorTable({qRgb(200, 200, 200), qRgb(9, 9, 9)});
        mono.setPixel(0, 0, 1);
        mono.setPixel(1, 0, 0);
        mono.setPixel(2, 0, 1);
        QCOMPARE(picture::GreyImageOf(mono).Pixels, (std::vector<std::uint8_t>{9, 200, 9}));
    }

    void sixteenBitGreyIsScaledByQt()
    {
        QImage image(4, 1, QImage::Format_Grayscale16);
        const quint16 values[] = {0, 257, 0x8000, 65535};
        for (int x = 0; x < 4; ++x)
            reinterpret_cast<quint16*>(image.scanLine(0))[x] = values[x];
        const block::GreyImage grey = picture::GreyImageOf(image);
        const QImage byQt = image.convertToFormat(QImage::Format_Grayscale8);
        for (int x = 0; x < 4; ++x)
            QCOMPARE(int(grey.At(x, 0)), int(byQt.constScanLine(0)[x]));
        QCOMPARE(int(grey.At(0, 0)), 0);
        QCOMPARE(int(grey.At(1, 0)), 1);
        QCOMPARE(int(grey.At(3, 0)), 255);
    }

    void alphaIsIgnored()
    {
        // Fully transparent, half and opaque pixels of one colour are one grey.
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(200, 100, 50, 0));
        image.setPixel(1, 0, qRgba(200, 100, 50, 128));
        image.setPixel(2, 0, qRgba(200, 100, 50, 255));
        const std::uint8_t luma = block::GreyOf(200, 100, 50);
        QCOMPARE(picture::GreyImageOf(image).Pixels, (std::vector<std::uint8_t>{luma, luma, luma}));
        QImage greyAlpha(1, 1, QImage::Format_ARGB32);
        greyAlpha.setPixel(0, 0, qRgba(90, 90, 90, 3));
        QCOMPARE(int(picture::GreyImageOf(greyAlpha).At(0, 0)), 90);
    }

    void nullImageIsEmpty()
    {
        const block::GreyImage grey = picture::GreyImageOf(QImage());
        QCOMPARE(grey.Width, 0);
        QCOMPARE(grey.Height, 0);
        QVERIFY(grey.Pixels.empty());
    }

    void fileRoundTripsThroughPng()
    {
        QTemporaryDir dir;
        block::GreyImage original = block::BlankImage(13, 9);
        for (std::size_t i = 0; i < original.Pixels.size(); ++i)
            original.Pixels[i] = static_cast<std::uint8_t>(i * 7);
        // A name that is no UTF-8 at all still reaches the file.
        const std::string path = Bytes(dir.path()) + "/grey\xff\xfe.png";
        std::ofstream(path, std::ios::binary) << picture::GreyPngBytes(original);
        const block::GreyImage read = picture::ReadGreyImage(path);
        QCOMPARE(read.Width, 13);
        QCOMPARE(read.Height, 9);
        QCOMPARE(read.Pixels, original.Pixels);
    }

    void unreadableFilesSayWhy()
    {
        QTemporaryDir dir;
        const std::string missing = Bytes(dir.path()) + "/none.png";
        QCOMPARE(ReadFailure(missing),
                 QString("Could not read %1/none.png: No such file or directory").arg(dir.path()));
        const std::string text = Bytes(dir.path()) + "/text.png";
        std::ofstream(text) << "not a picture";
        QCOMPARE(ReadFailure(text), QString("Could not read %1/text.png: not an image Qt can read").arg(dir.path()));
        QCOMPARE(ReadFailure(Bytes(dir.path())), QString("Could not read %1: Is a directory").arg(dir.path()));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const QString relative = ReadFailure("none.png");
        QDir::setCurrent(previous);
        QCOMPARE(relative, QString("Could not read %1/none.png: No such file or directory").arg(dir.path()));
    }
};

QTEST_MAIN(GreyPictureTest)
#include "grey_picture_test.moc"
