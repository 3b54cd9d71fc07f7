#include "state/room_transition.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/physics_bodies.h"
#include "state/global_variable_scope.h"

namespace blindspot {

void RoomTransition::bind(const Rooms& rooms, std::function<void()> level_initialize) {
    rooms_ = rooms;
    level_initialize_ = std::move(level_initialize);
}

void RoomTransition::request(engine::Node* source, engine::Node* destination) {
    // One transition at a time: a request while one runs (a touch on the level map behind
    // the closed doors, the splash asking again) is ignored.
    if (g_.RoomIsSwap) return;
    g_.RoomSwapSource = source;
    g_.RoomSwapDestination = destination;
    g_.RoomIsSwap = true;
}

void RoomTransition::advance(double delta) {
    if (!g_.RoomIsSwap) {
        g_.PlayerTemporary = true;
        return;
    }
    // Sixtieths of a second do not add up exactly: 30 frames must reach 0.5.
    const double before = g_.RoomSwapTime + 1e-9;
    g_.RoomSwapTime += std::min(delta, kMaxSwapStep);
    const double t = g_.RoomSwapTime + 1e-9;
    engine::Node* source = g_.RoomSwapSource;
    engine::Node* destination = g_.RoomSwapDestination;
    // Behind the closed doors the destination is ready, its level built: what it may show
    // is read then, not on the frame that shows it.
    const auto in_use_behind_doors = [&] {
        if (before < 0.25 && t >= 0.25 && destination && destination->engine()) {
            destination->engine()->room_in_use(*destination);
        }
    };
    const auto end_transition = [this] {
        g_.RoomIsSwap = false;
        g_.PlayerRestart = false;
        g_.PlayerRestarted = false;
        g_.RoomSwapTime = 0.0;
    };
    const auto build_level = [this] {
        g_.PlayerRestart = true;
        g_.PlayerRestarted = true;
        if (level_initialize_) level_initialize_();
    };

    if (source == destination) {
        if (t >= 0.5) {
            end_transition();
        } else if (t >= 0.25 && !g_.PlayerRestart && !g_.PlayerRestarted) {
            build_level();
            in_use_behind_doors();
        } else if (t < 0.25) {
            g_.PlayerRestart = false;
            g_.PlayerRestarted = false;
        }
        return;
    }

    const bool into_game = destination == rooms_.Game_room;
    if (t >= 0.5) {
        if (!into_game && destination) destination->set_suspended(false);
        end_transition();
    } else if (t >= 0.4 && g_.PlayerTemporary && into_game) {
        destination->set_suspended(false);
        if (auto* player = dynamic_cast<engine::RigidBody*>(rooms_.Player)) player->apply_impulse({1e-7f, 1e-7f});
        g_.PlayerTemporary = false;
    } else if (t >= 0.3 && destination == rooms_.LevelSelection_room) {
        destination->set_suspended(true);
    } else if (t >= 0.25) {
        if (destination) destination->set_visible(true);
        if (source) source->set_visible(false);
        if (into_game && !g_.PlayerRestart && !g_.PlayerRestarted) {
            build_level();
        } else if (destination == rooms_.LevelSelection_room) {
            destination->set_suspended(false);
        }
        in_use_behind_doors();
    } else {
        g_.PlayerRestart = false;
        g_.PlayerRestarted = false;
        if (source) source->set_suspended(true);
    }
}

}  // namespace blindspot
