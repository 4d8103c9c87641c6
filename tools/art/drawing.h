#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <librsvg/rsvg.h>

namespace quibbix::tools {

/// A parsed SVG, whose width and height are its size in content units. Every failure throws.
class Drawing {
public:
    /// References to other files are resolved against `root`.
    Drawing(std::string_view svg, std::string_view styleSheet, const std::filesystem::path& root);

    void writePng(const std::filesystem::path& file, int scale) const;

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
    double width_ = 0;
    double height_ = 0;
};

}  // namespace quibbix::tools
