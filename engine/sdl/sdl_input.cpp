/*
 * Drains SDL's event queue and sorts what it finds: touches go to the engine's touch queue, keys
 * and gamepad changes are appended to the caller's PadInput. The held state of the mouse button,
 * right trigger, stick directions and finger numbers outlives each call to pump, so that presses
 * and releases are told as changes. Once the queue is empty, the left stick is read directly and
 * turned into d-pad events by the same change test. Events are only appended to the PadInput, not
 * cleared, while its stick is overwritten.
 */
#include "engine/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/renderer_output.h"

namespace engine {
namespace {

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
        default: return nullptr;
    }
}

// A point of the window in the letterboxed view, kept inside the view.
Vec2 window_to_view(SDL_Renderer* renderer, float x, float y) {
    float lx = 0.0f, ly = 0.0f;
    SDL_RenderWindowToLogical(renderer, int(x), int(y), &lx, &ly);
    return {std::clamp(lx, 0.0f, float(kViewPixelsW)), std::clamp(ly, 0.0f, float(kViewPixelsH))};
}

}  // namespace

// The gamepad is owned here, so this must run while SDL's controller subsystem is still up.
SdlInput::~SdlInput() {
    if (pad_) SDL_GameControllerClose(pad_);
}

// Gives SDL's arbitrary finger id a small number that stays the same until the finger lifts.
// Numbers start at 1, as 0 is the mouse, and are not reused: with fingers 1 and 2 down, lifting
// the first and touching again gives 3.
int SdlInput::finger_number(long long sdl_finger) {
    auto [it, added] = fingers_.try_emplace(sdl_finger, next_finger_);
    if (added) ++next_finger_;
    return it->second;
}

void SdlInput::stick_to_dpad(Vec2 stick, PadInput& pad) {
    static constexpr const char* kNames[4] = {"dpup", "dpdown", "dpleft", "dpright"};
    // SDL's y axis grows downwards, so up is negative. Exactly half way does not count as held.
    const bool now[4] = {stick.y < -0.5f, stick.y > 0.5f, stick.x < -0.5f, stick.x > 0.5f};
    for (int i = 0; i < 4; ++i) {
        // Only a change makes an event; a stick held still adds nothing.
        if (now[i] != stick_dpad_[i]) pad.events.push_back({KeyEvent::Source::pad, kNames[i], now[i]});
        stick_dpad_[i] = now[i];
    }
}

bool SdlInput::pump(SDL_Window* window, SDL_Renderer* renderer, Engine& engine, PadInput& pad,
                    const std::function<void()>& toggle_fullscreen) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Leaves at once: events still queued stay unread, and the stick is not updated.
                return false;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Scancode code = e.key.keysym.scancode;
                const bool alt_enter = code == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT);
                if (code == SDL_SCANCODE_F11 || alt_enter) {
                    // Key repeat is ignored, or holding the key would flip the mode over and over.
                    if (down && !e.key.repeat) toggle_fullscreen();
                    break;
                }
                if (const char* name = key_name(code)) {
                    pad.events.push_back({KeyEvent::Source::key, name, down, e.key.repeat != 0});
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // The first pad to open is kept; later ones are ignored while it is held.
                if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // Another device may be the one removed, so the pad is closed only if it is itself
                // gone.
                if (pad_ && SDL_GameControllerGetAttached(pad_) == SDL_FALSE) {
                    SDL_GameControllerClose(pad_);
                    pad_ = nullptr;
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button))) {
                    pad.events.push_back({KeyEvent::Source::pad, name, e.type == SDL_CONTROLLERBUTTONDOWN});
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                    // The trigger runs from 0 to 32767, so it counts as pressed past about half
                    // way.
                    const bool down = e.caxis.value > 16384;
                    if (down != trigger_down_) pad.events.push_back({KeyEvent::Source::pad, "righttrigger", down});
                    trigger_down_ = down;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches; these are skipped, since the finger
                // events below already report them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouse_down_ = true;
                engine.touch().queue({TouchEvent::Type::press, 0, {float(e.button.x), float(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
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
                // SDL gives finger positions as fractions of the window, hence the scaling to
                // window size first.
                const Vec2 view = window_to_view(renderer, e.tfinger.x * float(ww), e.tfinger.y * float(wh));
                const auto type = e.type == SDL_FINGERDOWN   ? TouchEvent::Type::press
                                  : e.type == SDL_FINGERUP ? TouchEvent::Type::release
                                                           : TouchEvent::Type::move;
                engine.touch().queue({type, finger, view});
                // Forgotten only after the release is queued, so that the release carries the
                // number of its press.
                if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
    // With no pad the stick rests at zero, so the call below releases any directions a removed pad
    // still held.
    pad.stick = {};
    if (pad_) {
        const auto axis = [this](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(pad_, a) / 32767.0f; };
        pad.stick = {axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)};
        // Keeps diagonals no longer than straight pushes: (1, 1) has length 1.41 and becomes about
        // (0.71, 0.71), still past 0.5 on both axes, so two directions are held.
        if (const float length = pad.stick.length(); length > 1.0f) pad.stick = pad.stick * (1.0f / length);
    }
    stick_to_dpad(pad.stick, pad);
    return true;
}

}  // namespace engine
