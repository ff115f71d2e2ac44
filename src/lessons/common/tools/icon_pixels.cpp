// Build step: writes the window icon's PNG sizes out as C++ arrays of ARGB
// pixels, so that a start shows the icon without decoding a PNG.
//
// Usage: icon_pixels OUTPUT PNG...   (each PNG square; its width names it)
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUTPUT PNG...\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Made at build time by icon_pixels from the icon's PNG sizes.\n");
    QString sizes;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pixels: %s is not a square picture\n", argv[i]);
            return 1;
        }
        const int size = image.width();
        std::fprintf(out, "constexpr std::uint32_t kIcon%dPixels[] = {", size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                std::fprintf(out, "%s0x%08xu", (x | y) == 0 ? "" : ",", image.pixel(x, y));
        std::fprintf(out, "};\n");
        sizes += QString("{%1, kIcon%1Pixels}, ").arg(size);
    }
    std::fprintf(out, "constexpr IconPicture kIconPictures[] = {%s};\n", qPrintable(sizes));
    return std::fclose(out) == 0 ? 0 : 1;
}
