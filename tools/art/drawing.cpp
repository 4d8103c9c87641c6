/*
 * Parses an SVG with librsvg, paints it through cairo and writes the pixels with libpng. The
 * constructor does the work that no scale affects, so one object can write several sizes. Each
 * `writePng` paints the vectors afresh on its own surface instead of enlarging pixels.
 */
#include "tools/art/drawing.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <png.h>

namespace quibbix::tools {
namespace {

void throwIfSet(const GError* error) {
    // The exception copies the message, which matters because unwinding frees the `GError`.
    if (error) throw std::runtime_error(error->message);
}

/// Cairo's pixels are premultiplied words; a PNG's are straight RGBA bytes.
std::vector<png_byte> straightRgba(std::span<const std::uint32_t> pixels) {
    std::vector<png_byte> bytes;
    bytes.reserve(pixels.size_bytes());
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Half of alpha is added so that the division rounds to nearest: a channel of 64 under
            // alpha 128 becomes (16320 + 64) / 128 = 128. A fully transparent pixel has no colour
            // to recover, and would divide by zero.
            bytes.push_back(alpha == 0 ? 0 : ((pixel >> shift & 255) * 255 + alpha / 2) / alpha);
        }
        bytes.push_back(alpha);
    }
    return bytes;
}

// Without row filters: undoing those that cairo's own writer picks was a third of the game's launch.
void save(cairo_surface_t* surface, const std::filesystem::path& file) {
    // Cairo may still hold back drawing; it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(cairo_image_surface_get_width(surface)),
                  .height = static_cast<png_uint_32>(cairo_image_surface_get_height(surface)),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // ARGB32 rows take exactly four bytes a pixel, so the surface can be read as one unbroken run.
    const auto bytes = straightRgba({pixels, std::size_t{png.width} * png.height});
    if (!png_image_write_to_file(&png, file.c_str(), 0, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), png.message));
    }
}

}  // namespace

Drawing::Drawing(std::string_view svg, std::string_view styleSheet, const std::filesystem::path& root) {
    // librsvg reads no file above the document's own folder, so every drawing poses as one in the root.
    g_autoptr(GFile) base = g_file_new_for_path((root / "drawing.svg").c_str());
    // The stream borrows the caller's text without copying it, which suffices because the load
    // below is synchronous.
    g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
    g_autoptr(GError) error = nullptr;
    handle_.reset(rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    throwIfSet(error);

    const auto* css = reinterpret_cast<const guint8*>(styleSheet.data());
    rsvg_handle_set_stylesheet(handle_.get(), css, styleSheet.size(), &error);
    throwIfSet(error);

    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &width_, &height_)) {
        throw std::runtime_error("the drawing states no width and height");
    }
}

void Drawing::writePng(const std::filesystem::path& file, int scale) const {
    // Rounds up before scaling, so that the larger images are exact multiples of the smallest:
    // 10.5 units give 11 pixels at scale 1 and 22, not 21, at scale 2.
    const auto pixels = [scale](double units) { return static_cast<int>(std::ceil(units)) * scale; };
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(width_), pixels(height_)), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(canvas.get(), scale, scale);

    const RsvgRectangle viewport{.width = width_, .height = height_};
    g_autoptr(GError) error = nullptr;
    rsvg_handle_render_document(handle_.get(), canvas.get(), &viewport, &error);
    throwIfSet(error);

    save(surface.get(), file);
}

}  // namespace quibbix::tools
