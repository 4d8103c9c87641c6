/*
 * Turns the bytes of a filter file into a `BloomFilter`, a slice per step. The first step also
 * reads the header, and `index_` carries the position from one step to the next. Any bad number
 * drops the whole filter and ends the loading, so a half-read filter is never handed over.
 */
#include "round/rules/filter/filter_loader.h"

#include <algorithm>
#include <utility>

namespace quibbix::round {
namespace {

constexpr std::size_t numberSize = 8;
constexpr std::size_t pairSize = 2 * numberSize;
// The slice is rounded up to fit this limit, and a step never stops inside a pair, so small files
// take fewer steps. A file of 48 bytes takes two: header and first pair, then the last pair.
constexpr std::size_t mostSteps = 100;

// Several times what our largest list needs. Beyond these a damaged header would eat the memory or stall every move.
constexpr std::uint64_t mostBits = std::uint64_t{1} << 28;
constexpr std::uint64_t mostHashes = 128;

}  // namespace

void FilterLoader::createBitsetFromString() {
    // Makes calls after the end harmless: neither the step count nor the filter changes.
    if (!isParsing_) return;
    ++steps_;

    const std::size_t length = binaryString_.size();
    const std::size_t partition = (length + mostSteps - 1) / mostSteps;
    if (!readFromFileBinary(std::min(index_ + partition, length))) filter_.reset();

    // `index_` meets the length exactly, because `readHeader` has checked that the file consists
    // of whole pairs.
    if (!filter_ || index_ == length) {
        isParsing_ = false;
        // The swap gives the memory back at once, whereas `clear` may keep it.
        std::string().swap(binaryString_);
    }
}

std::optional<BloomFilter> FilterLoader::finish() {
    while (isParsing_) {
        createBitsetFromString();
    }
    // Empties the member as well, so a second call returns nothing.
    return std::exchange(filter_, std::nullopt);
}

bool FilterLoader::readFromFileBinary(std::size_t limit) {
    if (index_ == 0 && !readHeader()) return false;
    // Reading a pair before testing the limit is sound: the header is followed by at least one
    // pair, and later steps start only while bytes are left.
    do {
        if (!readPair()) return false;
    } while (index_ < limit);
    return true;
}

bool FilterLoader::readHeader() {
    // Asks for a header of 16 bytes and at least one pair. An empty string, which stands for a
    // missing file, fails here.
    if (binaryString_.size() < 2 * pairSize || binaryString_.size() % pairSize != 0) return false;
    const std::uint64_t bits = readNumber();
    const std::uint64_t hashes = readNumber();
    // Zero bits would make the filter divide by zero, and with zero hashes it would accept every
    // word. The upper limits also make the casts below lossless.
    if (bits == 0 || bits > mostBits || hashes == 0 || hashes > mostHashes) return false;
    filter_ = BloomFilter::create(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(hashes));
    return true;
}

bool FilterLoader::readPair() {
    const std::uint64_t key = readNumber();
    const std::uint64_t value = readNumber();
    // The key must be the first bit of a word within the filter, and the value must fit 53 bits.
    // Key 106 is word 2; key 107 is refused. Keys below `bits()` also keep the set within the room
    // it reserved.
    if (!filter_ || key >= filter_->bits() || key % Bitset::wordBits != 0 || value >> Bitset::wordBits != 0)
        return false;
    filter_->set_.setWord(static_cast<std::uint32_t>(key), value);
    return true;
}

std::uint64_t FilterLoader::readNumber() {
    std::uint64_t number = 0;
    for (const char byte : std::string_view(binaryString_).substr(index_, numberSize)) {
        // The highest byte comes first, as `writeNumber` puts it. The cast keeps a byte from 0x80
        // up from spreading its sign over the higher bits.
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    index_ += numberSize;
    return number;
}

}  // namespace quibbix::round
