/*
 * Plays the shared click sound and switches a button's frame on its two named children, skipping
 * one that is not a sprite.
 */
#include "state/game_behaviour.h"

#include "engine/audio_player.h"
#include "engine/sprite.h"

namespace blindspot {

void GameBehaviour::play_click() const { at<engine::AudioPlayer>("ClickSound").play(); }

void GameBehaviour::set_look(int frame) const {
    for (const char* name : {"BaseButton", "Button"}) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node().child(name))) sprite->set_frame(frame);
    }
}

}  // namespace blindspot
