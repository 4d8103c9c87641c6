/*
 * Prepares an SVG's text before it is parsed: reads files whole, splices in shared pieces and
 * fills blanks. All of it is plain text replacement, so a value goes in unescaped and must suit
 * the place where it lands.
 */
#include "tools/art/source.h"

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace quibbix::tools {

std::string readSource(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string fillBlanks(std::string_view svg, const Blanks& blanks) {
    std::string filled;
    for (size_t open = svg.find("{{"); open != std::string_view::npos; open = svg.find("{{")) {
        const size_t close = svg.find("}}", open);
        if (close == std::string_view::npos) throw std::runtime_error("a blank is never closed");
        const std::string_view name = svg.substr(open + 2, close - open - 2);
        const auto blank = blanks.find(name);
        if (blank == blanks.end()) throw std::runtime_error(fmt::format("no value for the blank \"{}\"", name));
        // Copies the text before the blank and then its value, and the view moves past both:
        // "a{{x}}b" with x as 1 yields "a1" and leaves "b". Values are not scanned again, so
        // braces in them stay.
        filled.append(svg.substr(0, open)).append(blank->second);
        svg.remove_prefix(close + 2);
    }
    return filled.append(svg);
}

std::string withSharedPieces(std::string svg, const std::filesystem::path& folder) {
    const size_t end = svg.rfind("</svg>");
    if (end == std::string::npos) throw std::runtime_error("no closing </svg>");

    // Directory order is unspecified; the set sorts the paths, so the same files give the same
    // text.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    std::string pieces;
    for (const auto& file : files) {
        pieces += readSource(file);
    }
    // Last in the document, so that a drawing's own ids win and its errors keep their line numbers.
    return svg.insert(end, fmt::format("<defs>{}</defs>", pieces));
}

}  // namespace quibbix::tools
