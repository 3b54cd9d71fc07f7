/*
 * Ties the game state to its two save files. The constructor loads each file that exists and
 * writes the current defaults for one that does not; later saves encode the fields as they stand
 * at the call.
 */
#include "state/global_variable_scope.h"

#include "engine/node.h"
#include "engine/storage.h"
#include "state/save_codec.h"
#include "state/star_times.h"

namespace blindspot {

// The braces zero the whole array, so only the first level starts with a 1.
PerLevel<std::int64_t> GlobalVariableScope::first_run_unlocks() {
    PerLevel<std::int64_t> unlocks{};
    unlocks[0] = 1;
    return unlocks;
}

GlobalVariableScope::GlobalVariableScope(engine::Storage& storage) : storage_(storage) {
    if (settings_file_.exists()) {
        LoadSettings();
    } else {
        SaveSettings();
    }
    if (progress_file_.exists()) {
        LoadLevel();
    } else {
        SaveLevel();
    }
    for (std::size_t i = 0; i < kLevelCount; ++i) {
        GameFullStarTime[i] = star_times(i).full;
        GameTwoStarTime[i] = star_times(i).two;
    }
}

void GlobalVariableScope::SaveSettings() { settings_file_.save(settings_bytes(*this)); }

void GlobalVariableScope::LoadSettings() {
    // The lambda supplies the current fields to replace a file that is too short; when no bytes
    // come back, the fields keep their values.
    if (const auto bytes = settings_file_.load([this] { return settings_bytes(*this); })) read_settings(*bytes, *this);
}

void GlobalVariableScope::SaveLevel() { progress_file_.save(progress_bytes(*this)); }

void GlobalVariableScope::LoadLevel() {
    if (const auto bytes = progress_file_.load([this] { return progress_bytes(*this); })) read_progress(*bytes, *this);
}

void GlobalVariableScope::disable_and_hide_node(engine::Node& node) {
    node.set_suspended(true);
    node.set_visible(false);
}

void GlobalVariableScope::enable_and_show_node(engine::Node& node) {
    node.set_suspended(false);
    node.set_visible(true);
}

std::size_t GlobalVariableScope::level_index(std::int64_t level_number) {
    // Level 1 gives 0 and level 30 gives 29; 0 gives 0 and 31 gives 29.
    if (level_number < 1) return 0;
    if (level_number > kLevelCount) return kLevelCount - 1;
    return std::size_t(level_number - 1);
}

}  // namespace blindspot
