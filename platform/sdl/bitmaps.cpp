#include "platform/sdl/bitmaps.h"

#include <array>
#include <cmath>
#include <fstream>
#include <span>

#include <png.h>

namespace quibbix::sdl {
namespace {

constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 pngFormat = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr Uint32 largestSide = 4096;

Surface blank(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

std::span<Uint32> pixelsOf(const Surface& surface) {
    return {static_cast<Uint32*>(surface->pixels), weightOf(surface.get()) / sizeof(Uint32)};
}

void unpremultiply(const Surface& surface) {
    for (Uint32& pixel : pixelsOf(surface)) {
        const Uint32 alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        const auto channel = [&](int shift) { return std::min(255U, (pixel >> shift & 255) * 255 / alpha) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

void stretch(SDL_Surface* source, SDL_Rect from, SDL_Surface* target, const SDL_Rect& to) {
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
    // Linear filtering looks at two pixels each way: it needs two, and skips detail unless a large step is halved.
    if (from.w < 2 || from.h < 2) {
        SDL_SoftStretch(source, &from, target, &to);
        return;
    }
    const auto step = [](int side, int goal) { return side > 2 * goal ? (side + 1) / 2 : side; };
    const SDL_Rect half{0, 0, step(from.w, to.w), step(from.h, to.h)};
    if (half.w == from.w && half.h == from.h) {
        SDL_SoftStretchLinear(source, &from, target, &to);
    } else if (const Surface smaller = blank(half.w, half.h)) {
        SDL_SoftStretchLinear(source, &from, smaller.get(), &half);
        stretch(smaller.get(), half, target, to);
    }
}

/// The edges of the three bands of one axis. Borders with too little room share what there is.
std::array<int, 4> bands(int start, int length, float before, float after) {
    const float squeeze = std::min(1.F, static_cast<float>(length) / std::max(1.F, before + after));
    const int first = static_cast<int>(std::lround(before * squeeze));
    const int last = std::min(static_cast<int>(std::lround(after * squeeze)), length - first);
    return {start, start + first, start + length - last, start + length};
}

/// Paints the shape whose signed distance from a pixel's centre `distanceAt` gives.
Surface paint(int width, int height, Colour colour, const auto& distanceAt) {
    Surface surface = blank(width, height);
    if (!surface) return surface;
    const auto rgb = static_cast<Uint32>(colour.red << 16 | colour.green << 8 | colour.blue);
    auto pixel = pixelsOf(surface).begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float distance = distanceAt(Point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
            *pixel++ = static_cast<Uint32>(std::clamp(0.5F - distance, 0.F, 1.F) * 255) << 24 | rgb;
        }
    }
    return surface;
}

float lengthOf(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

}  // namespace

std::size_t weightOf(const SDL_Surface* surface) {
    return surface ? static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) : 0;
}

Size pngSize(const std::filesystem::path& file) {
    struct {
        std::array<char, 16> signature;
        Uint32 width;
        Uint32 height;
    } header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    const Uint32 width = SDL_SwapBE32(header.width);
    const Uint32 height = SDL_SwapBE32(header.height);
    const bool isPng = std::string_view(header.signature.data(), 4) == "\x89PNG";
    if (!isPng || std::min(width, height) == 0 || std::max(width, height) > largestSide) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

Bitmap loadBitmap(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str())) return {};
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = pngFormat;
    Surface pixels = blank(static_cast<int>(png.width), static_cast<int>(png.height));
    const bool isWhole = pixels && png_image_finish_read(&png, nullptr, pixels->pixels, pixels->pitch, nullptr);
    png_image_free(&png);
    if (!isWhole) return {};

    const bool opaque =
        !hasAlpha || std::ranges::all_of(pixelsOf(pixels), [](Uint32 pixel) { return pixel >> 24 == 255; });
    if (!opaque) {
        SDL_PremultiplyAlpha(pixels->w, pixels->h, format, pixels->pixels, pixels->pitch, format, pixels->pixels,
                             pixels->pitch);
    }
    return {std::move(pixels), opaque};
}

bool savePng(SDL_Surface& picture, const std::filesystem::path& file) {
    const Surface rgb(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGB24, 0));
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.w),
                  .height = static_cast<png_uint_32>(picture.h),
                  .format = PNG_FORMAT_RGB};
    return rgb && png_image_write_to_file(&png, file.c_str(), 0, rgb->pixels, rgb->pitch, nullptr);
}

Surface rescale(const Bitmap& bitmap, const SDL_Rect& part, const Slice& from, int width, int height, const Slice& to) {
    Surface result = blank(width, height);
    if (!result) return result;
    const auto fromX = bands(part.x, part.w, from.left, from.right);
    const auto fromY = bands(part.y, part.h, from.top, from.bottom);
    const auto toX = bands(0, width, to.left, to.right);
    const auto toY = bands(0, height, to.top, to.bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return SDL_Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            stretch(bitmap.pixels.get(), cell(fromX, fromY), result.get(), cell(toX, toY));
        }
    }
    if (!bitmap.opaque) unpremultiply(result);
    SDL_SetSurfaceBlendMode(result.get(), bitmap.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return result;
}

Surface roundedBox(int width, int height, float radius, Colour colour) {
    const Point half{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    radius = std::min({radius, half.x, half.y});
    return paint(width, height, colour, [&](Point pixel) {
        const Point pastCore{std::max(0.F, std::abs(pixel.x - half.x) - half.x + radius),
                             std::max(0.F, std::abs(pixel.y - half.y) - half.y + radius)};
        return lengthOf(pastCore) - radius;
    });
}

Surface stroke(int width, int height, Point from, Point to, float thickness, Colour colour) {
    const Point run = to - from;
    return paint(width, height, colour, [&](Point pixel) {
        const Point offset = pixel - from;
        const float along = (offset.x * run.x + offset.y * run.y) / (run.x * run.x + run.y * run.y);
        return lengthOf(offset - run * std::clamp(along, 0.F, 1.F)) - thickness / 2;
    });
}

}  // namespace quibbix::sdl
