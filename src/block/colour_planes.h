// A colour picture as a JPEG coder stores it: three planes, Y at full size
// and Cb and Cr each at the size the subsampling leaves, every plane padded
// to whole blocks as libjpeg pads it.
#pragma once

#include "block/chroma_subsampling.h"
#include "block/colour_image.h"
#include "block/grey_image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace block {

enum class Channel { Y, Cb, Cr };

inline constexpr std::array<Channel, 3> kChannels{Channel::Y, Channel::Cb, Channel::Cr};

// "Y", "Cb", "Cr".
std::string_view ChannelName(Channel channel);

constexpr std::size_t ChannelIndex(Channel channel)
{
    return static_cast<std::size_t>(channel);
}

struct ColourPlane {
    // The plane's own samples, which a decoder shows.
    int Width = 0;
    int Height = 0;
    // Those samples and the padding after them, a whole number of blocks
    // each way: what the coder's blocks are cut from.
    GreyImage Padded;
};

struct ColourPlanes {
    ChromaSampling Sampling = ChromaSampling::Full;
    std::array<ColourPlane, 3> Planes; // in the order of kChannels

    const ColourPlane& Of(Channel channel) const { return Planes[ChannelIndex(channel)]; }
};

// The planes of a picture. Y is padded by repeating the last column and row.
// A chroma sample is the mean of the Cb (or Cr) values of the pixels that
// share it, rounded with halves up; where the picture ends inside a pair, its
// last column or row stands in for the missing one. Across, the padding is
// made at full resolution before the means, as libjpeg makes it; down, the
// last row of means is repeated, as libjpeg does once the picture's rows
// have run out. Throws std::invalid_argument for an inconsistent image.
ColourPlanes MakePlanes(const ColourImage& image, ChromaSampling sampling);

// The plane's size in blocks each way.
int PlaneBlocksAcross(const ColourPlane& plane);
int PlaneBlocksDown(const ColourPlane& plane);

// The MCUs across and down a scan of the planes has.
int McusAcross(const ColourPlanes& planes);
int McusDown(const ColourPlanes& planes);

// A component's blocks in one MCU: Y's as many as share one colour sample.
SharedPixels BlocksInMcu(const ColourPlanes& planes, Channel channel);

// The picture a decoder shows of planes of these stored sizes: each chroma
// sample repeated over the pixels that shared it, then JFIF's inverse
// (RgbOf). Only the planes' own samples are read, never their padding.
ColourImage PlanesToColour(const ColourPlanes& planes, int width, int height);

// Rows first to first + count - 1 of that picture, width pixels each, into
// out, row after row: a band of them worked out on its own.
void PlanesToColourRows(const ColourPlanes& planes, int width, int first, int count, std::uint8_t* out);

} // namespace block
