#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace quibbix::sdl {

/// Keeps what recent frames have used, and lets the least recent go when it all weighs too much.
template <class Key, class Value>
class FrameCache {
public:
    /// `make` gives the value and its weight in bytes.
    const Value& get(const Key& key, const auto& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            auto [value, bytes] = make();
            bytes_ += bytes;
            found = entries_.emplace(key, Entry{std::move(value), bytes}).first;
        }
        found->second.lastUse = frame_;
        return found->second.value;
    }

    bool contains(const Key& key) const { return entries_.contains(key); }

    /// What the ending frame has used stays, whatever it weighs.
    void endFrame(std::size_t budget) {
        if (bytes_ > budget) trim(budget);
        ++frame_;
    }

private:
    struct Entry {
        Value value;
        std::size_t bytes = 0;
        std::size_t lastUse = 0;
    };

    void trim(std::size_t budget) {
        std::vector<typename std::map<Key, Entry>::iterator> idle;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->second.lastUse != frame_) idle.push_back(entry);
        }
        std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
        for (auto entry = idle.begin(); entry != idle.end() && bytes_ > budget; ++entry) {
            bytes_ -= (*entry)->second.bytes;
            entries_.erase(*entry);
        }
    }

    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t frame_ = 0;
};

}  // namespace quibbix::sdl
