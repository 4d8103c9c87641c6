#include "tools/art/drawing.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace quibbix::tools {
namespace {

void throwIfSet(const GError* error) {
    if (error) throw std::runtime_error(error->message);
}

}  // namespace

Drawing::Drawing(std::string_view svg, std::string_view styleSheet, const std::filesystem::path& root) {
    // librsvg reads no file above the document's own folder, so every drawing poses as one in the root.
    g_autoptr(GFile) base = g_file_new_for_path((root / "drawing.svg").c_str());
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
    const auto pixels = [scale](double units) { return static_cast<int>(std::ceil(units)) * scale; };
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(width_), pixels(height_)), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(canvas.get(), scale, scale);

    const RsvgRectangle viewport{.width = width_, .height = height_};
    g_autoptr(GError) error = nullptr;
    rsvg_handle_render_document(handle_.get(), canvas.get(), &viewport, &error);
    throwIfSet(error);

    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

}  // namespace quibbix::tools
