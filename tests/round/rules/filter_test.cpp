/*
 * Checks the Bloom filter from its hash up to the shipped word lists. fileOf builds the binary
 * form by hand, FilterLoader reads it and serialized writes it back, so one notation serves for
 * both input and expected output. A file is a run of 64-bit numbers: the bit count, the hash
 * count, then pairs of a word's first bit and its 53 bits.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/text/strings.h"
#include "round/rules/board/evaluation.h"
#include "round/rules/filter/crc32.h"
#include "round/rules/filter/filter_loader.h"

namespace quibbix::round {
namespace {

using Numbers = std::vector<std::uint64_t>;

// Big-endian: the shift starts at the top byte, and the cast keeps the low eight bits.
std::string fileOf(const Numbers& numbers) {
    std::string bytes;
    for (const std::uint64_t number : numbers) {
        for (int shift = 56; shift >= 0; shift -= 8) {
            bytes += static_cast<char>(number >> shift);
        }
    }
    return bytes;
}

std::string serialized(const BloomFilter& filter) {
    std::ostringstream file;
    filter.serializeBinary(file);
    return file.str();
}

// Empty text gives all ones, so the register starts full and is not inverted at the end. The
// number goes in front as decimal digits: 12 and 3456789 hash like 123456789.
TEST(Filter, HashesTheNumberFollowedByTheWord) {
    EXPECT_EQ(crc32("123456789"), 0x0376E6E7U);
    EXPECT_EQ(crc32(""), 0xFFFFFFFFU);
    EXPECT_EQ(hashOf("3456789", 12), 0x0376E6E7U);
}

TEST(Filter, WritesItsBitsInWordsOf53) {
    // This size leaves 1000 of the word's first hash: place 46 of the word at 954.
    constexpr std::uint32_t bits = 0x0376E6E7 - 1000;
    // The first hash is numbered 1, not 0, so this word hashes as 123456789. 1000 is 18 * 53 + 46,
    // and 18 * 53 is 954. Words with no bit set are not written.
    auto filter = BloomFilter::create(bits, 1);
    filter.add("23456789");
    EXPECT_EQ(serialized(filter), fileOf({bits, 1, 954, 1ULL << 46}));
}

TEST(Filter, LoadsPairsInAnyOrderAndTheLaterOfTwoWins) {
    // The second 106 replaces the first, since merging them would give 6 | 1 = 7. Writing sorts
    // the keys.
    const auto filter = FilterLoader(fileOf({200, 3, 106, 6, 0, 1ULL << 52, 106, 1})).finish();
    ASSERT_TRUE(filter);
    EXPECT_EQ(serialized(*filter), fileOf({200, 3, 0, 1ULL << 52, 106, 1}));
}

TEST(Filter, LoadsInAtMostAHundredSteps) {
    for (const auto& [pairs, steps] : {std::pair{1, 1}, {100, 51}, {1000, 91}, {100'000, 100}}) {
        // The padding makes pairs of key 0 and value 0, so repeated keys have to load as well.
        Numbers numbers{53, 1};
        numbers.resize(2 + 2 * pairs);
        FilterLoader loader(fileOf(numbers));
        EXPECT_TRUE(loader.finish());
        EXPECT_EQ(loader.steps(), steps);
    }
}

TEST(Filter, RefusesMalformedFiles) {
    // 2^32 + 100 would pass for 100 if it were cut to 32 bits before the check. With 106 bits the
    // words start at 0 and 53, so 106 is the first key too far.
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"header alone", fileOf({100, 3})},
        {"half a pair", fileOf({100, 3, 0, 1, 53})},
        {"a stray byte", fileOf({100, 3, 0, 1}) + "\n"},
        {"no bits", fileOf({0, 3, 0, 1})},
        {"absurd bits", fileOf({(1ULL << 32) + 100, 3, 0, 1})},
        {"no hashes", fileOf({100, 0, 0, 1})},
        {"absurd hashes", fileOf({100, 1'000'000, 0, 1})},
        {"key beyond the bits", fileOf({106, 3, 0, 1, 106, 1})},
        {"key between words", fileOf({100, 3, 0, 1, 54, 1})},
        {"value of 54 bits", fileOf({100, 3, 0, 1ULL << 53})},
    };
    for (const auto& [fault, bytes] : cases) {
        EXPECT_FALSE(FilterLoader(bytes).finish()) << fault;
    }
}

TEST(Filter, TheShippedListsKnowTheirLanguages) {
    // A Bloom filter can say yes to a word it was never given, so a new entry among the others may
    // fail by chance.
    const struct {
        WordList list;
        const char* words;
        const char* others;
    } cases[] = {
        {WordList::Sowpods, "aa ae al ar ed el op qi cat colour color cwm quizzed", "a kb lm gs xs ys london catz teh"},
        {WordList::Twl, "aa cat color", "colour kb"},
        {WordList::SaolNonStrict, "Öl Är eh Åka hÄstarnas smÖrgÅs", "cm kg pc wc ca usb stockholm hÄstz colour"},
        {WordList::NsfOrdlisten, "Öl Är mi blÅbÄr kjÄrlighet smÖr", "cm kg pc wc ca osv oslo blÅbÖr colour"},
    };
    for (const auto& [list, words, others] : cases) {
        // A file that cannot be opened leaves this empty; the loader refuses that, and the
        // assertion names the list.
        std::ostringstream bytes;
        bytes
            << std::ifstream(RENDERED_RESOURCES "/" + std::string(entryOf(list).filterFile), std::ios::binary).rdbuf();
        const auto filter = FilterLoader(bytes.str()).finish();
        ASSERT_TRUE(filter) << entryOf(list).key;
        for (const std::string& word : split(words, ' ')) {
            EXPECT_TRUE(checkIfWordExist(*filter, word)) << entryOf(list).key << " " << word;
        }
        for (const std::string& word : split(others, ' ')) {
            EXPECT_FALSE(checkIfWordExist(*filter, word)) << entryOf(list).key << " " << word;
        }
    }
}

}  // namespace
}  // namespace quibbix::round
