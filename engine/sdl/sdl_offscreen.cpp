/*
 * Draws the engine's picture into a memory surface with SDL's software renderer, so that it can be
 * saved as a PNG without a window. The constructor builds a chain of surface, renderer and drawer,
 * where a link is made only if the one before it was, and the drawing methods do nothing when the
 * link they need is missing. render_region stores the corner and scale by which the line, outline
 * and fill methods turn world points into pixels, so it has to come before them.
 */
#include "engine/sdl/sdl_offscreen.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

#include "engine/sdl/renderer_output.h"

namespace engine {
namespace {

// The corners start at angle 0 and do not repeat the first at the end, since the callers close the
// shape themselves. Step 16 of 64 is a quarter turn and gives (centre.x, centre.y + radius).
std::vector<Vec2> circle_points(Vec2 centre, float radius) {
    constexpr int kSegments = 64;
    std::vector<Vec2> points;
    for (int i = 0; i < kSegments; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kSegments;
        points.push_back({centre.x + radius * float(std::cos(angle)), centre.y + radius * float(std::sin(angle))});
    }
    return points;
}

}  // namespace

SdlOffscreen::SdlOffscreen(const std::filesystem::path& assets_dir)
    : SdlOffscreen(assets_dir, kViewPixelsW, kViewPixelsH) {}

SdlOffscreen::SdlOffscreen(const std::filesystem::path& assets_dir, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) drawer_ = std::make_unique<SdlDrawer>(renderer_, assets_dir);
    if (drawer_) drawer_->set_output_surface(surface_);
}

SdlOffscreen::~SdlOffscreen() {
    // The drawer was built on the renderer, and the renderer draws into the surface, so they go in
    // the reverse order of their making.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreen::render(const Engine& engine, const DrawList& overlay) {
    if (drawer_) draw_view(engine, overlay, *drawer_);
}

void SdlOffscreen::render_region(const DrawList& items, Vec2 world_top_left, float pixels_per_unit) {
    world_top_left_ = world_top_left;
    pixels_per_unit_ = pixels_per_unit;
    if (drawer_) drawer_->draw_region(items, world_top_left, pixels_per_unit, {float(surface_->w), float(surface_->h)});
}

void SdlOffscreen::draw_line(Vec2 from, Vec2 to, Colour colour, float width) {
    if (!renderer_) return;
    const Vec2 a = to_pixels(from);
    const Vec2 b = to_pixels(to);
    const Vec2 along = b - a;
    const float length = along.length();
    if (length <= 0.0f) return;
    // A quad with square caps half the width long, so that joined segments close their corners.
    const Vec2 d = along * (0.5f * width / length);
    // d is half the width along the line and n the same length across it. From (0, 0) to (10, 0)
    // at width 4, d is (2, 0) and n is (0, 2), so the quad spans x from -2 to 12 and y from -2 to
    // 2.
    const Vec2 n{-d.y, d.x};
    const Vec2 corners[4] = {a - d + n, b + d + n, b + d - n, a - d - n};
    const SDL_Color c{colour.r, colour.g, colour.b, colour.a};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {0.0f, 0.0f}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlOffscreen::outline_polygon(const std::vector<Vec2>& points, Colour colour, float width) {
    // The modulo joins the last point back to the first. A single point gives a line of no length,
    // which draw_line drops.
    for (std::size_t i = 0; i < points.size(); ++i) draw_line(points[i], points[(i + 1) % points.size()], colour, width);
}

void SdlOffscreen::outline_circle(Vec2 centre, float radius, Colour colour, float width) {
    outline_polygon(circle_points(centre, radius), colour, width);
}

void SdlOffscreen::fill_polygon(const std::vector<Vec2>& points, Colour colour) {
    if (!renderer_ || points.size() < 3) return;
    const SDL_Color c{colour.r, colour.g, colour.b, colour.a};
    std::vector<SDL_Vertex> v;
    for (Vec2 p : points) {
        const Vec2 at = to_pixels(p);
        v.push_back({{at.x, at.y}, c, {0.0f, 0.0f}});
    }
    std::vector<int> indices;
    // A fan of triangles around point 0, which fits the shape only if it is convex. Five points
    // give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < int(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

void SdlOffscreen::fill_circle(Vec2 centre, float radius, Colour colour) { fill_polygon(circle_points(centre, radius), colour); }

bool SdlOffscreen::save_png(const std::filesystem::path& file, std::string& error) const {
    if (!renderer_) {
        error = "no off-screen renderer";
        return false;
    }
    return save_renderer_png(renderer_, file, error);
}

}  // namespace engine
