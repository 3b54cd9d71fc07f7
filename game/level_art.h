#pragma once

namespace blindspot {

// The level's sprites (walls, doors, lights, objectives) are scaled by 0.2: a sprite's
// size is five times the world size it covers (Wall.png, 120 units across, is a 600
// sprite), so the textures stay sharp when the view is drawn large.
inline constexpr float kLevelArtScale = 0.2f;

}  // namespace blindspot
