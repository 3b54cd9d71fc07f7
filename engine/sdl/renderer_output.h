#pragma once

#include <filesystem>
#include <string>

#include "engine/draw_list.h"
#include "engine/engine.h"

struct SDL_Renderer;

namespace engine {

class SdlDrawer;

// The view's size in pixels before any scaling: what the window letterboxes and the
// off-screen target draws by default.
inline constexpr int kViewPixelsW = int(kViewSize.x);
inline constexpr int kViewPixelsH = int(kViewSize.y);

// The engine's view as its camera sees it, with `overlay` drawn over it.
void draw_view(const Engine& engine, const DrawList& overlay, SdlDrawer& drawer);

// The renderer's picture so far, as a PNG: it must be read before it is presented.
bool save_renderer_png(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error);

}  // namespace engine
