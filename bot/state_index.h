#pragma once

#include <cstdint>
#include <vector>

namespace blindspot::bot {

// The search nodes of one plan step by the key of their state. An open table: a key's
// slot is found in a probe or two, with nothing allocated per node, and a new step clears
// it by a new mark instead of wiping it.
class StateIndex {
public:
    StateIndex();

    // The node kept for `key`, or -1.
    std::int32_t find(std::uint64_t key) const {
        const Slot& slot = slots_[probe(key)];
        return slot.mark == mark_ ? slot.node : -1;
    }
    // Keeps `node` for `key`, which holds none yet.
    void insert(std::uint64_t key, std::int32_t node) {
        if (2 * (count_ + 1) > slots_.size()) grow();
        slots_[probe(key)] = {key, node, mark_};
        ++count_;
    }
    // Starts fetching the slot where `key` is looked for first, ahead of a find or insert.
    void prefetch(std::uint64_t key) const { __builtin_prefetch(&slots_[home(key)]); }
    void clear();
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::int32_t node = -1;
        std::uint32_t mark = 0;  // the slot holds a key when it carries the table's mark
    };

    std::size_t home(std::uint64_t key) const { return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> shift_); }
    // The slot of `key`, or the empty one where it would go.
    std::size_t probe(std::uint64_t key) const {
        const std::size_t wrap = slots_.size() - 1;
        std::size_t at = home(key);
        while (slots_[at].mark == mark_ && slots_[at].key != key) at = (at + 1) & wrap;
        return at;
    }
    void grow();

    std::vector<Slot> slots_;
    int shift_;
    std::uint32_t mark_ = 1;
    std::size_t count_ = 0;
};

}  // namespace blindspot::bot
