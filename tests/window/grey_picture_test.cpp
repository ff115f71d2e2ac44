// Images Qt reads, turned into the block lesson's grey: colour by its luma,
// grey exactly, alpha as if it were not there, and files named byte for byte.
#include "block/colour_pass.h"
#include "block/colour_test_image.h"
#include "block/test_images.h"
#include "dct/jpeg_quality.h"
#include "export/file_failure.h"
#include "jpeg/jpeg_encode.h"
#include "picture/grey_picture.h"
#include "picture/png_grey_rows.h"
#include "picture/png_grey_writer.h"
#include "platform/failure_message.h"

#include <QBuffer>
#include <QtEndian>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <fstream>
#include <string>

namespace {

std::string Bytes(const QString& path)
{
    return path.toLocal8Bit().toStdString();
}

// The picture as Qt itself decodes the file, turned grey, or the sentence
// saying why it cannot be read.
struct Reading {
    block::GreyImage Grey;
    QString Failure;
};

Reading ReadThroughQt(const std::string& file)
{
    QByteArray bytes = QByteArray::fromStdString(file);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    return {picture::GreyImageOf(image), image.isNull() ? reader.errorString() : QString()};
}

// The file read as the program reads it gives what Qt's own decoding
// gives: the same grey picture, or a failure.
void ReadsAsQtReadsIt(const QByteArray& file)
{
    QTemporaryDir dir;
    const std::string path = Bytes(dir.path()) + "/photo";
    std::ofstream(path, std::ios::binary) << file.toStdString();
    const Reading expected = ReadThroughQt(file.toStdString());
    Reading read;
    try {
        read.Grey = picture::ReadGreyImage(path);
    } catch (const files::FileError& error) {
        read.Failure = platform::FailureMessage(error.Failure());
    }
    QCOMPARE(read.Failure.isEmpty(), expected.Failure.isEmpty());
    QCOMPARE(read.Grey.Width, expected.Grey.Width);
    QCOMPARE(read.Grey.Height, expected.Grey.Height);
    QVERIFY(read.Grey.Pixels == expected.Grey.Pixels);
}

// A PNG file of the given chunks after the signature, each given by its
// type and data: what no writer at hand makes, such as an interlaced one.
QByteArray PngOf(const QList<std::pair<QByteArray, QByteArray>>& chunks)
{
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    for (const auto& [type, data] : chunks) {
        const QByteArray typed = type + data;
        file += bigEndian(quint32(data.size())) + typed
            + bigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
    }
    return file;
}

// An 8-bit picture of that PNG colour type, one byte of each sample counting up.
QByteArray CraftedPng(int width, int height, char colourType, int channels, const QByteArray& between, char interlace = 0)
{
    QByteArray header;
    for (const int side : {width, height})
        header += QByteArray(1, char(side >> 24)) + char(side >> 16) + char(side >> 8) + char(side);
    header += QByteArray(1, 8) + colourType + char(0) + char(0) + interlace;
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        rows += char(0);
        for (int x = 0; x < width * channels; ++x)
            rows += char(37 * x + 11 * y);
    }
    const QByteArray packed = qCompress(rows).mid(4); // zlib's own stream, without Qt's length
    QList<std::pair<QByteArray, QByteArray>> chunks{{"IHDR", header}};
    if (!between.isEmpty())
        chunks.append({between.left(4), between.mid(4)});
    chunks.append({{"IDAT", packed}, {"IEND", {}}});
    return PngOf(chunks);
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

    // A photograph is decoded straight to grey, a few rows at a time: the
    // very grey Qt's own decoding to colour gives, at every sampling, at
    // sizes that end inside a block and inside a chroma sample, baseline or
    // progressive; and a file cut short or spoiled reads as Qt reads it.
    void jpegsReadAsQtDecodesThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        const auto lesson = [](block::ChromaSampling sampling, int width, int height) {
            const block::ColourImage colour = block::MakeColourTestImage(width, height, block::ColourTestImage::Wash);
            const jpeg::JpegBytes bytes = jpeg::EncodeColourBaseline(colour, sampling, block::ScaledColourTables(85));
            return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        };
        QTest::newRow("4:4:4") << lesson(block::ChromaSampling::Full, 37, 21);
        QTest::newRow("4:2:2") << lesson(block::ChromaSampling::HalfAcross, 45, 19);
        QTest::newRow("4:2:0") << lesson(block::ChromaSampling::HalfEachWay, 33, 35);
        QTest::newRow("4:2:0, one pixel") << lesson(block::ChromaSampling::HalfEachWay, 1, 1);
        const block::GreyImage grey = block::MakeTestImage(block::TestImage::Texture, 41, 27);
        const jpeg::JpegBytes greyBytes = jpeg::EncodeBaseline(grey, dct::ScaledLuminanceTable(60));
        QTest::newRow("grey") << QByteArray(reinterpret_cast<const char*>(greyBytes.data()), qsizetype(greyBytes.size()));
        const auto byQt = [](bool progressive, bool optimised) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setProgressiveScanWrite(progressive);
            writer.setOptimizedWrite(optimised);
            QImage image(53, 29, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (255 - 5 * y) % 256));
            writer.write(image);
            return bytes;
        };
        QTest::newRow("progressive") << byQt(true, false);
        QTest::newRow("optimised") << byQt(false, true);
        const QByteArray whole = lesson(block::ChromaSampling::HalfEachWay, 64, 64);
        QTest::newRow("cut short") << whole.left(whole.size() / 2);
        QByteArray spoiled = whole;
        for (qsizetype at = whole.size() / 2; at < whole.size() / 2 + 40; ++at)
            spoiled[at] = char(0xD7 ^ at);
        QTest::newRow("spoiled") << spoiled;
        QTest::newRow("header only") << whole.left(300);
    }

    void jpegsReadAsQtDecodesThem()
    {
        QFETCH(QByteArray, file);
        ReadsAsQtReadsIt(file);
    }

    // A PNG photograph is read a row at a time straight to grey: the very
    // grey Qt's own decoding gives for every colour type, with or without
    // alpha, a palette's transparency and a gamma Qt leaves unapplied; the
    // files left to Qt (sixteen bits, a transparent grey, interlaced, cut
    // short, a spoiled check sum) read as Qt reads them.
    void pngsReadAsQtDecodesThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        const auto written = [](QImage::Format format) {
            QImage image(29, 17, QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgba((x * 37 + y * 11) % 256, (x * y) % 256, (255 - 5 * y) % 256, 9 * x));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            const QImage converted = format == QImage::Format_Indexed8
                ? image.convertToFormat(format, Qt::ThresholdDither | Qt::AvoidDither)
                : image.convertToFormat(format);
            converted.save(&buffer, "PNG");
            return bytes;
        };
        QTest::newRow("grey") << written(QImage::Format_Grayscale8);
        QTest::newRow("RGB") << written(QImage::Format_RGB32);
        QTest::newRow("RGBA") << written(QImage::Format_ARGB32);
        QTest::newRow("palette") << written(QImage::Format_Indexed8);
        QTest::newRow("sixteen-bit grey") << written(QImage::Format_Grayscale16);
        QTest::newRow("sixteen-bit RGBA") << written(QImage::Format_RGBA64);
        const QByteArray gamma = QByteArray("gAMA") + QByteArray("\0\0\x4e\x20", 4);
        QTest::newRow("grey and alpha") << CraftedPng(7, 5, 4, 2, {});
        QTest::newRow("RGB with a gamma") << CraftedPng(7, 5, 2, 3, gamma);
        QTest::newRow("transparent grey") << CraftedPng(7, 5, 0, 1, QByteArray("tRNS") + QByteArray("\0\x25", 2));
        QTest::newRow("interlaced") << CraftedPng(1, 1, 2, 3, {}, 1);
        const QByteArray whole = written(QImage::Format_RGB32);
        QTest::newRow("cut short") << whole.left(whole.size() - 30);
        QByteArray spoiled = whole;
        spoiled[whole.size() - 20] = char(spoiled[whole.size() - 20] ^ 0x40);
        QTest::newRow("spoiled") << spoiled;
    }

    void pngsReadAsQtDecodesThem()
    {
        QFETCH(QByteArray, file);
        ReadsAsQtReadsIt(file);
    }

    // Written a band at a time, a picture's PNG file is byte for byte the
    // one Qt writes of the whole picture, whatever the bands: a smooth, a
    // sharp, a busy and a flat picture, one pixel, a row and a column alone,
    // sides inside a block, and bands of one row up to the whole picture.
    void pngsWrittenByBandsAreQtsOwn_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("band");
        QTest::newRow("smooth") << 0 << 301 << 203 << 8;
        QTest::newRow("sharp") << 1 << 640 << 480 << 120;
        QTest::newRow("busy") << 2 << 1001 << 777 << 24;
        QTest::newRow("strokes, bands of a row") << 3 << 97 << 45 << 1;
        QTest::newRow("flat, one band") << 4 << 200 << 150 << 150;
        QTest::newRow("one pixel") << 2 << 1 << 1 << 8;
        QTest::newRow("a row") << 2 << 700 << 1 << 8;
        QTest::newRow("a column") << 2 << 1 << 90 << 16;
    }

    void pngsWrittenByBandsAreQtsOwn()
    {
        QFETCH(int, picture);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, band);
        block::GreyImage image = block::BlankImage(width, height);
        if (picture < int(block::kTestImages.size()))
            image = block::MakeTestImage(block::kTestImages[std::size_t(picture)], width, height);
        else
            std::fill(image.Pixels.begin(), image.Pixels.end(), std::uint8_t{77});
        const std::string file = picture::GreyPngOfRows(width, height, [&](const block::GreyRowsTaker& take) {
            for (int y = 0; y < height; y += band)
                take(image.Pixels.data() + std::size_t(y) * std::size_t(width), std::min(band, height - y));
        });
        QVERIFY(file == picture::GreyPngBytes(image));
    }

    // A PNG decoded as it is read: a file that ends early is left to Qt,
    // and a failure of the read itself, wherever it comes, is the read's
    // own, never a picture Qt is asked to decode.
    void pngReadFailuresComeOutAsTheyAre()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
        QByteArray file;
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
        const auto bytes = [&](qsizetype end, bool throws) {
            return [&file, end, throws, at = qsizetype{0}](unsigned char* into, std::size_t count) mutable {
                if (at >= end && throws)
                    files::ThrowReadError("photo.png", EIO);
                const qsizetype taken = std::min({qsizetype(count), end - at, file.size() - at});
                std::memcpy(into, file.constData() + at, std::size_t(taken));
                at += taken;
                return std::size_t(taken);
            };
        };
        QVERIFY(picture::DecodePngGrey(bytes(file.size(), false)).has_value());
        // In the signature, the header, the pixels and the last chunk's check sum.
        for (const qsizetype end : {qsizetype(0), qsizetype(5), qsizetype(20), file.size() / 2, file.size() - 2}) {
            QVERIFY(!picture::DecodePngGrey(bytes(end, false)).has_value());
            try {
                picture::DecodePngGrey(bytes(end, true));
                QFAIL(qPrintable(QString("no failure after %1 bytes").arg(end)));
            } catch (const files::FileError& error) {
                QCOMPARE(error.Failure().systemError, EIO);
            }
        }
    }

    // Read straight to grey, a tagged photograph stands as Qt's automatic
    // transform turns it, whichever of the eight tags it carries.
    void turnsEveryTagAsQtDoes()
    {
        QTemporaryDir dir;
        QImage image(23, 14, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(11 * x, 17 * y, 255 - 9 * x));
        for (int transformation = 0; transformation < 8; ++transformation) {
            const QString path = dir.filePath(QString("tagged%1.jpg").arg(transformation));
            QImageWriter writer(path, "jpeg");
            writer.setTransformation(QImageIOHandler::Transformations(transformation));
            QVERIFY(writer.write(image));
            QImageReader reader(path);
            reader.setAutoTransform(true);
            const block::GreyImage byQt = picture::GreyImageOf(reader.read());
            const block::GreyImage read = picture::ReadGreyImage(path.toStdString());
            QCOMPARE(read.Width, byQt.Width);
            QCOMPARE(read.Height, byQt.Height);
            QVERIFY2(read.Pixels == byQt.Pixels, qPrintable(QString("transformation %1").arg(transformation)));
        }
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
