// Reading a picture file of 12 megapixels, as Open Image… and --image do:
// the safe reading (a regular file checked and bounded, decoded twice into
// images set beforehand so that a reader stopping early shows) beside Qt's
// plain decoding of the same bytes, which the program did before.
#include "block/test_images.h"
#include "picture/grey_picture.h"
#include "picture/picture_file.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A photograph-like picture written once, in the format named.
const std::string& PictureFile(const char* format)
{
    static QTemporaryDir folder;
    static std::string paths[2];
    std::string& path = paths[std::string(format) == "PNG" ? 0 : 1];
    if (path.empty()) {
        path = QDir(folder.path()).filePath(QString("picture.") + format).toStdString();
        picture::QImageOf(block::MakeTestImage(block::TestImage::Texture, kWidth, kHeight))
            .save(QString::fromStdString(path), format);
    }
    return path;
}

void Check(benchmark::State& state, const QImage& image)
{
    if (image.width() != kWidth || image.height() != kHeight)
        state.SkipWithError("the picture was not read");
}

void SafeReading(benchmark::State& state, const char* format)
{
    const std::string& path = PictureFile(format);
    for (auto _ : state) {
        const QImage image = picture::ReadPictureFile(path);
        Check(state, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void PlainDecoding(benchmark::State& state, const char* format)
{
    const std::string& path = PictureFile(format);
    for (auto _ : state) {
        QFile file(QString::fromStdString(path));
        file.open(QIODevice::ReadOnly);
        const QImage image = QImage::fromData(file.readAll());
        Check(state, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK_CAPTURE(SafeReading, png, "PNG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainDecoding, png, "PNG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SafeReading, jpeg, "JPG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainDecoding, jpeg, "JPG")->Unit(benchmark::kMillisecond);

} // namespace
