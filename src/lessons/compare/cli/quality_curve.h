// What a picture costs and how close it stays at each JPEG quality: the
// figures the Image Block lesson shows for its whole picture, at one quality
// or at every quality 1 to 100.
#pragma once

#include "block/chroma_subsampling.h"
#include "block/colour_image.h"
#include "block/colour_planes.h"
#include "block/grey_image.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lessons::compare {

inline constexpr int kLowestQuality = 1;
inline constexpr int kHighestQuality = 100;

// The picture compared, as the block lesson studies it: every quality of the
// lesson is worked out from this one value.
struct ComparedPicture {
    std::shared_ptr<const block::GreyImage> grey;
    // In colour, the picture's colour pixels at the sampling chosen: the
    // figures are then the colour file's, its PSNR over R, G and B together.
    std::shared_ptr<const block::ColourImage> colour = nullptr;
    std::optional<block::ChromaSampling> sampling = std::nullopt;

    bool InColour() const { return sampling.has_value(); }
    std::uint64_t Pixels() const;
};

struct QualityFigures {
    int quality = 0;
    // The size of the file of the lesson's own levels at that quality.
    std::uint64_t bytes = 0;
    std::uint64_t pixels = 0;
    // dB; +infinity when nothing differs.
    double psnr = 0.0;
};

// As the Image Block lesson works them out at that quality's table. The
// picture must fit in a JPEG file (jpeg::FitsJpeg).
QualityFigures FiguresAt(const ComparedPicture& picture, int quality);

// A colour picture at one quality: its figures, as FiguresAt gives them, and
// the picture a decoder shows of the file.
struct ColourQuality {
    QualityFigures figures;
    block::ColourImage rebuilt;
};

// The colour lesson's pass at that quality over planes made of the picture
// (block::MakePlanes at its sampling), or nothing once cancelled.
std::optional<ColourQuality> ColourQualityAt(const ComparedPicture& picture, const block::ColourPlanes& planes,
                                             int quality, const std::atomic<bool>* cancel = nullptr);

struct CurveControl {
    // The picture's rows of blocks done out of all, every quality of a row
    // at once (in colour, its rows of MCUs);
    // called on the curve's calling thread, one call at a time.
    std::function<void(int done, int total)> progress;
    // Read before each row of blocks; once true the curve stops and gives
    // nothing.
    const std::atomic<bool>* cancel = nullptr;
    // How many threads share the rows, the caller's among them; 0 for one a
    // core.
    int threads = 0;
};

// Every quality from 1 to 100 in order, each as FiguresAt gives it, or
// nothing once cancelled. What a thread throws is thrown here, after every
// thread has stopped.
std::optional<std::vector<QualityFigures>> QualityCurve(const ComparedPicture& picture, const CurveControl& control = {});

} // namespace lessons::compare
