// Writes what the lessons compute, for a reference written apart from them
// (exact_reference.py) to check digit by digit: every block of a picture with
// its levels and rebuilt pixels at some qualities, and random rows with their
// coefficient worksheets at every quality and their compaction worksheet.
#include "block/block_grid.h"
#include "block/block_rebuild.h"
#include "block/image_pass.h"
#include "block/quantise.h"
#include "dct/comparison_text.h"
#include "dct/jpeg_quality.h"
#include "dct/number_text.h"
#include "dct/quantised_text.h"
#include "synthetic_pictures.h"

#include <cstdio>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The cast prints a sample of type double as 12, where std::to_string alone would give 12.000000.
// The space after the last value becomes the line end, so values must hold at least one: back() on
// an empty string is undefined.
template <class Values>
void Line(const Values& values)
{
    std::string text;
    for (const auto value : values)
        text += std::to_string(static_cast<int>(value)) + ' ';
    text.back() = '\n';
    std::cout << text;
}

// A reader has to take the lines in this order: size, pixels of each block in raster order, then
// for each quality a heading, two lines per block (levels, rebuilt pixels) and the psnr. Two
// blocks thus give two pixel lines, then four block lines per quality.
void DumpPicture(const std::string& name, int width, int height, const std::vector<int>& qualities)
{
    const block::GreyImage image = block::SyntheticPicture(name, width, height);
    std::cout << "picture " << width << ' ' << height << '\n';
    const int across = block::BlocksAcross(image);
    const int down = block::BlocksDown(image);
    for (int row = 0; row < down; ++row)
        for (int col = 0; col < across; ++col)
            Line(block::BlockAt(image, col, row));
    for (const int quality : qualities) {
        const block::StepTable steps = dct::ScaledLuminanceTable(quality);
        std::cout << "quality " << quality << '\n';
        for (int row = 0; row < down; ++row)
            for (int col = 0; col < across; ++col) {
                const block::LevelGrid levels = block::Quantise(block::BlockAt(image, col, row), steps);
                Line(levels);
                Line(block::RebuildBlock(levels, steps));
            }
        const auto result = block::CompressImage(image, steps);
        std::cout << "psnr " << (std::isinf(result->Psnr) ? std::string("inf") : dct::FormatFixed(result->Psnr, 2)) << '\n';
    }
}

void DumpRows(unsigned seed, int count)
{
    // The standard fixes the numbers mt19937 yields, and a plain remainder brings in no
    // library-dependent distribution, so a seed gives the same samples everywhere. One engine
    // serves all rows: a larger count only adds rows at the end.
    std::mt19937 engine(seed);
    for (int r = 0; r < count; ++r) {
        DctModel model;
        for (auto& sample : model.Samples)
            sample = static_cast<double>(engine() % 256);
        Line(model.Samples);
        for (int quality = dct::kLowestQuality; quality <= dct::kHighestQuality; ++quality)
            std::cout << dct::QuantisedCoefficientsText(dct::QuantiseRow(model, dct::QualityQuantisation{quality}));
        std::cout << dct::CompactionWorksheetText(model.Samples);
    }
}

// 10,50 gives 10 and 50. An empty list gives no qualities, which leaves a picture dump with its
// source pixels alone; an empty item between commas makes std::stoi throw.
std::vector<int> Qualities(const std::string& list)
{
    std::vector<int> qualities;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        qualities.push_back(std::stoi(item));
    return qualities;
}

} // namespace

int main(int argc, char** argv)
{
    // The program name is left out, so args[0] is the mode and the sizes tested below count it
    // too.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "picture") {
        DumpPicture(args[1], std::stoi(args[2]), std::stoi(args[3]), Qualities(args[4]));
        return 0;
    }
    if (args.size() == 3 && args[0] == "rows") {
        DumpRows(static_cast<unsigned>(std::stoul(args[1])), std::stoi(args[2]));
        return 0;
    }
    std::cerr << "usage: lesson_dump picture NAME WIDTH HEIGHT Q,Q,... | rows SEED COUNT\n";
    return 2;
}
