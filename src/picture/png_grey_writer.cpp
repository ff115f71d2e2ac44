#include "picture/png_grey_writer.h"

#include "picture/png_trap.h"

#include <png.h>

#include <cstddef>
#include <exception>
#include <new>
#include <stdexcept>

namespace picture {

namespace {

// Qt's writer marks every picture at its default resolution, 96 dots an
// inch as whole dots a metre.
constexpr png_uint_32 kDotsPerMetre = 3780;

// The file as it grows, and what appending to it threw, kept to be thrown
// again once libpng has let go.
struct Sink {
    std::string bytes;
    std::exception_ptr failure;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t count)
{
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    try {
        sink->bytes.append(reinterpret_cast<const char*>(data), count);
        return;
    } catch (...) {
        sink->failure = std::current_exception();
    }
    // Outside the handler: libpng leaves by longjmp, which must not cross one.
    png_error(png, "out of memory");
}

void Flush(png_structp) {}


void Warned(png_structp, png_const_charp) {}

// The writer and its information, destroyed whatever happened.
class Writer {
public:
    explicit Writer(Sink& sink)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, Warned))
        , info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr)
    {
        if (png_ == nullptr || info_ == nullptr)
            throw std::bad_alloc();
        png_set_write_fn(png_, &sink, WriteBytes, Flush);
    }
    ~Writer() { png_destroy_write_struct(&png_, &info_); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

} // namespace

std::string GreyPngOfRows(int width, int height, const block::GreyRows& rows)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("a PNG picture has at least one pixel a side");
    Sink sink;
    Writer writer(sink);
    png_structp png = writer.Png();
    png_infop info = writer.Info();
    // What libpng refused, or appending to the file threw, once it has let go.
    const auto trapped = [&](auto& step) {
        if (!PngTrapped(png, step, sink.failure))
            throw std::runtime_error("libpng could not write the picture");
    };
    auto header = [&] {
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_set_pHYs(png, info, kDotsPerMetre, kDotsPerMetre, PNG_RESOLUTION_METER);
        png_write_info(png, info);
    };
    trapped(header);
    int written = 0;
    rows([&](const std::uint8_t* first, int count) {
        if (count < 0 || count > height - written)
            throw std::invalid_argument("more rows than the picture has");
        const std::uint8_t* row = first;
        auto write = [&] {
            for (int r = 0; r < count; ++r, row += width)
                png_write_row(png, row);
        };
        trapped(write);
        written += count;
    });
    if (written != height)
        throw std::invalid_argument("fewer rows than the picture has");
    auto end = [&] { png_write_end(png, nullptr); };
    trapped(end);
    return std::move(sink.bytes);
}

} // namespace picture
