#include "game/level_catalogue.h"

#include <array>

#include "game/levels/levels.h"
#include "state/global_variable_scope.h"

namespace blindspot {

namespace {

const std::vector<LevelDescription>& written_levels() {
    static const std::vector<LevelDescription> levels{
        levels::level_01(), levels::level_02(), levels::level_03(), levels::level_04(), levels::level_05(),
        levels::level_06(), levels::level_07(), levels::level_08(), levels::level_09(), levels::level_10(),
        levels::level_11(), levels::level_12(), levels::level_13(), levels::level_14(), levels::level_15(),
        levels::level_16(), levels::level_17(), levels::level_18(), levels::level_19(), levels::level_20(),
        levels::level_21(), levels::level_22(), levels::level_23(), levels::level_24(), levels::level_25(),
        levels::level_26(), levels::level_27(), levels::level_28(), levels::level_29(), levels::level_30(),
    };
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
