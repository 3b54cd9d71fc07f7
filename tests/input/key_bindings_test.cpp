#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>

#include "input/key_bindings.h"

using blindspot::binding_names;
using engine::KeyEvent;

// A window names a gamepad's buttons by SDL's controller names: a binding spelt otherwise
// would leave its button dead on a real pad. The right trigger is an axis that the window
// turns into a button of its own name.
TEST(KeyBindings, EveryGamepadButtonIsOneThatSdlNamesSoAndEachNameIsKnown) {
    std::stringstream names(binding_names(KeyEvent::Source::pad));
    int count = 0;
    for (std::string name; std::getline(names, name, ',');) {
        if (name.front() == ' ') name.erase(0, 1);
        ++count;
        ASSERT_NE(blindspot::find_binding(KeyEvent::Source::pad, name), nullptr) << name;
        if (name == "righttrigger") continue;
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        ASSERT_NE(button, SDL_CONTROLLER_BUTTON_INVALID) << name;
        EXPECT_STREQ(SDL_GameControllerGetStringForButton(button), name.c_str());
    }
    EXPECT_EQ(count, 11);
    EXPECT_EQ(blindspot::find_binding(KeyEvent::Source::pad, "guide"), nullptr);
    EXPECT_EQ(blindspot::find_binding(KeyEvent::Source::key, "dpup"), nullptr) << "keys and buttons apart";
}
