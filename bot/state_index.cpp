#include "bot/state_index.h"

namespace blindspot::bot {

namespace {
constexpr int kFirstBits = 12;
}

StateIndex::StateIndex() : slots_(std::size_t{1} << kFirstBits), shift_(64 - kFirstBits) {}

void StateIndex::clear() {
    count_ = 0;
    if (++mark_ != 0) return;
    // After four billion steps the marks come round again: wiped once.
    for (Slot& slot : slots_) slot.mark = 0;
    mark_ = 1;
}

void StateIndex::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    --shift_;
    const std::uint32_t old_mark = mark_;
    mark_ = 1;
    for (const Slot& slot : old) {
        if (slot.mark == old_mark) slots_[probe(slot.key)] = {slot.key, slot.node, mark_};
    }
}

}  // namespace blindspot::bot
