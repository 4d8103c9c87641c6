#pragma once

#include <map>
#include <set>
#include <tuple>

#include "platform/display/stage.h"
#include "platform/sdl/bitmaps.h"
#include "platform/sdl/frame_cache.h"
#include "platform/sdl/typeface.h"
#include "platform/system/deployment.h"

namespace quibbix::sdl {

/// Everything is rasterised once at its real size in pixels and then copied one to one, which is crisp on a GPU and
/// fast without one.
class SdlGraphics final : public Graphics {
public:
    SdlGraphics(SDL_Renderer& renderer, const Deployment& deployment);

    /// Draws the stage as large as fits, centred.
    void render(Stage& stage);
    /// From the renderer's pixels, as of the last frame.
    Point toContent(Point pixel) const { return (pixel - origin_) / scale_; }

    const Picture& picture(std::string_view path, Folder folder) override;
    float textWidth(std::string_view line, Font font) override { return typeface_.width(line, font); }
    void clipTo(const Rect& box) override;
    void fill(const Rect& box, Colour colour, float cornerRadius) override;
    void drawLine(Point from, Point to, float width, Colour colour) override;
    void drawImage(const Picture& picture, const Rect& box, const ImageLook& look) override;
    void drawText(std::string_view line, Point topLeft, Font font, Colour colour) override;

private:
    struct Stamp {
        Texture texture;
        int width = 0;
        int height = 0;
        int baseline = 0;
        bool opaque = false;
    };

    /// All that decides a stamp's pixels. Each kind fills in what it needs.
    struct StampKey {
        enum class Kind { Image, Text, RoundedBox, Stroke } kind;
        const Picture* picture = nullptr;
        int variant = 0;
        std::array<float, 8> numbers{};
        std::string text;

        auto operator<=>(const StampKey&) const = default;  // NOLINT(modernize-use-nullptr): the linter misreads <=>.
    };

    SDL_Rect toPixels(const Rect& box) const;
    std::filesystem::path fileOf(const Picture& picture, int variant) const;
    int variantFor(const Picture& picture, float pixelsPerUnit) const;
    const Bitmap& bitmap(const Picture& picture, int variant);
    Surface scaledImage(const Picture& picture, const SDL_Rect& area, const ImageLook& look, int variant);
    std::pair<Stamp, std::size_t> makeStamp(const Surface& pixels, int baseline = 0) const;
    void press(const Stamp& stamp, int x, int y, Colour tint, float degrees = 0);

    SDL_Renderer& renderer_;
    const Deployment& deployment_;
    Typeface typeface_;
    std::map<std::pair<Folder, std::string>, Picture> pictures_;
    std::set<const Picture*> broken_;
    FrameCache<std::pair<const Picture*, int>, Bitmap> bitmaps_;
    FrameCache<StampKey, Stamp> stamps_;
    int refinements_ = 0;  ///< Asked for in this frame.
    float scale_ = 1;
    Point origin_;
    SDL_Rect screen_{};
};

}  // namespace quibbix::sdl
