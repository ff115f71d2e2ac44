// Images Qt reads, turned into the colour lesson's RGB, and pictures of both
// lessons turned upright as their orientation tag says.
#include "block/colour_conversion.h"
#include "block/colour_tables.h"
#include "block/colour_test_image.h"
#include "block/grey_image.h"
#include "jpeg/jpeg_encode.h"
#include "picture/colour_picture.h"
#include "picture/grey_picture.h"

#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

// Lays the colours out as a ColourImage's Pixels are: three bytes each in the order red, green,
// blue, with alpha left out. Two colours give six values.
std::vector<std::uint8_t> ColourOf(std::initializer_list<QRgb> colours)
{
    std::vector<std::uint8_t> values;
    for (const QRgb colour : colours)
        values.insert(values.end(), {static_cast<std::uint8_t>(qRed(colour)), static_cast<std::uint8_t>(qGreen(colour)),
                                     static_cast<std::uint8_t>(qBlue(colour))});
    return values;
}

// A 3x2 picture of six colours far apart, so that even a JPEG file's
// rounding leaves each one recognisable.
QImage SixColours()
{
    // Each colour fills a square of 16 by 16 pixels, the area one MCU covers in 4:2:0, so the
    // colours meet at MCU edges and no chroma sample is averaged over two of them.
    QImage image(48, 32, QImage::Format_RGB32);
    const QRgb colours[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                                {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 0)}};
    // Dividing by 16 picks the square: pixel (40, 20) takes row 1, column 2, which is yellow.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            image.setPixel(x, y, colours[y / 16][x / 16]);
    return image;
}

} // namespace

class ColourPictureTest : public QObject {
    Q_OBJECT

private slots:
    void coloursAreKeptAndAlphaIgnored()
    {
        // ARGB32 keeps colours unmultiplied, so the first pixel still holds 200, 100, 50 under an
        // alpha of 0. In a premultiplied format that colour would already be lost.
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(200, 100, 50, 0));
        image.setPixel(1, 0, qRgba(1, 2, 3, 128));
        image.setPixel(2, 0, qRgba(255, 0, 254, 255));
        const block::ColourImage colour = picture::ColourImageOf(image);
        QCOMPARE(colour.Width, 3);
        QCOMPARE(colour.Height, 1);
        QCOMPARE(colour.Pixels, ColourOf({qRgb(200, 100, 50), qRgb(1, 2, 3), qRgb(255, 0, 254)}));
        // A null image gives an empty picture, not an error.
        QVERIFY(picture::ColourImageOf(QImage()).Pixels.empty());
    }

    // A grey picture's Y plane is the grey lesson's picture, 16-bit grey
    // included, which Qt scales.
    void greyPicturesKeepTheGreyLessonsValues()
    {
        QImage image(4, 1, QImage::Format_Grayscale16);
        // 257 is one 8-bit level, as 65535 / 257 = 255, so the second value is level 1. 0x8000
        // lies about halfway between 127 and 128, where two ways of rounding would part, so both
        // conversions must round alike.
        const quint16 values[] = {0, 257, 0x8000, 65535};
        // Written through the scan line because a QRgb has eight bits to a channel and could not
        // carry these values.
        for (int x = 0; x < 4; ++x)
            reinterpret_cast<quint16*>(image.scanLine(0))[x] = values[x];
        const block::GreyImage grey = picture::GreyImageOf(image);
        const block::ColourImage colour = picture::ColourImageOf(image);
        for (int x = 0; x < 4; ++x) {
            const std::size_t at = colour.IndexOf(x, 0);
            // Equal red, green and blue have neutral chroma, 128 in both planes. The parentheses
            // keep the macro from splitting its argument at the commas inside the braces.
            QCOMPARE(block::YCbCrOf(colour.Pixels[at], colour.Pixels[at + 1], colour.Pixels[at + 2]),
                     (block::YCbCr{grey.At(x, 0), 128, 128}));
        }
    }

    void fileRoundTripsThroughPng()
    {
        QTemporaryDir dir;
        // A row is 13 * 3 = 39 bytes, not a multiple of four, so row padding taken for pixels
        // would shift the picture and show.
        block::ColourImage original = block::BlankColourImage(13, 9);
        for (std::size_t i = 0; i < original.Pixels.size(); ++i)
            original.Pixels[i] = static_cast<std::uint8_t>(i * 7);
        const QString path = dir.filePath("colour.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string bytes = picture::ColourPngBytes(original);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Closing flushes what is still buffered; the file is read back by its path next.
        file.close();
        const block::ColourImage read = picture::ReadColourImage(path.toStdString());
        QCOMPARE(read.Width, 13);
        QCOMPARE(read.Height, 9);
        QCOMPARE(read.Pixels, original.Pixels);
    }

    // Qt Test runs this once, then the test of the same name once per row. The picture is stored
    // with red and blue at the top corners and white and yellow at the bottom ones. A quarter
    // clockwise brings the bottom left to the top left, so the corners read white, red, yellow,
    // blue, and the width becomes 32.
    void turnsAPhotographUpright_data()
    {
        QTest::addColumn<int>("transformation");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QRgb>>("corners"); // top left, top right, bottom left, bottom right
        const QRgb red = qRgb(255, 0, 0);
        const QRgb blue = qRgb(0, 0, 255);
        const QRgb white = qRgb(255, 255, 255);
        const QRgb yellow = qRgb(255, 255, 0);
        QTest::newRow("none") << int(QImageIOHandler::TransformationNone) << 48 << QList<QRgb>{red, blue, white, yellow};
        QTest::newRow("mirrored") << int(QImageIOHandler::TransformationMirror) << 48
                                  << QList<QRgb>{blue, red, yellow, white};
        QTest::newRow("half a turn") << int(QImageIOHandler::TransformationRotate180) << 48
                                     << QList<QRgb>{yellow, white, blue, red};
        QTest::newRow("a quarter clockwise") << int(QImageIOHandler::TransformationRotate90) << 32
                                             << QList<QRgb>{white, red, yellow, blue};
        QTest::newRow("a quarter back") << int(QImageIOHandler::TransformationRotate270) << 32
                                        << QList<QRgb>{blue, yellow, red, white};
    }

    // The tag as a JPEG file carries it; the grey lesson reads the very
    // picture, turned the same way.
    void turnsAPhotographUpright()
    {
        QFETCH(int, transformation);
        QFETCH(int, width);
        QFETCH(QList<QRgb>, corners);
        QTemporaryDir dir;
        const QString path = dir.filePath("tagged.jpg");
        QImageWriter writer(path, "jpeg");
        writer.setQuality(95);
        // The writer stores the turn as a tag and leaves the pixels as they are, so the turning is
        // left to the readers under test.
        writer.setTransformation(QImageIOHandler::Transformations(transformation));
        QVERIFY(writer.write(SixColours()));

        const block::ColourImage colour = picture::ReadColourImage(path.toStdString());
        const block::GreyImage grey = picture::ReadGreyImage(path.toStdString());
        QCOMPARE(colour.Width, width);
        // The sides are 48 and 32 whichever way the picture lies, so the height is 80 less the
        // width.
        QCOMPARE(colour.Height, 80 - width);
        QCOMPARE(grey.Width, width);
        // Two pixels in from each edge, clear of the border. The last row wanted is height - 3,
        // which is 77 - width: for a width of 48 the bottom right place is (45, 29).
        const int places[4][2] = {{2, 2}, {width - 3, 2}, {2, 77 - width}, {width - 3, 77 - width}};
        for (int corner = 0; corner < 4; ++corner) {
            const auto [x, y] = places[corner];
            const std::size_t at = colour.IndexOf(x, y);
            const QRgb expected = corners[corner];
            // JPEG is lossy, so each channel may be off by less than 24. The channels of the six
            // colours are 0 or 255, so no colour can pass for another.
            QVERIFY2(std::abs(colour.Pixels[at] - qRed(expected)) < 24 && std::abs(colour.Pixels[at + 1] - qGreen(expected)) < 24
                         && std::abs(colour.Pixels[at + 2] - qBlue(expected)) < 24,
                     qPrintable(QString("corner %1").arg(corner)));
        }
        for (int y = 0; y < grey.Height; ++y)
            for (int x = 0; x < grey.Width; ++x) {
                const std::size_t at = colour.IndexOf(x, y);
                // No tolerance here: both lessons read the same file, so the grey must be exactly
                // what the colour reader's pixels give, at the same place after turning.
                QCOMPARE(grey.At(x, y), block::GreyOf(colour.Pixels[at], colour.Pixels[at + 1], colour.Pixels[at + 2]));
            }
    }

    // A JPEG photograph is decoded straight into colour, a few rows at a
    // time, to the very pixels Qt decodes: a colour one whose chroma is
    // smoothed up from 4:2:0 and 4:2:2 at sizes that end inside an MCU, and a
    // grey one, whose grey goes into all three.
    void aJpegReadsAsQtDecodesIt()
    {
        QTemporaryDir dir;
        // 101 is 6 * 16 + 5 and 67 is 4 * 16 + 3, so the last column and row of MCUs are partly
        // filled for every sampling, and also in the grey file with its blocks of 8.
        const block::ColourImage picture = block::MakeColourTestImage(101, 67);
        std::vector<jpeg::JpegBytes> files;
        for (const block::ChromaSampling sampling : block::kChromaSamplings)
            files.push_back(jpeg::EncodeColourBaseline(picture, sampling, block::ScaledColourTables(75)));
        files.push_back(jpeg::EncodeBaseline(block::GreyOfColour(picture), block::ScaledColourTables(75).Luminance));
        for (std::size_t f = 0; f < files.size(); ++f) {
            const QString path = dir.filePath(QString("photo%1.jpg").arg(f));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(files[f].data()), qint64(files[f].size()));
            file.close();
            // The reference is Qt's decoding of the whole file, put through the conversion that
            // the first tests check.
            const block::ColourImage byQt = picture::ColourImageOf(QImage(path));
            const block::ColourImage read = picture::ReadColourImage(path.toStdString());
            QCOMPARE(read.Width, 101);
            QCOMPARE(read.Height, 67);
            // Compared byte for byte, so a different way of smoothing the chroma or of rounding
            // fails even where the eye sees no change.
            QVERIFY2(read.Pixels == byQt.Pixels, qPrintable(QString("file %1").arg(f)));
        }
    }

    // A PNG photograph is decoded as its file is read, to the colours Qt
    // decodes: RGB, RGB with alpha (ignored), a palette (its entries' colours)
    // and grey in all three.
    void aPngReadsAsQtDecodesIt()
    {
        QTemporaryDir dir;
        QImage rgb(23, 11, QImage::Format_RGB888);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                rgb.setPixel(x, y, qRgb(x * 11, y * 23, (x * y) % 256));
        QImage alpha = rgb.convertToFormat(QImage::Format_ARGB32);
        // The top row gets alphas from 0 to 220. A reader that blended or premultiplied by alpha
        // would change its colours.
        for (int x = 0; x < alpha.width(); ++x)
            alpha.setPixel(x, 0, qRgba(x * 11, 7, 200, x * 10));
        // An indexed image is saved as a PNG with a palette, so the reader has to look the colours
        // up. Dithering changes the pixels, which is why the reference is read from each file and
        // not taken from the first image.
        const QImage palette = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        const QImage grey = rgb.convertToFormat(QImage::Format_Grayscale8);
        int made = 0;
        for (const QImage& image : {rgb, alpha, palette, grey}) {
            const QString path = dir.filePath(QString("photo%1.png").arg(made++));
            QVERIFY(image.save(path, "PNG"));
            const block::ColourImage byQt = picture::ColourImageOf(QImage(path));
            const block::ColourImage read = picture::ReadColourImage(path.toStdString());
            QCOMPARE(read.Width, 23);
            QCOMPARE(read.Height, 11);
            QVERIFY2(read.Pixels == byQt.Pixels, qPrintable(path));
        }
    }

    // Every tag turns the picture as Qt's own automatic transform does.
    void turnsAsQtDoesForEveryTag()
    {
        QTemporaryDir dir;
        // Mirror, flip and quarter turn are bits 1, 2 and 4, so 0 to 7 covers all their
        // combinations, including the mirrored quarter turns that the corner test leaves out.
        for (int transformation = 0; transformation < 8; ++transformation) {
            const QString path = dir.filePath(QString("tagged%1.jpg").arg(transformation));
            QImageWriter writer(path, "jpeg");
            writer.setTransformation(QImageIOHandler::Transformations(transformation));
            QVERIFY(writer.write(SixColours()));
            QImageReader reader(path);
            // Off by default in QImageReader; without it Qt would return the picture as stored,
            // and the tagged files would not match.
            reader.setAutoTransform(true);
            const block::ColourImage byQt = picture::ColourImageOf(reader.read());
            const block::ColourImage read = picture::ReadColourImage(path.toStdString());
            QCOMPARE(read.Width, byQt.Width);
            QCOMPARE(read.Height, byQt.Height);
            // Turning moves whole pixels without changing them, so both results can be compared
            // exactly although the file is a lossy JPEG.
            QVERIFY2(read.Pixels == byQt.Pixels, qPrintable(QString("transformation %1").arg(transformation)));
        }
    }
};

QTEST_MAIN(ColourPictureTest)
#include "colour_picture_test.moc"
