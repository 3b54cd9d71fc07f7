#pragma once

#include <functional>
#include <map>

#include "engine/engine.h"
#include "engine/pad_state.h"

struct SDL_Window;
struct SDL_Renderer;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

// SDL's events as the game hears them. Mouse and fingers become touches in view
// coordinates (the mouse is finger 0), each handled once; keys and gamepad buttons become
// events by their script names, and the left stick also holds the d-pad's directions.
class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Feeds the events so far: touches to the engine, keys and gamepad to `pad`. F11 and
    // Alt+Enter call `toggle_fullscreen` instead. False once the window is closed.
    bool pump(SDL_Window* window, SDL_Renderer* renderer, Engine& engine, PadInput& pad,
              const std::function<void()>& toggle_fullscreen);

private:
    int finger_number(long long sdl_finger);
    void stick_to_dpad(Vec2 stick, PadInput& pad);

    std::map<long long, int> fingers_;
    int next_finger_ = 1;
    bool mouse_down_ = false;
    SDL_GameController* pad_ = nullptr;
    bool trigger_down_ = false;
    // The d-pad directions that the left stick holds, in the order up, down, left, right.
    bool stick_dpad_[4] = {};
};

}  // namespace engine
