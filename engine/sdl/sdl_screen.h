#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/pad_state.h"
#include "engine/screen.h"
#include "engine/sdl/sdl_drawer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
typedef struct _SDL_GameController SDL_GameController;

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

// The game's window: 1200 x 540 view letterboxed into any size, high DPI honoured. Mouse
// and fingers become touches (the mouse is finger 0), each handled once; keys and gamepad
// buttons become events by their script names. F11 and Alt+Enter toggle fullscreen.
class SdlWindow : public Screen {
public:
    explicit SdlWindow(const std::filesystem::path& assets_dir);
    ~SdlWindow() override;
    // Fails without a display to show the window on; `error` says why.
    bool open(bool fullscreen, std::string& error);
    bool pump_events(Engine& engine, PadInput& pad) override;
    // Holding the keyboard focus and not minimised.
    bool active() const override;
    // Minimised or hidden.
    bool hidden() const override;
    void wait_for_event(double seconds) override;
    void toggle_fullscreen();
    bool fullscreen() const;
    void render(const Engine& engine, const DrawList& overlay = {}) override;
    void present() override;
    bool save_png(const std::filesystem::path& file, std::string& error) const override;

private:
    Vec2 window_to_view(float x, float y) const;
    int finger_number(long long sdl_finger);
    void stick_to_dpad(Vec2 stick, PadInput& pad);
    void start_drawing();
    void pace_to_screen(std::chrono::steady_clock::duration interval);

    std::filesystem::path assets_dir_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool waits_for_screen_ = false;
    std::chrono::steady_clock::time_point next_present_{};
    std::unique_ptr<SdlDrawer> drawer_;
    std::map<long long, int> fingers_;
    int next_finger_ = 1;
    bool mouse_down_ = false;
    SDL_GameController* pad_ = nullptr;
    bool trigger_down_ = false;
    // The d-pad directions that the left stick holds, in the order up, down, left, right.
    bool stick_dpad_[4] = {};
};

}  // namespace engine
