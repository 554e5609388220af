/*
 * Writes and reads 8-bit RGB images as PNG files. Both functions open the file, create the libpng
 * structs, set the jump target for errors, and then move the picture row by row. The File wrapper
 * closes the stream on each return, while the libpng structs are destroyed by hand.
 */
#include "platform/device/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace engine {
namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

} // namespace

bool WritePng(const std::filesystem::path& path, const RgbImage& image, std::string& error) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot open " + path.string() + " for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here, so this must come before the calls that may
    // fail. The null check comes first because png_jmpbuf needs a valid struct.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng could not write " + path.string();
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, image.At(0, y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::optional<RgbImage> ReadPng(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    RgbImage image;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // These transformations bring files to 8-bit RGB: 16-bit samples are cut to 8, alpha is
    // dropped and palette entries become colours. They must be set before png_read_update_info,
    // which makes the info describe the converted rows.
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_palette_to_rgb(png);
    png_read_update_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    // Greyscale pictures are not expanded, so they arrive with one channel and are refused.
    if (png_get_channels(png, info) != 3) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        // Rows lie packed without padding: at width 2, row 1 starts at byte 6.
        png_read_row(png, image.pixels.data() + static_cast<size_t>(y) * image.width * 3, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

} // namespace engine
