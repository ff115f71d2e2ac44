/*
 * Drives a colour picture through the band pass in one go, and works out single blocks for the
 * lesson. CompressColour moves the figures and pixels out of ColourBandPass. StudyColourBlock
 * instead quantises from the planes on demand, and PreviousDcInScan walks back through the
 * interleaved scan to find the DC level its difference starts from, so no earlier pass is needed.
 */
#include "block/colour_pass.h"

#include "block/block_grid.h"
#include "block/chrominance_tables.h"
#include "block/psnr.h"
#include "block/quantise.h"
#include "block/zigzag.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace block {

namespace {

bool RealBlock(const ColourPlane& plane, int col, int row)
{
    return col < PlaneBlocksAcross(plane) && row < PlaneBlocksDown(plane);
}

} // namespace

std::optional<ColourResult> CompressColour(const ColourImage& image, const ColourPlanes& planes,
    const ColourTables& tables, const ImagePassControl& control)
{
    // The whole picture as one band.
    ColourBandPass pass(image, planes, tables, control, McusDown(planes));
    const bool any = pass.Next();
    // Cancelled is asked before the missing band is looked at, since only an uncancelled pass
    // without a band may be given the blank picture below.
    if (pass.Cancelled())
        return std::nullopt;
    ColourResult result = pass.Figures();
    if (!any) {
        result.Rebuilt = BlankColourImage(image.Width, image.Height);
        result.RebuiltPlanes = planes;
        return result;
    }
    ColourBand band = pass.TakeBand();
    result.Rebuilt = std::move(band.Rebuilt);
    result.RebuiltPlanes = std::move(band.RebuiltPlanes);
    if (control.KeepLevels)
        result.Levels = std::move(band.Levels);
    return result;
}

int PreviousDcInScan(const ColourPlanes& planes, Channel channel, int col, int row, const StepTable& steps)
{
    const ColourPlane& plane = planes.Of(channel);
    const SharedPixels inMcu = BlocksInMcu(planes, channel);
    const int perMcu = inMcu.Across * inMcu.Down;
    // The block's place in the component's scan order, then back from it
    // past the filling blocks, which repeat the DC before them.
    const auto mcu = static_cast<std::int64_t>(row / inMcu.Down) * McusAcross(planes) + col / inMcu.Across;
    // With 2x2 Y blocks to an MCU, block (2, 0) is the first of MCU 1, so place is 1 * 4 + 0 + 0 =
    // 4; the walk then tries place 3, which is block (1, 1) of MCU 0.
    std::int64_t place = mcu * perMcu + (row % inMcu.Down) * inMcu.Across + col % inMcu.Across;
    while (--place >= 0) {
        const std::int64_t mcuIndex = place / perMcu;
        const auto within = static_cast<int>(place % perMcu);
        const int c = static_cast<int>(mcuIndex % McusAcross(planes)) * inMcu.Across + within % inMcu.Across;
        const int r = static_cast<int>(mcuIndex / McusAcross(planes)) * inMcu.Down + within / inMcu.Across;
        // With a single row of Y blocks, places 3 and 2 lie in row 1 and are passed over, and
        // place 1, block (1, 0), gives the DC.
        if (RealBlock(plane, c, r))
            return Quantise(BlockAt(plane.Padded, c, r), steps)[0];
    }
    return 0;
}

BlockLesson StudyColourBlock(const ColourPlanes& planes, Channel channel, int col, int row, const ColourTables& tables)
{
    const ColourPlane& plane = planes.Of(channel);
    const StepTable& steps = StepsOf(tables, channel);
    const PixelBlock samples = BlockAt(plane.Padded, col, row);
    return StudyPixels(samples, PreviousDcInScan(planes, channel, col, row, steps), steps, CodeLengthsOf(channel));
}

} // namespace block
