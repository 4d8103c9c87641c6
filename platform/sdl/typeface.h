#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include <SDL_ttf.h>

#include "platform/display/graphics.h"
#include "platform/sdl/handles.h"

namespace quibbix::sdl {

struct RenderedLine {
    Surface pixels;
    int baseline = 0;
};

/// Inter, in its three weights, each opened when first needed.
class Typeface {
public:
    explicit Typeface(std::filesystem::path resources);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    float width(std::string_view line, Font font);
    /// The font's size is in pixels here.
    RenderedLine render(const std::string& line, Font font, Colour colour);

private:
    /// A change of size empties a font's glyph cache, so measuring has a font of its own.
    struct Face {
        bool opened = false;
        TTF_Font* measuring = nullptr;
        TTF_Font* drawing = nullptr;
        float drawingSize = 0;
        std::map<std::string, int, std::less<>> widths;
    };

    Face& face(Weight weight);

    std::filesystem::path resources_;
    std::array<Face, 3> faces_;
};

}  // namespace quibbix::sdl
