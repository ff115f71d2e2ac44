#include "picture/png_grey_rows.h"

#include "picture/png_trap.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <span>
#include <vector>

namespace picture {

namespace {

// Where libpng reads from, whether it had anything to say, and what reading
// threw, kept to be thrown again once libpng has let go.
struct Source {
    const PngByteSource& read;
    bool warned = false;
    std::exception_ptr failure;
};

// The whole count libpng asks for, false at the file's end before it.
bool Filled(Source& source, unsigned char* into, std::size_t count)
{
    while (count > 0) {
        const std::size_t got = source.read(into, count);
        if (got == 0)
            return false;
        into += got;
        count -= got;
    }
    return true;
}

void ReadBytes(png_structp png, png_bytep into, png_size_t count)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    bool filled = false;
    try {
        filled = Filled(*source, into, count);
    } catch (...) {
        source->failure = std::current_exception();
    }
    // Outside the handler: libpng leaves by longjmp, which must not cross one.
    if (!filled)
        png_error(png, "read past the end");
}

void Warned(png_structp png, png_const_charp)
{
    static_cast<Source*>(png_get_error_ptr(png))->warned = true;
}


// The reader and its information, destroyed whatever happened.
class Reader {
public:
    explicit Reader(Source& source)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, PngFailed, Warned))
        , info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr)
    {
        if (png_ != nullptr)
            png_set_read_fn(png_, &source, ReadBytes);
    }
    ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool Made() const { return png_ != nullptr && info_ != nullptr; }
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

struct Layout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int type = 0;
    int interlace = 0;
    bool transparentColour = false;
};

bool TakenHere(const Layout& layout)
{
    if (layout.interlace != PNG_INTERLACE_NONE || layout.width == 0 || layout.height == 0)
        return false;
    if (layout.type == PNG_COLOR_TYPE_PALETTE)
        return layout.depth == 8;
    const bool eightBit = layout.depth == 8 && !layout.transparentColour;
    return eightBit && (layout.type == PNG_COLOR_TYPE_GRAY || layout.type == PNG_COLOR_TYPE_GRAY_ALPHA
                        || layout.type == PNG_COLOR_TYPE_RGB || layout.type == PNG_COLOR_TYPE_RGB_ALPHA);
}

// The file's rows, read if the file is one of those TakenHere: start is
// told its layout once its header is read, with the palette (its entries,
// empty but for a palette file), and answers whether to go on; take is handed
// each row as stored, channels values a pixel, top to bottom. False for a
// file left to Qt's reader; what reading threw is thrown again.
using RowsStart = std::function<bool(const Layout& layout, std::size_t channels, std::span<const png_color> palette)>;
using RowTake = std::function<void(png_uint_32 y, const unsigned char* row)>;

bool DecodeRows(const PngByteSource& read, const RowsStart& start, const RowTake& take)
{
    std::array<unsigned char, 8> signature{};
    Source source{read, false, nullptr};
    if (!Filled(source, signature.data(), signature.size()) || png_sig_cmp(signature.data(), 0, signature.size()) != 0)
        return false;
    Reader reader(source);
    if (!reader.Made())
        return false;
    png_structp png = reader.Png();
    png_infop info = reader.Info();
    // Nothing for a file libpng stops at; what reading threw is thrown again.
    const auto trapped = [&](auto& step) { return PngTrapped(png, step, source.failure); };
    Layout layout;
    auto header = [&] {
        png_set_sig_bytes(png, static_cast<int>(signature.size()));
        png_read_info(png, info);
        png_get_IHDR(png, info, &layout.width, &layout.height, &layout.depth, &layout.type, &layout.interlace, nullptr,
                     nullptr);
        layout.transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0 && layout.type != PNG_COLOR_TYPE_PALETTE;
    };
    if (!trapped(header) || source.warned || !TakenHere(layout))
        return false;
    png_colorp palette = nullptr;
    int entries = 0;
    if (layout.type == PNG_COLOR_TYPE_PALETTE)
        png_get_PLTE(png, info, &palette, &entries);
    const std::size_t channels = png_get_channels(png, info);
    if (!start(layout, channels, std::span<const png_color>(palette, static_cast<std::size_t>(std::clamp(entries, 0, 256)))))
        return false;
    std::vector<unsigned char> row(static_cast<std::size_t>(layout.width) * channels);
    auto readRow = [&] { png_read_row(png, row.data(), nullptr); };
    auto end = [&] { png_read_end(png, nullptr); };
    for (png_uint_32 y = 0; y < layout.height; ++y) {
        if (!trapped(readRow))
            return false;
        take(y, row.data());
    }
    return trapped(end) && !source.warned;
}

} // namespace

std::optional<block::GreyImage> DecodePngGrey(std::span<const unsigned char> file)
{
    std::size_t at = 0;
    return DecodePngGrey([&](unsigned char* into, std::size_t count) {
        const std::size_t taken = std::min(count, file.size() - at);
        std::memcpy(into, file.data() + at, taken);
        at += taken;
        return taken;
    });
}

std::optional<block::GreyImage> DecodePngGrey(const PngByteSource& read)
{
    block::GreyImage image;
    Layout layout;
    std::size_t channels = 0;
    // A palette's entries turned grey once; alpha, in the palette or the
    // pixels, counts for nothing.
    std::array<std::uint8_t, 256> levels{};
    const auto start = [&](const Layout& file, std::size_t fileChannels, std::span<const png_color> palette) {
        layout = file;
        channels = fileChannels;
        for (std::size_t i = 0; i < palette.size(); ++i)
            levels[i] = block::GreyOf(palette[i].red, palette[i].green, palette[i].blue);
        image = block::BlankImage(static_cast<int>(layout.width), static_cast<int>(layout.height));
        return image.Pixels.size() == std::size_t{layout.width} * layout.height;
    };
    const auto take = [&](png_uint_32 y, const unsigned char* in) {
        const std::size_t width = layout.width;
        std::uint8_t* out = image.Pixels.data() + static_cast<std::size_t>(y) * width;
        switch (layout.type) {
        case PNG_COLOR_TYPE_PALETTE:
            for (std::size_t x = 0; x < width; ++x)
                out[x] = levels[in[x]];
            break;
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            for (std::size_t x = 0; x < width; ++x)
                out[x] = in[x * channels];
            break;
        default:
            for (std::size_t x = 0; x < width; ++x, in += channels)
                out[x] = block::GreyOf(in[0], in[1], in[2]);
        }
    };
    if (!DecodeRows(read, start, take))
        return std::nullopt;
    return image;
}

std::optional<block::ColourImage> DecodePngColour(const PngByteSource& read)
{
    block::ColourImage image;
    Layout layout;
    std::size_t channels = 0;
    std::array<png_color, 256> colours{};
    const auto start = [&](const Layout& file, std::size_t fileChannels, std::span<const png_color> palette) {
        layout = file;
        channels = fileChannels;
        std::copy(palette.begin(), palette.end(), colours.begin());
        image = block::BlankColourImage(static_cast<int>(layout.width), static_cast<int>(layout.height));
        return image.Pixels.size() == 3 * std::size_t{layout.width} * layout.height;
    };
    const auto take = [&](png_uint_32 y, const unsigned char* in) {
        const std::size_t width = layout.width;
        std::uint8_t* out = image.Pixels.data() + image.IndexOf(0, static_cast<int>(y));
        for (std::size_t x = 0; x < width; ++x, out += 3, in += channels)
            switch (layout.type) {
            case PNG_COLOR_TYPE_PALETTE: {
                const png_color& colour = colours[in[0]];
                out[0] = colour.red;
                out[1] = colour.green;
                out[2] = colour.blue;
                break;
            }
            case PNG_COLOR_TYPE_GRAY:
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                std::fill_n(out, 3, in[0]);
                break;
            default:
                std::copy_n(in, 3, out);
            }
    };
    if (!DecodeRows(read, start, take))
        return std::nullopt;
    return image;
}

} // namespace picture
