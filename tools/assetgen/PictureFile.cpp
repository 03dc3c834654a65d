/*
 * Moves pictures between cairo surfaces and files. Paths ending in ".jpg" go through stb and need
 * converting between cairo's 32-bit words and stb's separate RGB bytes; other paths are treated as
 * PNG and left to cairo. The prepared file is made from the picture file on disk, not from a
 * surface, so the picture has to be written first.
 */
#include "PictureFile.hpp"

#include <cstdint>
#include <stdexcept>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "engine/TextureFile.hpp"

namespace assetgen {

namespace {

// Case matters: "a.JPG" does not match ".jpg". The size test must come first, as the subtraction
// would wrap around for a path shorter than the extension.
bool hasExtension(const std::string& path, const char* ext) {
    std::string e = ext;
    return path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
}

// Cairo keeps premultiplied ARGB in native-endian words; over black, premultiplied is the
// colour itself.
std::vector<unsigned char> rgbOverBlack(cairo_surface_t* s) {
    // Drawing may still be pending in cairo; it has to be finished before the pixels are read
    // directly.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<unsigned char> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are `stride` bytes apart, which can be more than w * 4. Shifting the whole word
            // gives the right channels on either byte order.
            uint32_t px = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            unsigned char* o = &rgb[(size_t(y) * w + x) * 3];
            // Half-transparent white is stored as 0x80808080 and comes out as the grey 128, 128,
            // 128.
            o[0] = (px >> 16) & 0xff;
            o[1] = (px >> 8) & 0xff;
            o[2] = px & 0xff;
        }
    return rgb;
}

}  // namespace

bool isPictureFormat(const std::string& path) { return hasExtension(path, ".png") || hasExtension(path, ".jpg"); }

void writePicture(cairo_surface_t* s, const std::filesystem::path& file) {
    if (!hasExtension(file.string(), ".jpg")) {
        writePng(s, file);
        return;
    }
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<unsigned char> rgb = rgbOverBlack(s);
    if (!stbi_write_jpg(file.c_str(), w, h, 3, rgb.data(), 92)) throw std::runtime_error("cannot write " + file.string());
}

Surface readPicture(const std::filesystem::path& file) {
    if (!hasExtension(file.string(), ".jpg")) {
        Surface s(cairo_image_surface_create_from_png(file.c_str()));
        // On failure cairo returns a surface in an error state rather than null, so the status has
        // to be asked.
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + file.string());
        return s;
    }
    int w = 0, h = 0, n = 0;
    // The last argument forces three channels, so a grey JPEG also yields RGB; `n` only receives
    // the file's own channel count.
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 3);
    if (!pixels) throw std::runtime_error("cannot read " + file.string());
    Surface s = newSurface(w, h);
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixels + (size_t(y) * w + x) * 3;
            // Alpha is set to full, and for opaque pixels premultiplied and plain colour are the
            // same.
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    // Tells cairo that the pixels were changed directly, so that it does not go on using cached
    // contents.
    cairo_surface_mark_dirty(s.get());
    stbi_image_free(pixels);
    return s;
}

void writePreparedPicture(const std::filesystem::path& pictureFile, bool mipLevels) {
    int w = 0, h = 0, n = 0;
    // Four channels are forced here, and stb returns colours not multiplied by alpha.
    unsigned char* straight = stbi_load(pictureFile.c_str(), &w, &h, &n, 4);
    if (!straight) throw std::runtime_error("cannot read " + pictureFile.string() + " back");
    std::vector<std::uint8_t> rgba(straight, straight + size_t(w) * h * 4);
    stbi_image_free(straight);
    // Has to come before the mip levels, so that they are built from premultiplied pixels.
    engine::premultiplyAlpha(rgba);
    engine::PreparedPicture p;
    p.width = w, p.height = h;
    if (mipLevels) {
        p.levels = engine::fullMipLevelCount(w, h);
        p.pixels = engine::withMipLevels(w, h, std::move(rgba));
    } else {
        p.pixels = std::move(rgba);
    }
    const std::string file = pictureFile.string();
    engine::writePreparedPicture(engine::preparedPicturePath(file), file, p);
}

}  // namespace assetgen
