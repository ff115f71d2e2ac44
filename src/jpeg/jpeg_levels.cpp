#include "jpeg/jpeg_levels.h"

#include "block/quantise.h"
#include "jpeg/jpeg_frame.h"
#include "block/run_length.h"
#include "block/zigzag.h"
#include "jpeg/jpeg_output.h"
#include "jpeg/jpeg_session.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace jpeg {

static_assert(kJpegLargestSide == JPEG_MAX_DIMENSION, "the limit is libjpeg's own");

namespace {

constexpr int kBlockSidePixels = 8;

// In 64 bits, so that no size a frame may state overflows on the way.
int Ceiling(std::int64_t value, int divisor)
{
    return static_cast<int>((value + divisor - 1) / divisor);
}

int BlocksFor(int pixels)
{
    return Ceiling(pixels, kBlockSidePixels);
}

// Where each component's blocks stand in the scan. A grey scan codes block
// after block; a colour scan codes MCUs, each with every component's blocks
// of one place, a component's row by row.
struct ScanShape {
    int MaxAcross = 1;
    int MaxDown = 1;
    int McusAcross = 0;
    int McusDown = 0;
};

ScanShape ShapeOf(const LevelFrame& frame)
{
    ScanShape shape;
    for (const LevelComponent& component : frame.Components) {
        shape.MaxAcross = std::max(shape.MaxAcross, component.HorizontalSampling);
        shape.MaxDown = std::max(shape.MaxDown, component.VerticalSampling);
    }
    shape.McusAcross = Ceiling(frame.Width, kBlockSidePixels * shape.MaxAcross);
    shape.McusDown = Ceiling(frame.Height, kBlockSidePixels * shape.MaxDown);
    return shape;
}

bool SamplingOk(const LevelFrame& frame)
{
    const auto factor = [](int value) { return value == 1 || value == 2; };
    const std::vector<LevelComponent>& components = frame.Components;
    if (components.size() == 1)
        return components[0].HorizontalSampling == 1 && components[0].VerticalSampling == 1;
    return components.size() == 3 && factor(components[0].HorizontalSampling) && factor(components[0].VerticalSampling)
        && components[1].HorizontalSampling == 1 && components[1].VerticalSampling == 1
        && components[2].HorizontalSampling == 1 && components[2].VerticalSampling == 1;
}

// Each component's levels in the order the scan codes them, each checked
// against the DC level coded before it in its component. The blocks that only
// fill out an MCU repeat that DC, so they change nothing here.
void CheckCodableInScan(const LevelFrame& frame, const ScanShape& shape)
{
    std::vector<int> predictors(frame.Components.size(), 0);
    for (int mcuRow = 0; mcuRow < shape.McusDown; ++mcuRow)
        for (int mcuCol = 0; mcuCol < shape.McusAcross; ++mcuCol)
            for (std::size_t c = 0; c < frame.Components.size(); ++c) {
                const LevelComponent& component = frame.Components[c];
                const block::ImageLevels& levels = *component.Levels;
                for (int y = 0; y < component.VerticalSampling; ++y)
                    for (int x = 0; x < component.HorizontalSampling; ++x) {
                        const int col = mcuCol * component.HorizontalSampling + x;
                        const int row = mcuRow * component.VerticalSampling + y;
                        if (col >= levels.Across || row >= levels.Down)
                            continue;
                        const block::LevelGrid& block =
                            levels.Blocks[static_cast<std::size_t>(row) * static_cast<std::size_t>(levels.Across)
                                          + static_cast<std::size_t>(col)];
                        // Its bounds hold in any order, and DC is first in both.
                        block::CheckCodable(block, predictors[c]);
                        predictors[c] = block[0];
                    }
            }
}

// What is checked here rather than left to libjpeg, which would only notice
// a bad level in the middle of the scan.
void CheckFrame(const LevelFrame& frame)
{
    if (frame.Width < 0 || frame.Height < 0)
        throw std::invalid_argument("an image size below zero");
    // One table for grey; for colour one or two, Y's and the differences'.
    const std::size_t mostTables = frame.Components.size() == 1 ? 1 : 2;
    if (!SamplingOk(frame) || frame.Tables.empty() || frame.Tables.size() > mostTables)
        throw std::invalid_argument("only a grey frame of one component or a colour frame of three is written");
    for (const block::StepTable& steps : frame.Tables)
        block::CheckSteps(steps);
    const ScanShape shape = ShapeOf(frame);
    for (const LevelComponent& component : frame.Components) {
        if (component.Levels == nullptr || component.Table >= frame.Tables.size())
            throw std::invalid_argument("a component without levels or a table of the frame");
        const block::ImageLevels& levels = *component.Levels;
        const int width = Ceiling(std::int64_t{frame.Width} * component.HorizontalSampling, shape.MaxAcross);
        const int height = Ceiling(std::int64_t{frame.Height} * component.VerticalSampling, shape.MaxDown);
        if (levels.Across != BlocksFor(width) || levels.Down != BlocksFor(height)
            || levels.Blocks.size() != static_cast<std::size_t>(levels.Across) * static_cast<std::size_t>(levels.Down))
            throw std::invalid_argument("the blocks do not cover the image size");
    }
    CheckCodableInScan(frame, shape);
}

// Made before the trapped steps, which may own nothing with a destructor.
struct PreparedFrame {
    std::vector<NaturalTable> Tables;
    std::vector<jvirt_barray_ptr> Arrays;
};

// Block rows of one component into libjpeg's array; CheckFrame bounded each
// level, and both orders are natural.
void CopyLevels(jpeg_compress_struct& info, jvirt_barray_ptr array, const block::ImageLevels& levels)
{
    const auto common = reinterpret_cast<j_common_ptr>(&info);
    const auto across = static_cast<std::size_t>(levels.Across);
    for (int row = 0; row < levels.Down; ++row) {
        JBLOCKARRAY blocks = info.mem->access_virt_barray(common, array, static_cast<JDIMENSION>(row), 1, TRUE);
        const block::LevelGrid* source = levels.Blocks.data() + static_cast<std::size_t>(row) * across;
        for (std::size_t col = 0; col < across; ++col)
            for (std::size_t k = 0; k < source[col].size(); ++k)
                blocks[0][col][k] = static_cast<JCOEF>(source[col][k]);
    }
}

} // namespace

bool FitsJpeg(int width, int height)
{
    return width >= 1 && height >= 1 && width <= kJpegLargestSide && height <= kJpegLargestSide;
}

JpegBytes EncodeFrame(const LevelFrame& frame)
{
    CheckFrame(frame);
    PreparedFrame prepared;
    for (const block::StepTable& steps : frame.Tables)
        prepared.Tables.push_back(ToNaturalTable(steps));
    prepared.Arrays.resize(frame.Components.size());
    MemoryOutput output(frame.Width, frame.Height);
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    auto write = [&] {
        output.Attach(info);
        DescribeFrame(info, frame, prepared.Tables);
        const auto common = reinterpret_cast<j_common_ptr>(&info);
        for (std::size_t c = 0; c < frame.Components.size(); ++c) {
            const LevelComponent& component = frame.Components[c];
            // The writer reads whole MCU rows of block rows, the last one too,
            // so the array has the rows that only fill out an MCU, as zeros.
            const int rows = Ceiling(component.Levels->Down, component.VerticalSampling) * component.VerticalSampling;
            // Zeroed first only where such rows are, since the levels
            // overwrite every other.
            const boolean fills = rows > component.Levels->Down ? TRUE : FALSE;
            prepared.Arrays[c] = info.mem->request_virt_barray(
                common, JPOOL_IMAGE, fills, static_cast<JDIMENSION>(component.Levels->Across),
                static_cast<JDIMENSION>(rows), static_cast<JDIMENSION>(component.VerticalSampling));
        }
        jpeg_write_coefficients(&info, prepared.Arrays.data());
        for (std::size_t c = 0; c < frame.Components.size(); ++c)
            CopyLevels(info, prepared.Arrays[c], *frame.Components[c].Levels);
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    return output.Bytes();
}

JpegBytes EncodeLevels(const block::ImageLevels& levels, int width, int height, const block::StepTable& steps)
{
    LevelFrame frame;
    frame.Width = width;
    frame.Height = height;
    frame.Tables = {steps};
    frame.Components = {LevelComponent{&levels}};
    return EncodeFrame(frame);
}

JpegBytes EncodeColourLevels(const std::array<block::ImageLevels, 3>& levels, block::ChromaSampling sampling, int width,
                             int height, const block::ColourTables& tables)
{
    return EncodeFrame(ColourFrame({&levels[0], &levels[1], &levels[2]}, sampling, width, height, tables));
}

JpegBytes EncodeColourLesson(const block::ColourImage& image, block::ChromaSampling sampling,
                             const block::ColourTables& tables)
{
    block::ImagePassControl control;
    control.KeepLevels = true;
    const std::optional<block::ColourResult> result =
        block::CompressColour(image, block::MakePlanes(image, sampling), tables, control);
    // Nothing cancels this pass, so it always has a result.
    return EncodeColourLevels(result.value().Levels, sampling, image.Width, image.Height, tables);
}

namespace {

// Each marker is two bytes, and a segment's length counts itself.
constexpr std::uint64_t kStartOfImage = 2;
constexpr std::uint64_t kJfif = 2 + 16;
constexpr std::uint64_t kOneTable = 2 + 2 + 1 + 64;
// The standard's DC and AC tables, each in a segment of its own.
constexpr std::uint64_t kDcCodes = 2 + 2 + 1 + 16 + 12;
constexpr std::uint64_t kAcCodes = 2 + 2 + 1 + 16 + 162;
constexpr std::uint64_t kEndOfImage = 2;

// A frame's and a scan's header of that many components.
constexpr std::uint64_t FrameBytes(int components)
{
    return 2 + 2 + 6 + 3 * static_cast<std::uint64_t>(components);
}

constexpr std::uint64_t ScanHeaderBytes(int components)
{
    return 2 + 2 + 1 + 2 * static_cast<std::uint64_t>(components) + 3;
}

} // namespace

std::uint64_t GreyLevelFileBytes(std::uint64_t scanBytes)
{
    return kStartOfImage + kJfif + kOneTable + FrameBytes(1) + kDcCodes + kAcCodes + ScanHeaderBytes(1) + scanBytes +
           kEndOfImage;
}

std::uint64_t ColourLevelFileBytes(std::uint64_t scanBytes)
{
    // Luminance's table and codes, then chrominance's.
    return kStartOfImage + kJfif + 2 * kOneTable + FrameBytes(3) + 2 * (kDcCodes + kAcCodes) + ScanHeaderBytes(3) +
           scanBytes + kEndOfImage;
}

} // namespace jpeg
