/*
 * Command-line tool that turns one SVG template into PNGs at three scales for each image asked
 * for. `main` has the arguments parsed into stems with their blanks, and `render` prepares the
 * common text once, then fills and draws it per image. Failures travel as exceptions to `main`,
 * which prints them after the source's name and returns 1.
 */
#include <exception>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "tools/art/drawing.h"
#include "tools/art/source.h"

namespace quibbix::tools {
namespace {

constexpr std::string_view usage = R"(usage: quibbix-art ROOT SOURCE (IMAGE [NAME=VALUE]...)...

Renders the SVG file SOURCE to IMAGE.png, IMAGE@2x.png and IMAGE@4x.png, once for each IMAGE, with
every {{NAME}} replaced by its VALUE. The drawing may use the pieces and the styles of ROOT/shared/.
The paths of the images that it embeds start from the working directory.
)";

struct Image {
    std::string stem;
    Blanks blanks;
};

std::vector<Image> parseImages(std::span<const std::string_view> arguments) {
    std::vector<Image> images;
    for (const std::string_view argument : arguments) {
        // An argument without an equals sign opens an image; one with it belongs to the image
        // opened last. "a X=1 b X=2" gives X the value 1 in a and 2 in b. Only the first sign
        // splits, so a value may contain more.
        const size_t equals = argument.find('=');
        if (equals == std::string_view::npos) {
            images.push_back({.stem = std::string(argument)});
        } else if (images.empty()) {
            throw std::runtime_error(fmt::format("{} belongs to no image", argument));
        } else {
            images.back().blanks.emplace(argument.substr(0, equals), argument.substr(equals + 1));
        }
    }
    return images;
}

void render(const std::filesystem::path& root, const std::filesystem::path& source, std::span<const Image> images) {
    // The shared pieces go in before the blanks are filled, so blanks inside them need a value
    // from each image too.
    const std::string svg = withSharedPieces(readSource(source), root / "shared");
    const std::string styleSheet = readSource(root / "shared" / "palette.css");
    for (const Image& image : images) {
        const Drawing drawing(fillBlanks(svg, image.blanks), styleSheet, std::filesystem::current_path());
        // A bare stem such as "icon" has an empty parent path; made absolute, its parent is the
        // working directory.
        std::filesystem::create_directories(std::filesystem::absolute(image.stem).parent_path());
        drawing.writePng(image.stem + ".png", 1);
        drawing.writePng(image.stem + "@2x.png", 2);
        drawing.writePng(image.stem + "@4x.png", 4);
    }
}

}  // namespace
}  // namespace quibbix::tools

int main(int argc, char** argv) {
    using namespace quibbix::tools;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    try {
        render(arguments[0], arguments[1], parseImages(std::span(arguments).subspan(2)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", arguments[1], error.what());
        return 1;
    }
}
