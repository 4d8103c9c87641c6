/*
 * Draws a line chart with cairo and returns the bytes of the PNG. `drawPng` sets up a scaled
 * surface and the font, then `Painter` works out the layout and paints from back to front. The
 * font must be set before a `Painter` is made, because its constructor measures the axis labels to
 * find the left edge.
 */
#include "devserver/services/line_chart.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <cairo-ft.h>
#include <fmt/core.h>

#include "built_in.h"

namespace quibbix::devserver {
namespace {

// Surface pixels per unit of the chart. The context is scaled by it, so the other measures here
// are in chart units.
constexpr int density = 2;
constexpr double padding = 16;
constexpr double labelSize = 11;
constexpr double labelGap = 8;

/// Straight from the file: asking the system for a font by name can take seconds, and the phone waits only three.
void useChartFont(cairo_t* cr) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, chartFontFile, 0, &face) != 0) {
        // This serves both failures: if FreeType never started, `library` is still null and the
        // call merely returns an error.
        FT_Done_FreeType(library);
        throw std::runtime_error(fmt::format("cannot read {}", chartFontFile));
    }
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    // Cairo caches the font beyond the drawing, so it gets to say when the file is closed.
    static constexpr cairo_user_data_key_t libraryKey{};
    // Closing the library also closes its faces, so `face` needs no clean-up of its own. Cairo
    // tells keys apart by address, which is why the key is static.
    cairo_font_face_set_user_data(font, &libraryKey, library,
                                  [](void* owned) { FT_Done_FreeType(static_cast<FT_Library>(owned)); });
    cairo_set_font_face(cr, font);
    // The context holds its own reference to the font by now; this gives up only ours.
    cairo_font_face_destroy(font);
}

/// 1, 2 or 5 times a power of ten, for at most seven steps.
double gridStep(double max) {
    // `max` must be above zero. For 250 the least step is about 35.7 and the power 10, so 10 and
    // 20 are too small and 50 is taken, which makes five steps.
    const double least = max / 7;
    const double power = std::pow(10, std::floor(std::log10(least)));
    for (const double factor : {1, 2, 5}) {
        if (factor * power >= least) return factor * power;
    }
    // Reached when even 5 times the power is too small: for 600 the least step is about 85.7, so
    // the step is 100.
    return 10 * power;
}

// Keeps a bare pointer and a reference, so the context and the chart must outlive it. The fields
// are initialised in the order of their declaration, and `steps_` needs `step_` just as `left_`
// needs both, so that order must stay.
class Painter {
public:
    // The steps are rounded up so that the top grid line is never below the maximum: 320 gets
    // seven steps of 50, up to 350. Two labels are measured because the top one may be the
    // narrower, as "1" is beside "0.8".
    Painter(cairo_t* cr, const LineChart& chart)
        : cr_(cr),
          chart_(chart),
          step_(gridStep(chart.max)),
          steps_(static_cast<int>(std::ceil(chart.max / step_))),
          left_(padding + labelGap +
                std::max(widthOf(label(steps_), labelSize), widthOf(label(steps_ - 1), labelSize))),
          right_(chart.width - padding),
          top_(2 * padding + chart.titleSize + labelGap),
          bottom_(chart.height - padding - labelGap) {}

    void paint() const {
        setColour(chart_.background);
        cairo_paint(cr_);
        paintTitle();
        paintGrid();
        paintLine();
    }

private:
    void paintTitle() const {
        const double size = chart_.titleSize;
        // Shrinks a title that is too wide but never enlarges one: 400 units of text on a chart
        // 320 wide give 288 / 400 = 0.72. The inner `max` avoids dividing by the zero width of an
        // empty title.
        const double fit = std::min(1.0, (chart_.width - 2 * padding) / std::max(1.0, widthOf(chart_.title, size)));
        setColour(chart_.textColour, 0.85);
        write(chart_.title, std::max(1.0, size * fit), chart_.width / 2.0, padding + size, 0.5);
    }

    void paintGrid() const {
        cairo_set_line_width(cr_, 1);
        for (int line = 0; line <= steps_; ++line) {
            // On a whole coordinate, a line one unit wide covers exactly two rows of surface
            // pixels and so stays sharp.
            const double y = std::round(yOf(line * step_));
            setColour(chart_.textColour, line == 0 ? 0.35 : 0.09);
            cairo_move_to(cr_, left_, y);
            cairo_line_to(cr_, right_, y);
            cairo_stroke(cr_);
            setColour(chart_.textColour, 0.62);
            // The baseline lies a little below the grid line so that the digits are roughly
            // centred on it, and the anchor of 1 makes the labels end at the same distance from
            // the axis.
            write(label(line), labelSize, left_ - labelGap, y + 0.36 * labelSize, 1);
        }
    }

    void paintLine() const {
        // There must be at least one value, or `count - 1` would wrap round.
        const std::size_t count = chart_.values.size();
        traceLine();
        // Going down to the axis and back to the left edge closes the area under the line for the
        // pale fill.
        cairo_line_to(cr_, xOf(count - 1), bottom_);
        cairo_line_to(cr_, left_, bottom_);
        setColour(chart_.lineColour, 0.11);
        cairo_fill(cr_);

        // `cairo_fill` used up the path, so the line is traced again, this time without the sides
        // of the area.
        traceLine();
        setColour(chart_.lineColour);
        cairo_set_line_width(cr_, 2.25);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);

        // Dots need 12 units each: across 600 units, 50 values all get one, but with 51 only the
        // last value does.
        const bool roomForDots = (right_ - left_) / static_cast<double>(count) >= 12;
        for (std::size_t i = roomForDots ? 0 : count - 1; i < count; ++i) {
            cairo_arc(cr_, xOf(i), yOf(chart_.values[i]), 3.25, 0, 2 * std::numbers::pi);
            cairo_fill(cr_);
        }
    }

    void traceLine() const {
        // On an empty path the first `cairo_line_to` only sets the starting point, so nothing may
        // be left over from earlier drawing.
        for (std::size_t i = 0; i < chart_.values.size(); ++i) {
            cairo_line_to(cr_, xOf(i), yOf(chart_.values[i]));
        }
    }

    [[nodiscard]] double xOf(std::size_t index) const {
        // A single value would leave no gaps to divide by; counting one puts it at the left edge.
        const auto gaps = std::max<std::size_t>(1, chart_.values.size() - 1);
        return std::lerp(left_, right_, static_cast<double>(index) / static_cast<double>(gaps));
    }
    // Cairo's y grows downwards, so values run from `bottom_` up to `top_`. The scale ends at the
    // top grid line and not at `max`, which keeps the line in step with the labels.
    [[nodiscard]] double yOf(double value) const { return std::lerp(bottom_, top_, value / (steps_ * step_)); }
    [[nodiscard]] std::string label(int line) const { return fmt::format("{:g}", line * step_); }

    [[nodiscard]] double widthOf(const std::string& text, double size) const {
        cairo_text_extents_t extents{};
        // The size stays set on the context, and `write` relies on that: it sets none itself and
        // gets it by measuring first.
        cairo_set_font_size(cr_, size);
        cairo_text_extents(cr_, text.c_str(), &extents);
        return extents.x_advance;
    }

    // `anchor` is the share of the text that lies left of `x`: 0 starts there, 0.5 centres and 1
    // ends there.
    void write(const std::string& text, double size, double x, double baseline, double anchor) const {
        cairo_move_to(cr_, x - anchor * widthOf(text, size), baseline);
        cairo_show_text(cr_, text.c_str());
        // Showing text leaves a current point behind, which the next traced line would otherwise
        // start from.
        cairo_new_path(cr_);
    }

    void setColour(std::uint32_t colour, double alpha = 1) const {
        // For 0xFF8000 the shifts by 16, 8 and 0 give 255, 128 and 0, so about 1, 0.5 and 0.
        const auto channel = [colour](int shift) { return ((colour >> shift) & 0xFF) / 255.0; };
        cairo_set_source_rgba(cr_, channel(16), channel(8), channel(0), alpha);
    }

    cairo_t* cr_;
    const LineChart& chart_;
    double step_;
    int steps_;
    double left_, right_, top_, bottom_;
};

}  // namespace

std::string drawPng(const LineChart& chart) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, density * chart.width, density * chart.height),
        cairo_surface_destroy);
    // Declared after the surface, so the context is destroyed before it.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), density, density);
    useChartFont(cr.get());
    Painter(cr.get(), chart).paint();

    std::string png;
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    // A cairo context keeps its first error and ignores later drawing, so one look at the end
    // covers all the steps before.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot draw the chart");
    }
    return png;
}

}  // namespace quibbix::devserver
