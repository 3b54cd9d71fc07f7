/*
 * Turns the saved fields of the game state into bytes and back. The format has no tags or names,
 * so each reader must take the fields in the same order and widths as its writer; a change to one
 * needs the same change in the other and in the size constants.
 */
#include "state/save_codec.h"

#include "engine/storage.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Three flags of one byte and two floats of four make the 11 bytes of kSettingsSize.
std::vector<std::uint8_t> settings_bytes(const GlobalVariableScope& g) {
    engine::ByteWriter out;
    out.u8(g.GameSplash ? 1 : 0);
    out.u8(g.GameElement ? 1 : 0);
    out.f32(float(g.GameSound));
    out.f32(float(g.GameMusic));
    out.u8(g.GameSplashPlayed ? 1 : 0);
    return out.bytes();
}

void read_settings(const std::vector<std::uint8_t>& bytes, GlobalVariableScope& g) {
    engine::ByteReader in(bytes);
    g.GameSplash = in.u8() != 0;
    g.GameElement = in.u8() != 0;
    g.GameSound = in.f32();
    g.GameMusic = in.f32();
    g.GameSplashPlayed = in.u8() != 0;
}

std::vector<std::uint8_t> progress_bytes(const GlobalVariableScope& g) {
    engine::ByteWriter out;
    out.u8(g.GameNextLevel ? 1 : 0);
    out.f32(g.GameLSSelection.x);
    out.f32(g.GameLSSelection.y);
    out.i64(g.GameProgress);
    // Each level takes 1 + 4 + 8 = 13 bytes, so 30 levels take 390; with 17 before and 3 after,
    // that is kProgressSize, 410.
    for (int i = 0; i < kLevelCount; ++i) {
        // One byte is kept of the 64-bit value, so only 0 to 255 come back unchanged.
        out.u8(std::uint8_t(g.GameLevelUnlock[i]));
        out.f32(float(g.GameLSTime[i]));
        out.i64(g.GameLSStar[i]);
    }
    out.u8(g.GameStartHintShown ? 1 : 0);
    out.u8(g.GameEndHintShown ? 1 : 0);
    out.u8(g.GamePrivacyShown ? 1 : 0);
    return out.bytes();
}

void read_progress(const std::vector<std::uint8_t>& bytes, GlobalVariableScope& g) {
    engine::ByteReader in(bytes);
    g.GameNextLevel = in.u8() != 0;
    g.GameLSSelection.x = in.f32();
    g.GameLSSelection.y = in.f32();
    g.GameProgress = in.i64();
    for (int i = 0; i < kLevelCount; ++i) {
        g.GameLevelUnlock[i] = in.u8();
        g.GameLSTime[i] = in.f32();
        g.GameLSStar[i] = in.i64();
    }
    g.GameStartHintShown = in.u8() != 0;
    g.GameEndHintShown = in.u8() != 0;
    g.GamePrivacyShown = in.u8() != 0;
}

}  // namespace blindspot
