#pragma once

#include <filesystem>

#include "platform/display/graphics.h"
#include "platform/sdl/handles.h"

namespace quibbix::sdl {

/// A decoded image file, premultiplied, so that scaling it leaves no dark fringe.
struct Bitmap {
    Surface pixels;  ///< Null when the file is no image.
    bool opaque = false;
};

/// From the file's header alone; zero when it is no PNG, or one of an absurd size.
Size pngSize(const std::filesystem::path& file);
Bitmap loadBitmap(const std::filesystem::path& file);
bool savePng(SDL_Surface& picture, const std::filesystem::path& file);

/// A part of the bitmap at another size, smoothly, ready for blending. The borders, in pixels before and after, are
/// scaled apart from the middle.
Surface rescale(const Bitmap& bitmap, const SDL_Rect& part, const Slice& from, int width, int height, const Slice& to);

/// Shapes with smooth edges, in pixels. The colour's alpha is not applied.
Surface roundedBox(int width, int height, float radius, Colour colour);
Surface stroke(int width, int height, Point from, Point to, float thickness, Colour colour);

std::size_t weightOf(const SDL_Surface* surface);

}  // namespace quibbix::sdl
