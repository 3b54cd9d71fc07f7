#include "engine/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include "engine/sdl/renderer_output.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay = "no display to show a window on";

// No window can be seen through these: they stand in when there is no display.
bool invisible_driver(const char* driver) {
    const std::string name = driver ? driver : "";
    return name.empty() || name == "offscreen" || name == "dummy";
}

#ifndef __EMSCRIPTEN__
// A graphics card the system can draw with: a DRM device, or the proprietary driver's.
bool has_graphics_device() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}
#endif

// SDL's software renderer shows its picture through the window's own surface: else SDL
// would put it on the screen through OpenGL after all, tens of megabytes more and a
// slower start. A setting of the player's own is kept.
void show_software_drawing_through_window_surface() {
    if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Without a graphics card, OpenGL is drawn by a software rasteriser that takes tens of
// megabytes and a slow start for the same picture that SDL's own software renderer draws,
// which keeps within the frame budget here. A driver the player names is kept.
void prefer_software_without_graphics_device() {
#ifndef __EMSCRIPTEN__
    // A browser shows no device nodes, and its WebGL is the page's own drawing.
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        if (SDL_strcasecmp(named, "software") == 0) show_software_drawing_through_window_surface();
        return;
    }
    const char* forced_software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    const bool software_gl = forced_software && std::string(forced_software) != "0";
    if (has_graphics_device() && !software_gl) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    show_software_drawing_through_window_surface();
#endif
}

}  // namespace

SdlWindow::SdlWindow(const std::filesystem::path& assets_dir) : assets_dir_(assets_dir) {}

SdlWindow::~SdlWindow() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(bool fullscreen, std::string& error) {
    // Touches and the mouse arrive once each: no mouse made from touches, no touches made
    // from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The game pauses itself when it loses the focus; it stays on screen meanwhile.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (invisible_driver(SDL_GetCurrentVideoDriver())) {
        error = kNoDisplay;
        return false;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Blindspot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kViewPixelsW, kViewPixelsH,
                               flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    if (SDL_Surface* icon = IMG_Load((assets_dir_ / "icons" / "blindspot-64.png").c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    prefer_software_without_graphics_device();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        show_software_drawing_through_window_surface();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    start_drawing();
    // A gamepad is a bonus: without the subsystem the keyboard still plays.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return true;
}

void SdlWindow::start_drawing() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    waits_for_screen_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && std::string(info.name) != "software";
    SDL_RenderSetLogicalSize(renderer_, kViewPixelsW, kViewPixelsH);
    drawer_ = std::make_unique<SdlDrawer>(renderer_, assets_dir_);
}

bool SdlWindow::pump_events(Engine& engine, PadInput& pad) {
    return input_.pump(window_, renderer_, engine, pad, [this] { toggle_fullscreen(); });
}

bool SdlWindow::active() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & SDL_WINDOW_INPUT_FOCUS) && !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

bool SdlWindow::hidden() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; }

void SdlWindow::wait_for_event(double seconds) { SDL_WaitEventTimeout(nullptr, int(seconds * 1000.0)); }

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::toggle_fullscreen() { SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP); }

void SdlWindow::render(const Engine& engine, const DrawList& overlay) {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    drawer_->set_text_scale(std::max(1.0f, std::min(float(out_w) / kViewPixelsW, float(out_h) / kViewPixelsH)));
    draw_view(engine, overlay, *drawer_);
}

void SdlWindow::present() {
    SDL_RenderPresent(renderer_);
    SDL_DisplayMode mode{};
    const int rate = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const std::chrono::duration<double> interval(1.0 / rate);
#ifndef __EMSCRIPTEN__
    // In a page the browser's animation frames set the pace; a wait there would block it.
    if (!waits_for_screen_) pace_to_screen(std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval));
#endif
}

// A renderer that does not wait for the screen would draw as fast as it can, on a whole
// core: frames are spaced at the screen's rate instead.
void SdlWindow::pace_to_screen(std::chrono::steady_clock::duration interval) {
    const auto now = std::chrono::steady_clock::now();
    // After a long frame the beat starts again from now, so no frames are rushed to catch up.
    next_present_ = next_present_ + interval < now ? now : next_present_ + interval;
    std::this_thread::sleep_until(next_present_);
}

bool SdlWindow::save_png(const std::filesystem::path& file, std::string& error) const {
    return save_renderer_png(renderer_, file, error);
}

}  // namespace engine
