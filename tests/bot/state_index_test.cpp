#include "bot/state_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace blindspot::bot {
namespace {

// Against a plain map over many steps: keys that collide in their slots, a table that
// grows past its first size, and steps cleared by their mark while old keys linger.
TEST(StateIndex, FindsWhatEachStepKeptAndNothingOfTheStepsBefore) {
    StateIndex index;
    std::mt19937_64 random(7);
    for (int step = 0; step < 50; ++step) {
        index.clear();
        std::map<std::uint64_t, std::int32_t> kept;
        const int count = step == 10 ? 20000 : 300;
        for (int i = 0; i < count; ++i) {
            // Few distinct high bits: many keys fall on the same slots.
            const std::uint64_t key = (random() % 5000) << 40 | (random() % 64);
            const std::int32_t node = step * 100000 + i;
            if (index.find(key) >= 0) {
                ASSERT_TRUE(kept.contains(key)) << key;
                EXPECT_EQ(index.find(key), kept[key]);
                continue;
            }
            ASSERT_FALSE(kept.contains(key)) << "a key of an earlier step is still found: " << key;
            index.insert(key, node);
            kept[key] = node;
        }
        EXPECT_EQ(index.size(), kept.size());
        for (const auto& [key, node] : kept) EXPECT_EQ(index.find(key), node);
    }
}

}  // namespace
}  // namespace blindspot::bot
