#include "game/level_catalogue.h"

#include <array>

#include "game/levels/levels.h"
#include "state/global_variable_scope.h"

namespace blindspot {

namespace {

const std::vector<LevelDescription>& written_levels() {
    static const std::vector<LevelDescription> levels{levels::level_01()};
    return levels;
}

}  // namespace

const LevelDescription* level_description(std::int64_t level) {
    if (level < 1 || level > kLevelCount) return nullptr;
    for (const LevelDescription& description : written_levels()) {
        if (description.Level == level) return &description;
    }
    return nullptr;
}

}  // namespace blindspot
