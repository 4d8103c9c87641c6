#pragma once

#include <optional>
#include <string>

#include "round/rules/filter/bloom_filter.h"

namespace quibbix::round {

/// Reads a filter file in at most a hundred steps, one a frame.
class FilterLoader {
public:
    /// Move the file's bytes in: they are freed when loading ends. A missing file is no bytes.
    explicit FilterLoader(std::string binaryString) : binaryString_(std::move(binaryString)) {}

    bool isParsing() const { return isParsing_; }

    /// One step.
    void createBitsetFromString();

    /// The steps taken, which the player sees as a percentage.
    int steps() const { return steps_; }

    /// Takes the steps that are left and hands the filter over. Nothing if the file is not a filter.
    std::optional<BloomFilter> finish();

private:
    bool readFromFileBinary(std::size_t limit);
    bool readHeader();
    bool readPair();
    std::uint64_t readNumber();

    std::string binaryString_;
    std::size_t index_ = 0;
    int steps_ = 0;
    bool isParsing_ = true;
    std::optional<BloomFilter> filter_;
};

}  // namespace quibbix::round
