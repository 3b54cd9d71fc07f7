#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/sdl_drawer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Draws off-screen with the software renderer; needs no display. By default a 1200 x 540
// picture of the view; with a size of its own, any world rectangle at any scale, with
// outlines and lines drawn over it.
class SdlOffscreen {
public:
    explicit SdlOffscreen(const std::filesystem::path& assets_dir);
    SdlOffscreen(const std::filesystem::path& assets_dir, int width, int height);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // The view, with `overlay` drawn over it.
    void render(const Engine& engine, const DrawList& overlay = {});
    // The items as the world shows from `world_top_left` at `pixels_per_unit`. The overlay
    // below draws in the same world coordinates.
    void render_region(const DrawList& items, Vec2 world_top_left, float pixels_per_unit);

    // Overlay, in world coordinates; widths in pixels.
    void draw_line(Vec2 from, Vec2 to, Colour colour, float width);
    void outline_polygon(const std::vector<Vec2>& points, Colour colour, float width);
    void outline_circle(Vec2 centre, float radius, Colour colour, float width);
    // A convex polygon.
    void fill_polygon(const std::vector<Vec2>& points, Colour colour);
    void fill_circle(Vec2 centre, float radius, Colour colour);

    bool save_png(const std::filesystem::path& file, std::string& error) const;

private:
    Vec2 to_pixels(Vec2 world) const { return (world - world_top_left_) * pixels_per_unit_; }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    Vec2 world_top_left_{};
    float pixels_per_unit_ = 1.0f;
};

}  // namespace engine
