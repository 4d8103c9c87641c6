/*
 * Draws a stage through SDL by rasterising each text, image, rounded box and slanted line into a
 * texture, here a stamp, and copying it in later frames. render() must first set the scale and
 * origin on which the drawing calls depend. Those calls build a key from pixel sizes, fetch or
 * make the stamp, and press it in place. Decoded bitmaps have a cache of their own, so a new size
 * need not mean a new decoding; both caches are trimmed as the frame ends.
 */
#include "platform/sdl/sdl_graphics.h"

#include <cmath>

#include "platform/core/log.h"

namespace quibbix::sdl {
namespace {

// A pinch scales every tile in view anew for each frame, and must not have to decode them again.
constexpr std::size_t bitmapBudget = 4 << 20;
constexpr int refinementsPerFrame = 2;
// In screens' worth of pixels.
constexpr std::size_t stampBudget = 2;

int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

Uint8 opacityOf(Colour colour) {
    return static_cast<Uint8>(nearest(colour.alpha * 255));
}

// The 24 bits fit a float exactly, so different colours never share a key. Alpha is left out
// because press() applies it, which lets a fading shape keep its stamp.
float packed(Colour colour) {
    return static_cast<float>(colour.red << 16 | colour.green << 8 | colour.blue);
}

Slice scaled(const Slice& slice, float factor) {
    return {slice.left * factor, slice.top * factor, slice.right * factor, slice.bottom * factor};
}

}  // namespace

// The renderer and the deployment are held by reference and must outlive this object.
SdlGraphics::SdlGraphics(SDL_Renderer& renderer, const Deployment& deployment)
    : renderer_(renderer), deployment_(deployment), typeface_(deployment.resources()) {}

void SdlGraphics::render(Stage& stage) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Size output{static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    const Size content = stage.content().size();
    scale_ = std::min(output.width / content.width, output.height / content.height);
    // The leftover space is halved and floored to a whole pixel; the 0.01 keeps a rounding error
    // from turning 690 into 689. Content of 400 by 800 in an output of 1920 by 1080 gets scale
    // 1.35, is 540 wide and starts at 690.
    origin_ = {std::floor((output.width - content.width * scale_) / 2 + 0.01F),
               std::floor((output.height - content.height * scale_) / 2 + 0.01F)};
    screen_ = toPixels(stage.content());

    if (screen_.w < width || screen_.h < height) {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
        SDL_RenderClear(&renderer_);
    }
    refinements_ = 0;
    stage.draw();
    // The count includes refused requests, so exceeding the limit means that some images were
    // drawn coarser than wanted and another frame is due. Five waiting images are refined two, two
    // and one over three frames.
    if (refinements_ > refinementsPerFrame) stage.invalidate();
    // Carries out the queued drawing, so that a software renderer's surface is complete when this
    // returns.
    SDL_RenderFlush(&renderer_);
    bitmaps_.endFrame(bitmapBudget);
    stamps_.endFrame(stampBudget * static_cast<std::size_t>(output.width * output.height) * sizeof(Uint32));
}

// The size does not depend on the position, so a moving node keeps its stamp; rounding it up leaves no seams.
SDL_Rect SdlGraphics::toPixels(const Rect& box) const {
    // The 0.01 absorbs float error: a side of 150.001 stays 150 pixels, while 49.5 still becomes
    // 50.
    const auto side = [this](float units) { return static_cast<int>(std::ceil(units * scale_ - 0.01F)); };
    return {nearest(origin_.x + box.x * scale_), nearest(origin_.y + box.y * scale_), side(box.width),
            side(box.height)};
}

std::filesystem::path SdlGraphics::fileOf(const Picture& picture, int variant) const {
    auto file =
        (picture.folder == Folder::Documents ? deployment_.documents() : deployment_.resources()) / picture.path;
    if (variant > 1) file.replace_filename(fmt::format("{}@{}x.png", file.stem().string(), variant));
    return file;
}

const Picture& SdlGraphics::picture(std::string_view path, Folder folder) {
    // Entries are not removed and map nodes do not move, so a picture's address can serve as a key
    // in the caches and in broken_. Missing images are remembered too, and logged once.
    const auto [entry, isNew] = pictures_.try_emplace({folder, std::string(path)});
    Picture& found = entry->second;
    if (!isNew) return found;

    found = {std::string(path), folder};
    found.size = pngSize(fileOf(found, 1));
    // A download may have been cut short, and its owner wants to know before it is drawn.
    if (folder == Folder::Documents && found.size.width > 0 && !loadBitmap(fileOf(found, 1)).pixels) found.size = {};
    if (found.size.width == 0) logLine("the image {} is missing or damaged", path);
    return found;
}

// The screen's scale picks the variant; an image shown larger than its own size, as on a zoomed board, gets a finer
// one.
int SdlGraphics::variantFor(const Picture& picture, float pixelsPerUnit) const {
    if (picture.folder == Folder::Documents) return 1;
    // The extra 0.01 keeps an image shown at just its own size from asking for a finer file
    // through float error. At scale 1.2, an image at 1 pixel per unit gets variant 1, and one at
    // 2.5 gets variant 4.
    if (scale_ >= 3 || pixelsPerUnit > 2.01F) return 4;
    return scale_ >= 1.5F || pixelsPerUnit > 1.01F ? 2 : 1;
}

const Bitmap& SdlGraphics::bitmap(const Picture& picture, int variant) {
    return bitmaps_.get({&picture, variant}, [&] {
        Bitmap loaded;
        // Falls back from 4 to 2 to 1. The result is stored under the variant asked for, even when
        // nothing loads, so the search is not repeated while the entry stays cached.
        for (int tried = variant; tried >= 1 && !loaded.pixels; tried /= 2) {
            loaded = loadBitmap(fileOf(picture, tried));
        }
        if (!loaded.pixels && broken_.insert(&picture).second) logLine("the image {} is damaged", picture.path);
        // Weighed before the move below empties the bitmap.
        const std::size_t weight = weightOf(loaded.pixels.get());
        return std::pair(std::move(loaded), weight);
    });
}

Surface SdlGraphics::scaledImage(const Picture& picture, const SDL_Rect& area, const ImageLook& look, int variant) {
    // A backdrop outweighs all other bitmaps, is scaled once, and comes with a new scene. It is decoded alone.
    const bool isBackdrop = area.w >= screen_.w && area.h >= screen_.h;
    if (isBackdrop) {
        // Emptying stamps_ is possible although its get() is what called this: it inserts the new
        // entry only after the value is made, and keeps no iterator across the call.
        bitmaps_ = {};
        stamps_ = {};
    }
    const Bitmap& source = bitmap(picture, variant);
    if (!source.pixels) return nullptr;
    // Frames lie side by side: in a strip 400 wide with 4 frames, frame 2 starts at 200.
    const int frameWidth = source.pixels->w / look.frameCount;
    // Bitmap pixels per picture unit. With a file 200 wide for a picture of 100, a border of 10
    // units covers 20 source pixels, and 10 times the scale on screen.
    const float density = static_cast<float>(source.pixels->w) / picture.size.width;
    Surface result = rescale(source, {look.frame * frameWidth, 0, frameWidth, source.pixels->h},
                             scaled(look.slice, density), area.w, area.h, scaled(look.slice, scale_));
    // This ends the life of source, so it must follow the scaling.
    if (isBackdrop) bitmaps_ = {};
    return result;
}

std::pair<SdlGraphics::Stamp, std::size_t> SdlGraphics::makeStamp(const Surface& pixels, int baseline) const {
    // A failure is cached as a stamp without a texture, which press() skips.
    if (!pixels) return {Stamp{}, sizeof(Stamp)};
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(pixels.get(), &blending);
    const bool opaque = blending == SDL_BLENDMODE_NONE;
    // Streaming, because the software renderer would pack and unpack a static texture whenever it fades.
    Texture texture(SDL_CreateTexture(&renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h));
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    return {Stamp{std::move(texture), pixels->w, pixels->h, baseline, opaque}, weightOf(pixels.get())};
}

void SdlGraphics::press(const Stamp& stamp, int x, int y, Colour tint, float degrees) {
    SDL_Texture* const texture = stamp.texture.get();
    if (!texture) return;
    // An opaque stamp still needs blending once the tint makes it translucent.
    SDL_SetTextureBlendMode(texture, stamp.opaque && tint.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Colour and alpha stay with the texture, which several nodes may share, so they are set anew
    // for each copy.
    SDL_SetTextureColorMod(texture, tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(texture, opacityOf(tint));
    const SDL_Rect area{x, y, stamp.width, stamp.height};
    if (degrees == 0) {
        SDL_RenderCopy(&renderer_, texture, nullptr, &area);
    } else {
        // A turned stamp no longer maps pixel to pixel, so it is smoothed. It turns about its
        // centre.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_RenderCopyEx(&renderer_, texture, nullptr, &area, degrees, nullptr, SDL_FLIP_NONE);
    }
}

void SdlGraphics::clipTo(const Rect& box) {
    const SDL_Rect area = toPixels(box);
    SDL_RenderSetClipRect(&renderer_, &area);
}

void SdlGraphics::fill(const Rect& box, Colour colour, float cornerRadius) {
    const SDL_Rect area = toPixels(box);
    if (SDL_RectEmpty(&area)) return;
    const float radius = cornerRadius * scale_;
    if (radius < 1) {
        SDL_SetRenderDrawBlendMode(&renderer_, colour.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer_, colour.red, colour.green, colour.blue, opacityOf(colour));
        SDL_RenderFillRect(&renderer_, &area);
        return;
    }
    const StampKey key{.kind = StampKey::Kind::RoundedBox,
                       .numbers = {static_cast<float>(area.w), static_cast<float>(area.h), radius, packed(colour)}};
    press(stamps_.get(key, [&] { return makeStamp(roundedBox(area.w, area.h, radius, colour)); }), area.x, area.y,
          colour::white.faded(colour.alpha));
}

void SdlGraphics::drawLine(Point from, Point to, float width, Colour colour) {
    // Reaches half the width beyond both ends: a line from (0, 0) to (10, 0) of width 2 covers x
    // from -1 to 11.
    const Rect box = Rect::around((from + to) / 2, {std::abs(to.x - from.x) + width, std::abs(to.y - from.y) + width});
    if (from.x == to.x || from.y == to.y) return fill(box, colour, 0);

    const SDL_Rect area = toPixels(box);
    // Ends are measured from the box's corner, so a moving line keeps its stamp. They also carry
    // half the width, which is why the key lists no width: (0, 0) to (10, 10) at width 2 and scale
    // 1 gives (1, 1) and (11, 11).
    const Point start = (from - box.point(anchor::topLeft)) * scale_;
    const Point end = (to - box.point(anchor::topLeft)) * scale_;
    const StampKey key{.kind = StampKey::Kind::Stroke, .numbers = {start.x, start.y, end.x, end.y, packed(colour)}};
    press(stamps_.get(key, [&] { return makeStamp(stroke(area.w, area.h, start, end, width * scale_, colour)); }),
          area.x, area.y, colour::white.faded(colour.alpha));
}

void SdlGraphics::drawImage(const Picture& picture, const Rect& box, const ImageLook& look) {
    const SDL_Rect area = toPixels(box);
    if (SDL_RectEmpty(&area)) return;
    const Slice border = scaled(look.slice, scale_);
    // Screen pixels per picture unit, with the whole strip counted: 4 frames in 400 by 100, drawn
    // at 200 by 200, give 2. A sliced image goes by the screen's scale instead, because its
    // borders keep their size however far the middle stretches.
    const float stretched = std::min(static_cast<float>(area.w * look.frameCount) / picture.size.width,
                                     static_cast<float>(area.h) / picture.size.height);
    StampKey key{.kind = StampKey::Kind::Image,
                 .picture = &picture,
                 .variant = variantFor(picture, look.slice == Slice{} ? stretched : scale_),
                 .numbers = {static_cast<float>(area.w), static_cast<float>(area.h), static_cast<float>(look.frame),
                             border.left, border.top, border.right, border.bottom}};
    // A zoom asks for the finer variants of all tiles in the same frame. They come a few at a time.
    const bool refines = !stamps_.contains(key) && !bitmaps_.contains({&picture, key.variant}) &&
                         bitmaps_.contains({&picture, key.variant / 2});
    // The key itself changes, so the coarser stamp is stored as such and a later frame asks for
    // the finer one again.
    if (refines && ++refinements_ > refinementsPerFrame) key.variant /= 2;

    press(stamps_.get(key, [&] { return makeStamp(scaledImage(picture, area, look, key.variant)); }), area.x, area.y,
          look.tint, look.degrees);
}

void SdlGraphics::drawText(std::string_view line, Point topLeft, Font font, Colour colour) {
    if (line.empty()) return;
    const Font inPixels{font.size * scale_, font.weight};
    const StampKey key{.kind = StampKey::Kind::Text,
                       .numbers = {inPixels.size, static_cast<float>(font.weight), packed(colour)},
                       .text = std::string(line)};
    const Stamp& stamp = stamps_.get(key, [&] {
        const RenderedLine rendered = typeface_.render(key.text, inPixels, colour);
        return makeStamp(rendered.pixels, rendered.baseline);
    });
    // Rounds the baseline, not the top, to a whole pixel, so that sizes mixed on a line stand
    // level. A baseline at 100 and an ascent of 18 put the stamp at 82.
    const SDL_Rect pen = toPixels({topLeft.x, topLeft.y + font.ascent()});
    press(stamp, pen.x, pen.y - stamp.baseline, colour::white.faded(colour.alpha));
}

}  // namespace quibbix::sdl
