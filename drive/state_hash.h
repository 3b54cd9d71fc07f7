#pragma once

#include <cstdint>
#include <string>

#include "state/global_variable_scope.h"

namespace blindspot {

// A 64-bit FNV-1a hash of what decides the game: every field of the game state, the agent
// body's position, velocity and rotation, and each light of the running level (its kind,
// OnLight, InteractionTime and its sensor's position and rotation). Values are hashed by
// their exact bits in a fixed little-endian layout, rooms by name, so the same input gives
// the same hash on every run of the same binary.
std::uint64_t state_hash(const GlobalVariableScope& g);

// Sixteen lower-case hex digits.
std::string hash_text(std::uint64_t hash);

}  // namespace blindspot
