/*
 * Measures and draws lines of text with SDL_ttf. Each weight has one font fixed at a large size,
 * from which widths are scaled down, and another that changes size for drawing. Both are reached
 * through face(), which opens them at first use.
 */
#include "platform/sdl/typeface.h"

#include <cmath>

#include "platform/core/log.h"

namespace quibbix::sdl {
namespace {

// Large and unhinted, so that a width scales to every size and the layout is the same in every window.
constexpr int measuringSize = 200;
constexpr std::size_t rememberedWidths = 2000;
// The library takes whole points only; at 9 dots an inch a point is an eighth of a pixel.
constexpr unsigned dotsPerInch = 9;
constexpr float pointsPerPixel = 72.F / dotsPerInch;

constexpr std::array files{"fonts/Inter-Regular.otf", "fonts/Inter-SemiBold.otf", "fonts/Inter-Bold.otf"};

}  // namespace

Typeface::Typeface(std::filesystem::path resources) : resources_(std::move(resources)) {
    TTF_Init();
}

Typeface::~Typeface() {
    for (const Face& face : faces_) {
        TTF_CloseFont(face.measuring);
        TTF_CloseFont(face.drawing);
    }
    TTF_Quit();
}

Typeface::Face& Typeface::face(Weight weight) {
    const auto index = static_cast<std::size_t>(weight);
    Face& face = faces_[index];
    // Marked as opened before trying, so a missing file is tried and logged only once.
    if (std::exchange(face.opened, true)) return face;

    const auto file = resources_ / files[index];
    face.measuring = TTF_OpenFont(file.c_str(), measuringSize);
    face.drawing = TTF_OpenFont(file.c_str(), measuringSize);
    if (face.measuring && face.drawing) {
        TTF_SetFontHinting(face.measuring, TTF_HINTING_NONE);
        TTF_SetFontHinting(face.drawing, TTF_HINTING_LIGHT_SUBPIXEL);
    } else {
        logLine("cannot open the font {}", files[index]);
    }
    return face;
}

float Typeface::width(std::string_view line, Font font) {
    Face& chosen = face(font.weight);
    auto known = chosen.widths.find(line);
    if (known == chosen.widths.end()) {
        if (chosen.widths.size() >= rememberedWidths) chosen.widths.clear();
        known = chosen.widths.emplace(line, 0).first;
        // The map's own copy of the line is passed because a string_view need not end in a null.
        // Without a font the width stays 0.
        if (chosen.measuring) TTF_SizeUTF8(chosen.measuring, known->first.c_str(), &known->second, nullptr);
    }
    return static_cast<float>(known->second) * font.size / measuringSize;
}

RenderedLine Typeface::render(const std::string& line, Font font, Colour colour) {
    Face& chosen = face(font.weight);
    if (!chosen.drawing) return {};
    // Setting the size only when it differs keeps the glyph cache.
    if (std::exchange(chosen.drawingSize, font.size) != font.size) {
        // A size of 13.3 pixels is 106.4 points, rounded to 106, which draws at 13.25 pixels.
        const auto points = static_cast<int>(std::lround(font.size * pointsPerPixel));
        TTF_SetFontSizeDPI(chosen.drawing, std::max(1, points), dotsPerInch, dotsPerInch);
    }
    return {Surface(TTF_RenderUTF8_Blended(chosen.drawing, line.c_str(), {colour.red, colour.green, colour.blue, 255})),
            TTF_FontAscent(chosen.drawing)};
}

}  // namespace quibbix::sdl
