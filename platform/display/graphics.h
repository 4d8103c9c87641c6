#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/display/colour.h"

namespace quibbix {

enum class Weight { Regular, SemiBold, Bold };

struct Font {
    float size = 16;
    Weight weight = Weight::Regular;

    constexpr float lineHeight() const { return size * 1.21F; }
    constexpr float ascent() const { return size * 0.97F; }
};

enum class Folder { Resources, Documents };

/// An image file. It lives as long as the `Graphics` that found it.
struct Picture {
    std::string path;
    Folder folder = Folder::Resources;
    Size size;  ///< Of the plain file; zero when it is missing or no image.
};

/// The borders of an image that keep their size while its middle stretches.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Slice all(float border) { return {border, border, border, border}; }

    friend constexpr auto operator<=>(const Slice&, const Slice&) = default;
};

struct ImageLook {
    Colour tint = colour::white;
    Slice slice;
    int frame = 0;
    int frameCount = 1;  ///< A sheet's frames stand side by side.
    float degrees = 0;
};

/// Measures and draws, in content units.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual const Picture& picture(std::string_view path, Folder folder) = 0;
    /// Of one line of valid UTF-8. The same at every window size.
    virtual float textWidth(std::string_view line, Font font) = 0;

    virtual void clipTo(const Rect& box) = 0;
    virtual void fill(const Rect& box, Colour colour, float cornerRadius) = 0;
    virtual void drawLine(Point from, Point to, float width, Colour colour) = 0;
    virtual void drawImage(const Picture& picture, const Rect& box, const ImageLook& look) = 0;
    virtual void drawText(std::string_view line, Point topLeft, Font font, Colour colour) = 0;
};

}  // namespace quibbix
