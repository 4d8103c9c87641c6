#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quibbix::tools {

using Blanks = std::map<std::string, std::string, std::less<>>;

std::string readSource(const std::filesystem::path& file);

/// Replaces each `{{name}}` of a template; throws if one is left without a value.
std::string fillBlanks(std::string_view svg, const Blanks& blanks);

/// Adds every SVG of `folder` to the drawing's definitions, so that it can use their pieces by id.
std::string withSharedPieces(std::string svg, const std::filesystem::path& folder);

}  // namespace quibbix::tools
