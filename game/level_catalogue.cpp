#include "game/level_catalogue.h"

#include <map>
#include <stdexcept>

#include "game/embedded_level_texts.h"
#include "game/level_text_parser.h"
#include "state/global_variable_scope.h"

namespace blindspot {

namespace {

// The level texts built into the program, read once. They are the program's own data, checked
// by its tests, so one that does not read is a fault of the build and stops the game.
const std::map<std::int64_t, LevelDescription>& written_levels() {
    static const std::map<std::int64_t, LevelDescription> levels = [] {
        std::map<std::int64_t, LevelDescription> read;
        for (const EmbeddedLevelText& embedded : embedded_level_texts()) {
            std::string error;
            std::optional<LevelFile> file = parse_level_text(embedded.text, error);
            const std::string name(embedded.name);
            if (!file) throw std::logic_error("the built-in " + name + " does not read: " + error);
            const int level = file->description.Level;
            if (!read.emplace(level, std::move(file->description)).second) {
                throw std::logic_error("the built-in " + name + " holds level " + std::to_string(level) + " again");
            }
        }
        return read;
    }();
    return levels;
}

}  // namespace

const LevelDescription* level_description(std::int64_t level) {
    if (level < 1 || level > kLevelCount) return nullptr;
    const auto& levels = written_levels();
    const auto found = levels.find(level);
    return found == levels.end() ? nullptr : &found->second;
}

}  // namespace blindspot
