#pragma once

#include <string_view>

#include "platform/display/node.h"

namespace quibbix {

class Image : public Node {
public:
    /// At its own size, with its centre as its position and anchor.
    Image(Stage& stage, std::string_view path, Point centre);
    /// Stretched over the box.
    Image(Stage& stage, std::string_view path, const Rect& box, Slice slice = {}, Folder folder = Folder::Resources);

    /// False when the file is missing or no image; nothing is drawn then.
    bool found() const { return picture_->size.width > 0; }

    const std::string& path() const { return picture_->path; }
    /// The box stays.
    void setPath(std::string_view path);
    void setTint(Colour tint) { change(look_.tint, tint); }

    void draw(Graphics& graphics, const Placement& placement) const override;
    std::optional<ScreenItem> describe() const override;

protected:
    ImageLook look_;

private:
    const Picture* picture_;
};

/// Runs through the frames of a sheet, again and again.
class Sprite : public Image {
public:
    Sprite(Stage& stage, std::string_view sheet, const Rect& box, int frameCount, Millis cycle);

private:
    Subscription timer_;
};

}  // namespace quibbix
