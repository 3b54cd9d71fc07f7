#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/storage.h"

namespace blindspot::testing {

// The two save files byte by byte, laid out here rather than by the game, so that a test
// can set one up, or check what the game wrote, without leaning on the game's own codec.
struct SettingsBytes {
    bool splash = false;
    bool effects = true;
    float sound = 1.0f;
    float music = 1.0f;
    bool splash_played = true;

    std::vector<std::uint8_t> bytes() const {
        engine::ByteWriter out;
        out.u8(splash);
        out.u8(effects);
        out.f32(sound);
        out.f32(music);
        out.u8(splash_played);
        return out.bytes();
    }
};

struct ProgressBytes {
    static constexpr int kLevels = 30;

    bool next_level = false;
    engine::Vec2 selection{};
    std::int64_t progress = 0;
    std::array<std::uint8_t, kLevels> unlock{};
    std::array<float, kLevels> time{};
    std::array<std::int64_t, kLevels> stars{};
    bool start_hint_shown = false;
    bool end_hint_shown = false;
    bool privacy_shown = false;

    std::vector<std::uint8_t> bytes() const {
        engine::ByteWriter out;
        out.u8(next_level);
        out.f32(selection.x);
        out.f32(selection.y);
        out.i64(progress);
        for (int i = 0; i < kLevels; ++i) {
            out.u8(unlock[std::size_t(i)]);
            out.f32(time[std::size_t(i)]);
            out.i64(stars[std::size_t(i)]);
        }
        out.u8(start_hint_shown);
        out.u8(end_hint_shown);
        out.u8(privacy_shown);
        return out.bytes();
    }
};

}  // namespace blindspot::testing
