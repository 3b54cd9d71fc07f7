#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/screen.h"
#include "engine/sdl/sdl_drawer.h"
#include "engine/sdl/sdl_input.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's window: 1200 x 540 view letterboxed into any size, high DPI honoured, drawn
// with the renderer that suits the machine and paced to the screen. Its events are
// SdlInput's; F11 and Alt+Enter toggle fullscreen.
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
    void start_drawing();
    void pace_to_screen(std::chrono::steady_clock::duration interval);

    std::filesystem::path assets_dir_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool waits_for_screen_ = false;
    std::chrono::steady_clock::time_point next_present_{};
    std::unique_ptr<SdlDrawer> drawer_;
    SdlInput input_;
};

}  // namespace engine
