// One step of resizing the Image Block window's picture of 12 megapixels: the
// view shown and made 1 pixel wider, so the picture is fitted again, and
// painted; beside it the smooth scaling of the whole picture that each step
// cost before, to the same size. Each step checks that it painted, or made a
// picture of the new size.
#include "paint_count.h"
#include "block/test_images.h"
#include "lessons/image_block/picture_view.h"
#include "picture/grey_picture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

namespace {

const QImage& Photograph()
{
    static const QImage picture =
        picture::QImageOf(block::MakeTestImage(block::TestImage::Texture, 4000, 3000));
    return picture;
}

void ResizeStepRefitsThePicture(benchmark::State& state)
{
    lessons::image_block::PictureView view;
    view.resize(800, 600);
    view.SetPicture(Photograph());
    view.show();
    QApplication::processEvents();
    Paints paints(view);
    int width = 800;
    for (auto _ : state) {
        width = width == 900 ? 800 : width + 1;
        view.resize(width, 600);
        view.repaint();
        if (paints.count == 0) {
            state.SkipWithError("the view was not painted");
            break;
        }
        paints.count = 0;
    }
}
BENCHMARK(ResizeStepRefitsThePicture)->Unit(benchmark::kMillisecond);

void WholePictureScaledSmoothly(benchmark::State& state)
{
    int width = 800;
    for (auto _ : state) {
        width = width == 900 ? 800 : width + 1;
        const QSize size = Photograph().size().scaled(width, 600, Qt::KeepAspectRatio);
        const QImage fitted = Photograph().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (fitted.size() != size)
            state.SkipWithError("the picture was not scaled to the new size");
    }
}
BENCHMARK(WholePictureScaledSmoothly)->Unit(benchmark::kMillisecond);

} // namespace
