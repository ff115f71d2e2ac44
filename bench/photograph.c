/* A photograph-like picture of any size, written as a JPEG or PNG file row
 * by row, so that pictures of a hundred megapixels are made in a moment and
 * in little memory: smooth shading, a disc, hard-edged patches and noise.
 *
 * Usage: photograph WIDTH HEIGHT colour|grey FILE.jpg|FILE.png
 */
#include <stdio.h> /* jpeglib.h needs FILE and size_t declared first */
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>
#include <png.h>

#include <math.h>

static unsigned char Clamp(int value)
{
    return (unsigned char)(value < 0 ? 0 : value > 255 ? 255 : value);
}

/* One row of RGB or grey (with the lesson's weights) at row y. */
static void MakeRow(unsigned char* row, int width, int height, int y, int grey, unsigned* noise)
{
    for (int x = 0; x < width; ++x) {
        const double u = (double)x / width, v = (double)y / height;
        *noise = *noise * 1103515245u + 12345u;
        const int n = (int)((*noise >> 16) % 13) - 6;
        const double disc = ((u - .4) * (u - .4) + (v - .5) * (v - .5) < .04) ? 80 : 0;
        int r = (int)(128 + 90 * sin(6 * u + 2 * v) + disc + n);
        int g = (int)(120 + 70 * cos(5 * v - 3 * u) + 0.5 * disc + n);
        const int b = (int)(100 + 60 * sin(9 * u * v + 1) - disc + n);
        if ((x / 97 + y / 131) % 7 == 0) {
            r = 240 - r / 4;
            g = 30 + g / 5;
        }
        if (grey) {
            row[x] = (unsigned char)((299 * Clamp(r) + 587 * Clamp(g) + 114 * Clamp(b) + 500) / 1000);
        } else {
            row[3 * x] = Clamp(r);
            row[3 * x + 1] = Clamp(g);
            row[3 * x + 2] = Clamp(b);
        }
    }
}

static int WriteJpeg(FILE* out, int width, int height, int grey, unsigned char* row)
{
    struct jpeg_compress_struct info;
    struct jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = (JDIMENSION)width;
    info.image_height = (JDIMENSION)height;
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    unsigned noise = 12345;
    for (int y = 0; y < height; ++y) {
        MakeRow(row, width, height, y, grey, &noise);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 0;
}

static int WritePng(FILE* out, int width, int height, int grey, unsigned char* row)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png_create_info_struct(png);
    if (png == NULL || info == NULL || setjmp(png_jmpbuf(png)))
        return 1;
    png_init_io(png, out);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    /* Quick to write: only the decoding is measured. */
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    unsigned noise = 12345;
    for (int y = 0; y < height; ++y) {
        MakeRow(row, width, height, y, grey, &noise);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: photograph WIDTH HEIGHT colour|grey FILE.jpg|FILE.png\n");
        return 2;
    }
    const int width = atoi(argv[1]), height = atoi(argv[2]);
    const int grey = strcmp(argv[3], "grey") == 0;
    const size_t length = strlen(argv[4]);
    const int png = length > 4 && strcmp(argv[4] + length - 4, ".png") == 0;
    FILE* out = fopen(argv[4], "wb");
    unsigned char* row = malloc((size_t)width * 3);
    if (width < 1 || height < 1 || out == NULL || row == NULL) {
        fprintf(stderr, "photograph: cannot make %s\n", argv[4]);
        return 1;
    }
    const int failed = png ? WritePng(out, width, height, grey, row) : WriteJpeg(out, width, height, grey, row);
    free(row);
    return fclose(out) != 0 || failed;
}
