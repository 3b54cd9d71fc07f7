/*
 * Gives a player kind's printable name; whatever is not careful reads "expert".
 */
#include "bot/player_options.h"

namespace blindspot::bot {

const char* player_kind_name(PlayerKind kind) { return kind == PlayerKind::careful ? "careful" : "expert"; }

}  // namespace blindspot::bot
