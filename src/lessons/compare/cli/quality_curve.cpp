#include "lessons/compare/cli/quality_curve.h"

#include "block/image_pass.h"
#include "dct/jpeg_quality.h"
#include "jpeg/jpeg_levels.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

namespace lessons::compare {

namespace {

constexpr int kQualities = kHighestQuality - kLowestQuality + 1;

int ThreadCount(int asked)
{
    const int machine = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(asked > 0 ? asked : machine, 1, std::min(kMostCurveThreads, kQualities));
}

// passThreads share each pass's rows of blocks; 0 for one a core.
std::optional<QualityFigures> Figures(const ComparedPicture& picture, int quality, const std::atomic<bool>* cancel,
                                      int passThreads)
{
    const block::StepTable steps = dct::ScaledLuminanceTable(quality);
    block::ImagePassControl control;
    control.Cancel = cancel;
    control.KeepLevels = true;
    control.Sharing.Threads = passThreads;
    const std::optional<block::ImageResult> result = block::CompressImage(*picture.grey, steps, control);
    if (!result)
        return std::nullopt;
    const jpeg::JpegBytes file = jpeg::EncodeLevels(result->Levels, picture.grey->Width, picture.grey->Height, steps);
    return QualityFigures{quality, file.size(), picture.Pixels(), result->Psnr};
}

} // namespace

std::uint64_t ComparedPicture::Pixels() const
{
    return static_cast<std::uint64_t>(std::max(grey->Width, 0)) * static_cast<std::uint64_t>(std::max(grey->Height, 0));
}

QualityFigures FiguresAt(const ComparedPicture& picture, int quality)
{
    return *Figures(picture, quality, nullptr, 0);
}

std::optional<std::vector<QualityFigures>> QualityCurve(const ComparedPicture& picture, const CurveControl& control)
{
    std::vector<QualityFigures> curve(kQualities);
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex reporting;
    int done = 0;
    std::exception_ptr failure;
    const auto cancelled = [&] { return stop || (control.cancel != nullptr && *control.cancel); };
    // The qualities are shared among the threads, and the cores left over
    // among each quality's rows of blocks.
    const int threads = ThreadCount(control.threads);
    const int passThreads = (block::ThreadsAvailable() + threads - 1) / threads;
    // Each thread takes the next quality not yet taken, so a slow one holds
    // up no other.
    const auto work = [&] {
        for (int index = next++; index < kQualities && !cancelled(); index = next++) {
            try {
                const std::optional<QualityFigures> figures =
                    Figures(picture, kLowestQuality + index, control.cancel, passThreads);
                if (!figures)
                    return;
                curve[static_cast<std::size_t>(index)] = *figures;
            } catch (...) {
                const std::scoped_lock lock(reporting);
                failure = std::current_exception();
                stop = true;
                return;
            }
            const std::scoped_lock lock(reporting);
            ++done;
            if (control.progress)
                control.progress(done, kQualities);
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < threads; ++i)
            helpers.emplace_back(work);
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
    if (cancelled())
        return std::nullopt;
    return curve;
}

} // namespace lessons::compare
