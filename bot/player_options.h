#pragma once

#include <cstdint>

namespace blindspot::bot {

// Who sits at the controls. The expert reacts in the frame, steers exactly and dashes to
// the unit; the careful player knows the level as well but plays like a person who has
// tried it a few times: late, a little off, with room to spare.
enum class PlayerKind : std::uint8_t { expert, careful };

struct PlayerOptions {
    PlayerKind kind = PlayerKind::expert;
    std::uint64_t seed = 1;  // the careful player's steering noise
    bool stealth = true;     // false: never presses the stealth button
};

const char* player_kind_name(PlayerKind kind);

}  // namespace blindspot::bot
