/*
 * Turns dictionaries named on the command line into a serialized word filter. Control runs from
 * main, which checks the argument count, to writeFilter, which gathers the words, builds the
 * filter and saves it. Failures travel as exceptions back to main, which prints them and exits
 * with 1; wrong usage exits with 2.
 */
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/wordfilter/filter_maker.h"
#include "tools/wordfilter/vocabulary.h"

namespace quibbix::tools {
namespace {

constexpr std::string_view usage = R"(usage: quibbix-wordfilter OUTPUT LANGUAGE ADD DROP ([--latin1] DICTIONARY)...

Makes the filter file OUTPUT from dictionaries of one word a line, with the words in the file ADD
and without those in DROP. LANGUAGE is english, swedish or norwegian. Files are UTF-8 unless marked.
)";

constexpr std::size_t fixedArguments = 4;

// A mark holds for the next argument only: "--latin1 a b" gives a as Latin-1 and b as UTF-8.
std::vector<Dictionary> parseDictionaries(std::span<const std::string_view> arguments) {
    std::vector<Dictionary> dictionaries;
    bool isLatin1 = false;
    for (const std::string_view argument : arguments) {
        const bool isMark = argument == "--latin1";
        if (!isMark) dictionaries.push_back({argument, isLatin1});
        isLatin1 = isMark;
    }
    return dictionaries;
}

// Needs at least fixedArguments entries, as it indexes and slices them unchecked; main sees to
// that.
void writeFilter(std::span<const std::string_view> arguments) {
    const std::filesystem::path output = arguments[0];
    const Alphabet alphabet = alphabetOf(arguments[1]);
    const auto words =
        gatherWords(alphabet, parseDictionaries(arguments.subspan(fixedArguments)), arguments[2], arguments[3]);
    const auto [filter, wronglyAccepted] = makeFilter(words, alphabet);

    // Opened only after the filter is made, so an earlier exception leaves an existing output as
    // it was.
    std::ofstream file(output, std::ios::binary);
    filter.serializeBinary(file);
    // A failed open or write leaves the stream in a failed state, so this one test catches both.
    if (!file.flush()) throw std::runtime_error(fmt::format("cannot write {}", output.string()));
    fmt::print("{}: {} words in {} bits; {} in a million longer strings pass for words\n", output.filename().string(),
               words.size(), filter.bits(), wronglyAccepted);
}

}  // namespace
}  // namespace quibbix::tools

int main(int argc, char** argv) {
    using namespace quibbix::tools;
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        // Equality is refused too, since at least one argument must follow the fixed ones.
        if (arguments.size() <= fixedArguments) {
            fmt::print(stderr, "{}", usage);
            return 2;
        }
        writeFilter(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quibbix-wordfilter: %s\n", error.what());
        return 1;
    }
}
