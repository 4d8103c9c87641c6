/*
 * Shows pictures that the stage's graphics finds and owns; a node keeps only a pointer. Drawing
 * fades a copy of the look, so the stored tint stays as it was set.
 */
#include "platform/display/image.h"

#include "platform/display/stage.h"

namespace quibbix {

Image::Image(Stage& stage, std::string_view path, const Rect& box, Slice slice, Folder folder)
    : Node(stage, box), look_{.slice = slice}, picture_(&stage.graphics().picture(path, folder)) {}

// The size is known only after the lookup, so the box starts empty and grows about its centre.
Image::Image(Stage& stage, std::string_view path, Point centre) : Image(stage, path, Rect{centre.x, centre.y}) {
    setAnchor(anchor::centre);
    setSize(picture_->size);
}

void Image::setPath(std::string_view path) {
    change(picture_, &stage().graphics().picture(path, picture_->folder));
}

void Image::draw(Graphics& graphics, const Placement& placement) const {
    if (!found()) return;
    ImageLook look = look_;
    look.tint = look.tint.faded(placement.alpha);
    graphics.drawImage(*picture_, placement.box, look);
}

std::optional<ScreenItem> Image::describe() const {
    if (!found()) return std::nullopt;
    return ScreenItem{.kind = ScreenItem::Kind::Image, .name = picture_->path, .colour = look_.tint};
}

Sprite::Sprite(Stage& stage, std::string_view sheet, const Rect& box, int frameCount, Millis cycle)
    : Image(stage, sheet, box) {
    look_.frameCount = frameCount;
    // Four frames in 800 ms advance every 200 ms, from 3 back to 0. The count is a divisor here,
    // so it must not be zero.
    timer_ =
        stage.timers().every(cycle / frameCount, [this] { change(look_.frame, (look_.frame + 1) % look_.frameCount); });
}

}  // namespace quibbix
