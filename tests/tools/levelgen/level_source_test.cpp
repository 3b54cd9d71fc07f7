#include "tools/levelgen/level_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/embedded_level_texts.h"
#include "game/level_catalogue.h"
#include "game/level_text_parser.h"
#include "game/levels/level_cells.h"
#include "state/global_variable_scope.h"

namespace blindspot::levelgen {
namespace {

using levels::cell;

// Each built-in level reads, writes back as the very same text, and stands in the file of its
// number: the writer is the one form of the files.
TEST(LevelText, EveryBuiltInLevelWritesBackAsItsOwnText) {
    const auto texts = embedded_level_texts();
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kLevelCount));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(std::string(texts[i].name));
        std::string error;
        const std::optional<LevelFile> file = parse_level_text(texts[i].text, error);
        ASSERT_TRUE(file) << error;
        EXPECT_EQ(level_text(*file), texts[i].text);
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.txt", file->description.Level);
        EXPECT_EQ(texts[i].name, name);
        EXPECT_EQ(*level_description(file->description.Level), file->description);
    }
}

// Values no level holds yet: points off the cells' centres, fractions that decimal text can
// only approach, negative headings, every light and every way cells declare a wall.
TEST(LevelText, AnyDescriptionReadsBackExactly) {
    LevelFile file;
    file.origin = "Made for a test.";
    LevelDescription& d = file.description;
    d.Level = 12;
    d.SpawnPosition = {240.1f, 1e-3f};
    d.SpawnRotation = -1.0 / 3.0;
    d.LevelBlockWidth = 3;
    d.LevelBlockHeight = 2;
    for (int k = 0; k < 6; ++k) d.Cells.push_back({k % 2 == 0, k % 3 == 0, k < 3, k % 2 == 1});
    d.Doors = {DoorPlacement{{240.0f, 60.0f}, 90.0}, DoorPlacement{{1140.0f, 600.0f}, 180.0}};
    d.InfoPosition = cell(2, 1);
    d.GoalPosition = {-5.5f, 3600.25f};
    d.Hints = {{cell(0, 1), 3}, {{1.0f, 2.0f}, 0}};
    d.Lights = {StaticLightDescription{4, cell(999, 0)},
                MovingLightDescription{1, cell(0, 1), {}, {}, {}},
                MovingLightDescription{0, cell(0, 1), {cell(2, 1), {0.1f, 0.2f}}, {0.1, 1e-7}, {123456.789, 2.0}},
                InteractionLightDescription{2, cell(1, 0), 1.0 / 7.0, 3.0, 4.5, 6.0},
                RotatingLightDescription{cell(0, 0), 90.0, 4.0, false},
                CustomRotatingLightDescription{cell(1, 1), -90.0, {0.0, 90.0}, {1.0, 1.0}, {2.0, 0.25}}};
    file.light_notes = {"guards the exit", "", "runs # back", "", "", ""};
    const std::string text = level_text(file);
    std::string error;
    const std::optional<LevelFile> read = parse_level_text(text, error);
    ASSERT_TRUE(read) << error << "\n" << text;
    EXPECT_EQ(read->description.Cells, d.Cells) << text;
    EXPECT_EQ(*read, file) << text;
}

}  // namespace
}  // namespace blindspot::levelgen
