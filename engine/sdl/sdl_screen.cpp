/*
 * Shows the game's picture in a window or draws it on an off-screen surface, and turns SDL's input
 * into key, pad and touch events. SdlWindow::open has to succeed before the frame methods run,
 * because they use the window, renderer and drawer without testing them. pump_events then empties
 * SDL's queue into the engine's touch queue and the pad input, render draws the engine's items
 * with the overlay, and present shows them and holds the frame rate if the renderer does not.
 * SdlOffscreen tests its renderer or drawer before drawing, and shares the overlay and PNG helpers
 * with the window.
 */
#include "engine/sdl/sdl_screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <system_error>
#include <thread>

namespace engine {
namespace {

constexpr int kViewW = 1200;
constexpr int kViewH = 540;

// Copies the renderer's pixels into a temporary surface and writes that out. The size is the real
// output size in pixels, so a window's picture is saved as large as it is drawn, not at the size
// of the view.
bool save_renderer_png(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // The && keeps a file from being written out of a surface that was never filled. SDL_image
    // reports through SDL's own error text, so one SDL_GetError serves both failures, and it is
    // read before the surface is freed.
    const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
    if (!saved) error = SDL_GetError();
    SDL_FreeSurface(shot);
    return saved;
}

// A circle becomes a polygon of 64 corners, which lets it share the polygon code for outlines and
// fills. The points are in world units, so the flat sides grow with the scale.
std::vector<Vec2> circle_points(Vec2 centre, float radius) {
    constexpr int kSegments = 64;
    std::vector<Vec2> points;
    for (int i = 0; i < kSegments; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kSegments;
        points.push_back({centre.x + radius * float(std::cos(angle)), centre.y + radius * float(std::sin(angle))});
    }
    return points;
}

void draw_with_overlay(const Engine& engine, const DrawList& overlay, SdlDrawer& drawer) {
    DrawList items = engine.draw_list();
    // The overlay goes at the end of a local list, behind the engine's items, and the list passed
    // in stays as it was.
    items.insert(items.end(), overlay.begin(), overlay.end());
    drawer.draw(items, engine.view_centre());
}

// The names by which scripts know the keys the game uses; by position, so that WASD
// stays where it is on every layout.
const char* key_name(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_UP: return "up";
        case SDL_SCANCODE_DOWN: return "down";
        case SDL_SCANCODE_LEFT: return "left";
        case SDL_SCANCODE_RIGHT: return "right";
        case SDL_SCANCODE_W: return "w";
        case SDL_SCANCODE_A: return "a";
        case SDL_SCANCODE_S: return "s";
        case SDL_SCANCODE_D: return "d";
        case SDL_SCANCODE_E: return "e";
        case SDL_SCANCODE_P: return "p";
        case SDL_SCANCODE_Q: return "q";
        case SDL_SCANCODE_SPACE: return "space";
        case SDL_SCANCODE_RETURN: return "return";
        case SDL_SCANCODE_KP_ENTER: return "kp_enter";
        case SDL_SCANCODE_ESCAPE: return "escape";
        case SDL_SCANCODE_BACKSPACE: return "backspace";
        case SDL_SCANCODE_LSHIFT: return "lshift";
        case SDL_SCANCODE_RSHIFT: return "rshift";
        // A null name makes pump_events drop the key, so a new key has to be added here before
        // scripts can see it.
        default: return nullptr;
    }
}

constexpr const char* kNoDisplay = "no display to show a window on";

// No window can be seen through these: they stand in when there is no display.
bool invisible_driver(const char* driver) {
    // SDL gives a null driver name when no video driver is running, and a std::string must not be
    // built from null.
    const std::string name = driver ? driver : "";
    return name.empty() || name == "offscreen" || name == "dummy";
}

#ifndef __EMSCRIPTEN__
// A graphics card the system can draw with: a DRM device, or the proprietary driver's.
bool has_graphics_device() {
    // With an error code, a missing /dev/dri gives a loop with no entries instead of an exception,
    // and the test goes on to the last path.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        // Names such as card0 or renderD128 count; other entries, such as the by-path directory,
        // do not.
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}
#endif

// SDL's software renderer shows its picture through the window's own surface: else SDL
// would put it on the screen through OpenGL after all, tens of megabytes more and a
// slower start. A setting of the player's own is kept.
void show_software_drawing_through_window_surface() {
    // SDL_GetHint also sees an environment variable of the hint's name, which is how a setting
    // from outside gets here.
    if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Without a graphics card, OpenGL is drawn by a software rasteriser that takes tens of
// megabytes and a slow start for the same picture that SDL's own software renderer draws,
// which keeps within the frame budget here. A driver the player names is kept.
void prefer_software_without_graphics_device() {
#ifndef __EMSCRIPTEN__
    // A browser shows no device nodes, and its WebGL is the page's own drawing.
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        // The named driver stays either way, but the software one still needs the window surface
        // arranged for it.
        if (SDL_strcasecmp(named, "software") == 0) show_software_drawing_through_window_surface();
        return;
    }
    const char* forced_software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset or "0" means no; another value, even an empty one, counts as software OpenGL.
    const bool software_gl = forced_software && std::string(forced_software) != "0";
    // SDL's own choice of driver stands only if there is a card and OpenGL is not forced into
    // software. A machine with a card but LIBGL_ALWAYS_SOFTWARE=1 therefore goes on to the
    // software renderer.
    if (has_graphics_device() && !software_gl) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    show_software_drawing_through_window_surface();
#endif
}

}  // namespace

SdlOffscreen::SdlOffscreen(const std::filesystem::path& assets_dir) : SdlOffscreen(assets_dir, kViewW, kViewH) {}

SdlOffscreen::SdlOffscreen(const std::filesystem::path& assets_dir, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
    // SDL reads this hint when a texture is made, so it is set before there is a drawer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) drawer_ = std::make_unique<SdlDrawer>(renderer_, assets_dir);
}

SdlOffscreen::~SdlOffscreen() {
    // Reverse order of construction: the drawer uses the renderer, which uses the surface.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreen::render(const Engine& engine, const DrawList& overlay) {
    if (drawer_) draw_with_overlay(engine, overlay, *drawer_);
}

void SdlOffscreen::render_region(const DrawList& items, Vec2 world_top_left, float pixels_per_unit) {
    // Kept for the overlay calls that follow, which go through to_pixels. With the corner at (10,
    // 5) and 20 pixels per unit, the world point (12, 6) lands on pixel (40, 20).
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
    // Two points on the same pixel position have no direction, and the next step would divide by
    // zero.
    if (length <= 0.0f) return;
    // A quad with square caps half the width long, so that joined segments close their corners.
    const Vec2 d = along * (0.5f * width / length);
    // A quarter turn of d, so its length is also half the width. From (0, 0) to (3, 4) at width
    // 10, d is (3, 4) and n is (-4, 3), which puts the corners at (-7, -1), (2, 11), (10, 5) and
    // (1, -7).
    const Vec2 n{-d.y, d.x};
    const Vec2 corners[4] = {a - d + n, b + d + n, b + d - n, a - d - n};
    const SDL_Color c{colour.r, colour.g, colour.b, colour.a};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {0.0f, 0.0f}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlOffscreen::outline_polygon(const std::vector<Vec2>& points, Colour colour, float width) {
    // The index wraps, so callers pass the corners without repeating the first. No points means no
    // lines, and the modulo is never reached with a size of zero.
    for (std::size_t i = 0; i < points.size(); ++i) draw_line(points[i], points[(i + 1) % points.size()], colour, width);
}

void SdlOffscreen::outline_circle(Vec2 centre, float radius, Colour colour, float width) {
    outline_polygon(circle_points(centre, radius), colour, width);
}

void SdlOffscreen::fill_polygon(const std::vector<Vec2>& points, Colour colour) {
    // Fewer than three points enclose no area and would leave the fan without a triangle.
    if (!renderer_ || points.size() < 3) return;
    const SDL_Color c{colour.r, colour.g, colour.b, colour.a};
    std::vector<SDL_Vertex> v;
    for (Vec2 p : points) {
        const Vec2 at = to_pixels(p);
        v.push_back({{at.x, at.y}, c, {0.0f, 0.0f}});
    }
    std::vector<int> indices;
    // Point 0 belongs to every triangle, so n points give n - 2 of them: a square gives (0, 1, 2)
    // and (0, 2, 3), a circle's 64 points give 62.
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

SdlWindow::SdlWindow(const std::filesystem::path& assets_dir) : assets_dir_(assets_dir) {}

SdlWindow::~SdlWindow() {
    // The drawer goes before its renderer and the renderer before its window. The tests let a
    // window be destroyed whose open failed halfway or was never called.
    if (pad_) SDL_GameControllerClose(pad_);
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// Stops at the first step that fails. What was already made stays in the members, and the
// destructor frees it. The hints come first because SDL reads them while it starts or creates
// things.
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
    // The driver is known only after the start: SDL_VIDEODRIVER=dummy passes the environment test
    // above and is turned away here.
    if (invisible_driver(SDL_GetCurrentVideoDriver())) {
        error = kNoDisplay;
        return false;
    }
    // The desktop kind of fullscreen keeps the screen's resolution; the logical size set in
    // start_drawing fits the view into it.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Blindspot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kViewW, kViewH, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    // A missing icon is no failure. SDL keeps its own copy, so the surface can be freed at once.
    if (SDL_Surface* icon = IMG_Load((assets_dir_ / "icons" / "blindspot-64.png").c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    // Has to come before SDL_CreateRenderer, which is where SDL reads the driver hint.
    prefer_software_without_graphics_device();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // If the preferred renderer cannot be made, software is asked for outright, with the window
    // surface hint set before the second try.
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
    // The software renderer counts as not waiting even if its flags claim vsync, so present spaces
    // its frames itself.
    waits_for_screen_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && std::string(info.name) != "software";
    // From here drawing is in 1200 x 540 coordinates, which SDL scales and letterboxes. It also
    // makes SDL report mouse positions in those coordinates.
    SDL_RenderSetLogicalSize(renderer_, kViewW, kViewH);
    drawer_ = std::make_unique<SdlDrawer>(renderer_, assets_dir_);
}

// The clamp brings a touch on the letterbox bars to the nearest edge of the view. In a 1200 x 640
// window at scale 1 the bars are 50 high, so a touch at y = 20 comes out as -30 and becomes 0.
Vec2 SdlWindow::window_to_view(float x, float y) const {
    float lx = 0.0f, ly = 0.0f;
    SDL_RenderWindowToLogical(renderer_, int(x), int(y), &lx, &ly);
    return {std::clamp(lx, 0.0f, float(kViewW)), std::clamp(ly, 0.0f, float(kViewH))};
}

// Gives SDL's finger ids small numbers from 1 up, as 0 is the mouse. An id keeps its number until
// pump_events erases it on release. Numbers are not used again: with fingers 1 and 2 down, lifting
// one and touching anew gives 3.
int SdlWindow::finger_number(long long sdl_finger) {
    auto [it, added] = fingers_.try_emplace(sdl_finger, next_finger_);
    if (added) ++next_finger_;
    return it->second;
}

// Makes d-pad events from the left stick, only when a direction changes. A push right to 0.6 sends
// one dpright press, and falling back to 0.4 sends its release. Up is negative y, and a diagonal
// can hold two directions at once.
void SdlWindow::stick_to_dpad(Vec2 stick, PadInput& pad) {
    static constexpr const char* kNames[4] = {"dpup", "dpdown", "dpleft", "dpright"};
    const bool now[4] = {stick.y < -0.5f, stick.y > 0.5f, stick.x < -0.5f, stick.x > 0.5f};
    for (int i = 0; i < 4; ++i) {
        if (now[i] != stick_dpad_[i]) pad.events.push_back({KeyEvent::Source::pad, kNames[i], now[i]});
        stick_dpad_[i] = now[i];
    }
}

bool SdlWindow::pump_events(Engine& engine, PadInput& pad) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Quitting leaves at once: later events stay in the queue and the stick is not
                // read.
                return false;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Scancode code = e.key.keysym.scancode;
                const bool alt_enter = code == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT);
                // Both the press and the release of the shortcut end here, so the game does not
                // get them as keys. Repeats are ignored, or holding F11 would flip the window back
                // and forth.
                if (code == SDL_SCANCODE_F11 || alt_enter) {
                    if (down && !e.key.repeat) toggle_fullscreen();
                    break;
                }
                if (const char* name = key_name(code)) {
                    // Repeats are passed on with their flag set, so that the receiver can tell
                    // them from a first press.
                    pad.events.push_back({KeyEvent::Source::key, name, down, e.key.repeat != 0});
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // The first gamepad is kept and further ones are ignored while it is open. SDL
                // also sends this event for pads that were plugged in before the subsystem
                // started.
                if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // The event may be about another device, so the open pad itself is asked whether
                // it is still attached. Clearing pad_ lets the next one added take its place.
                if (pad_ && SDL_GameControllerGetAttached(pad_) == SDL_FALSE) {
                    SDL_GameControllerClose(pad_);
                    pad_ = nullptr;
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                // SDL's names for the d-pad buttons are the ones stick_to_dpad uses, so stick and
                // buttons look alike to the receiver. A button without a name is skipped.
                if (const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button))) {
                    pad.events.push_back({KeyEvent::Source::pad, name, e.type == SDL_CONTROLLERBUTTONDOWN});
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                    // The trigger is an axis up to 32767 and counts as pressed past about half.
                    // Readings of 16000, 17000 and 20000 send one press, at 17000, because
                    // trigger_down_ holds the last state.
                    const bool down = e.caxis.value > 16384;
                    if (down != trigger_down_) pad.events.push_back({KeyEvent::Source::pad, "righttrigger", down});
                    trigger_down_ = down;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events made from touches are dropped here too, whatever the hint in open
                // achieved, else a touch would count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouse_down_ = true;
                engine.touch().queue({TouchEvent::Type::press, 0, {float(e.button.x), float(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the left button is held, as a finger does not hover.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
                engine.touch().queue({TouchEvent::Type::move, 0, {float(e.motion.x), float(e.motion.y)}});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouse_down_ = false;
                engine.touch().queue({TouchEvent::Type::release, 0, {float(e.button.x), float(e.button.y)}});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                const int finger = finger_number(e.tfinger.fingerId);
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // window units first and then mapped to the view.
                const Vec2 view = window_to_view(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
                const auto type = e.type == SDL_FINGERDOWN   ? TouchEvent::Type::press
                                  : e.type == SDL_FINGERUP ? TouchEvent::Type::release
                                                           : TouchEvent::Type::move;
                engine.touch().queue({type, finger, view});
                // Forgotten only after the release is queued under its number. The map thus holds
                // the fingers that are down.
                if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
    // The stick is read as it stands after the events. Without a pad it is centred, and since
    // stick_to_dpad runs regardless, directions held when a pad was unplugged are released.
    pad.stick = {};
    if (pad_) {
        const auto axis = [this](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(pad_, a) / 32767.0f; };
        pad.stick = {axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)};
        // Corners of a square stick range are longer than 1 and are shortened: (1, 1) becomes
        // about (0.71, 0.71), which still holds both d-pad directions.
        if (const float length = pad.stick.length(); length > 1.0f) pad.stick = pad.stick * (1.0f / length);
    }
    stick_to_dpad(pad.stick, pad);
    return true;
}

bool SdlWindow::active() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & SDL_WINDOW_INPUT_FOCUS) && !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

bool SdlWindow::hidden() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; }

// With a null event SDL leaves what arrived in the queue for pump_events. The time is cut to whole
// milliseconds: 0.25 waits up to 250, less than 0.001 does not wait.
void SdlWindow::wait_for_event(double seconds) { SDL_WaitEventTimeout(nullptr, int(seconds * 1000.0)); }

// The desktop flag includes the bit of plain fullscreen, so either kind gives true.
bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::toggle_fullscreen() { SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP); }

void SdlWindow::render(const Engine& engine, const DrawList& overlay) {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    // The smaller ratio is the one the letterbox uses. An output of 1800 x 1080 pixels gives 1.5
    // and 2, hence 1.5; below the view's size the scale stays at 1.
    drawer_->set_text_scale(std::max(1.0f, std::min(float(out_w) / kViewW, float(out_h) / kViewH)));
    draw_with_overlay(engine, overlay, *drawer_);
}

void SdlWindow::present() {
    SDL_RenderPresent(renderer_);
    SDL_DisplayMode mode{};
    // An unknown rate comes as 0, and 60 stands in for it, which also keeps the division below
    // from zero.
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
    // A time already past returns at once. With a beat of 16 ms and the last one at 100, a call at
    // 105 sleeps until 116, while a call at 130 sets the beat to 130 and does not sleep.
    std::this_thread::sleep_until(next_present_);
}

bool SdlWindow::save_png(const std::filesystem::path& file, std::string& error) const {
    // Reads the picture that render has drawn, so it belongs before present: SDL does not promise
    // the back buffer's content afterwards.
    return save_renderer_png(renderer_, file, error);
}

}  // namespace engine
