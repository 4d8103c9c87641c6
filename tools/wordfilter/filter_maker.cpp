#include "tools/wordfilter/filter_maker.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/wordfilter/suspects.h"

namespace quibbix::tools {
namespace {

constexpr std::uint32_t bitsPerWord = 32;
// More would fill the filter further and let more twins through. The count must be even: see `Suspects`.
constexpr std::uint32_t hashes = 14;
constexpr int filtersToTry = 100;

constexpr int longestCheckedInFull = 4;
constexpr int longestSampled = 12;
constexpr int samples = 1'000'000;
constexpr int tolerated = 49;

// CRC-32 is linear: modulo a power of two, a word's hashes collide all together.
std::uint32_t primeAfter(std::uint32_t number) {
    const auto isPrime = [](std::uint32_t candidate) {
        for (std::uint32_t divisor = 2; divisor * divisor <= candidate; ++divisor) {
            if (candidate % divisor == 0) return false;
        }
        return true;
    };
    do {
        ++number;
    } while (!isPrime(number));
    return number;
}

/// Looks for strings that a filter accepts though they are not on its list.
struct Audit {
    const round::BloomFilter& filter;
    std::span<const std::string> words;
    const Alphabet& alphabet;

    bool isImpostor(const std::string& text) const {
        return filter.test(text) && !std::ranges::binary_search(words, text);
    }

    void findImpostors(const std::string& prefix, int lettersLeft, std::vector<std::string>& found) const {
        if (isImpostor(prefix)) found.push_back(prefix);
        if (lettersLeft == 0) return;
        for (const Letter& letter : alphabet) {
            findImpostors(prefix + letter.capital, lettersLeft - 1, found);
        }
    }

    int countLongImpostors() const {
        // The same strings on every machine, so that all make the same file.
        std::mt19937 random;
        int count = 0;
        for (int sample = 0; sample < samples; ++sample) {
            const int length = longestCheckedInFull + 1 + sample % (longestSampled - longestCheckedInFull);
            std::string text;
            for (int i = 0; i < length; ++i) {
                text += alphabet[random() % alphabet.size()].capital;
            }
            if (isImpostor(text)) ++count;
        }
        return count;
    }
};

}  // namespace

ProvenFilter makeFilter(std::span<const std::string> words, const Alphabet& alphabet) {
    Suspects suspects(words, hashes);
    auto bits = static_cast<std::uint32_t>(words.size()) * bitsPerWord;
    for (int attempt = 0; attempt < filtersToTry; ++attempt) {
        do {
            bits = primeAfter(bits);
        } while (suspects.anyWouldPass(bits));

        auto filter = round::BloomFilter::create(bits, hashes);
        for (const std::string& word : words) {
            filter.add(word);
        }

        const Audit audit{filter, words, alphabet};
        std::vector<std::string> impostors;
        audit.findImpostors("", longestCheckedInFull, impostors);
        for (const std::string& impostor : impostors) {
            suspects.add(impostor);
        }
        if (!impostors.empty()) continue;

        const int count = audit.countLongImpostors();
        const bool knowsEveryWord =
            std::ranges::all_of(words, [&](const std::string& word) { return filter.test(word); });
        if (count <= tolerated && knowsEveryWord) return {std::move(filter), count};
    }
    throw std::runtime_error(fmt::format("none of {} filters is good enough", filtersToTry));
}

}  // namespace quibbix::tools
