#pragma once

#include <memory>
#include <string_view>

#include "platform/display/node.h"
#include "platform/storage/files.h"

namespace quibbix {

/// An HTML resource, laid out once and put into `target` as ordinary texts, images and rectangles.
class HtmlPage {
public:
    HtmlPage(Node& target, Size view, const Files& files, std::string_view name);
    ~HtmlPage();

    float height() const;
    /// Opens the link at that point of the page, if there is one.
    void tap(Point point);

private:
    class Renderer;

    std::unique_ptr<Renderer> renderer_;
};

}  // namespace quibbix
