/*
 * Evaluates the model's curve at each position, formats the rows in memory and hands the finished
 * text to ReplaceFileContent in one piece.
 */
#include "export/export.h"

#include "dct/curve_positions.h"
#include "dct/dct.h"
#include "export/file_replace.h"
#include "dct/number_text.h"

namespace files {

namespace {

constexpr int kDecimals = 6;
constexpr const char* kLineEnd = "\r\n";

} // namespace

std::string RebuiltSignalText(const DctModel& model)
{
    // The first lines run the curve beside the samples, the rest continue the curve.
    std::string text;
    int k = 0;
    for (const double x : dct::CurvePositions()) {
        text += dct::FormatFixed(EvaluateIDCT(model, x), kDecimals) + '\t' + dct::FormatFixed(x, kDecimals);
        // Samples go by row, not by position: row 3 holds the curve at 0.3 beside sample 3. The
        // index is written as one character, which holds only for k below 10.
        if (k < dct::kBlockLength)
            text += '\t' + dct::FormatFixed(model.Samples[static_cast<std::size_t>(k)], kDecimals) + '\t' + static_cast<char>('0' + k);
        text += kLineEnd;
        ++k;
    }
    return text;
}

void ExportRebuiltSignal(const DctModel& model, const std::string& path)
{
    ReplaceFileContent(path, RebuiltSignalText(model));
}

} // namespace files
