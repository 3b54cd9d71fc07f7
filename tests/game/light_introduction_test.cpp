/*
 * Checks which level first shows the player the page of a new kind of light, and that the page
 * comes up only once. The fixture runs a game on a temporary data folder; starting a level through
 * it reports the page and closes it again, so that calls can follow one another. What has been
 * shown is kept as bits in a one-byte file, which the tests read back, damage or block.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drive/harness.h"
#include "engine/sprite.h"
#include "game/level_catalogue.h"
#include "game/light_introduction.h"
#include "state/introduced_lights.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace blindspot {
namespace {

using G = GlobalVariableScope;

// Each kind is brought in by the first level that holds it, as the levels' rules have it.
TEST(LightIntroduction, EachKindComesWithTheFirstLevelThatHoldsIt) {
    for (const LightIntroduction& introduction : kLightIntroductions) {
        const int kind = static_cast<int>(introduction.kind);
        SCOPED_TRACE(introduction.level);
        ASSERT_NE(level_description(introduction.level), nullptr);
        EXPECT_TRUE(level_has_light_kind(*level_description(introduction.level), kind));
        // For level 5 this looks through levels 1 to 4; the kind in any of them would mean its
        // page comes too late.
        for (int earlier = 1; earlier < introduction.level; ++earlier) {
            EXPECT_FALSE(level_has_light_kind(*level_description(earlier), kind)) << "already in level " << earlier;
        }
        EXPECT_EQ(light_brought_in_by(introduction.level), kind);
    }
    EXPECT_EQ(light_brought_in_by(1), -1);
    EXPECT_EQ(light_brought_in_by(8), -1);
}

// A game on one data folder, started afresh as the program would be.
class Introductions : public ::testing::Test {
protected:
    // The new harness is built before the old one is destroyed, so whatever it is to find in the
    // folder must be written while the old one still runs.
    void start_game() { h = std::make_unique<Harness>(dir.path()); }
    // The page shown after the level's start, or -1 when the level plays at once.
    int page_at_start_of(int level) {
        h->start_level(level);
        h->frames(5);
        const engine::Node& panel = h->node("Game_room/GameInterface/HintInterface");
        if (!panel.is_shown()) return -1;
        EXPECT_TRUE(h->g().LevelPaused) << "the page halts the level";
        const int page = static_cast<const engine::Sprite&>(h->node("Game_room/GameInterface/HintInterface/HintContent"))
                             .frame();
        h->tap("game_hint_button");
        EXPECT_FALSE(h->g().LevelPaused) << "and its close button lets it play";
        return page;
    }
    void restart_level() {
        h->tap("pause_button");
        h->tap("game_restart_button");
        h->finish_room_transition();
        h->frames(5);
    }

    // Declared before the harness and so destroyed after it: the folder outlives the game that
    // uses it.
    TempDir dir;
    std::unique_ptr<Harness> h;
};

TEST_F(Introductions, ShownAtTheFirstStartOnceAndKeptAcrossARestartOfTheProgram) {
    start_game();
    EXPECT_EQ(page_at_start_of(5), introduction_page(int(NewLight::interaction)));
    restart_level();
    EXPECT_FALSE(h->node("Game_room/GameInterface/HintInterface").is_shown()) << "not at a restart";
    EXPECT_EQ(page_at_start_of(5), -1) << "nor at the next start";
    EXPECT_EQ(dir.read(IntroducedLights::kFile), std::vector<std::uint8_t>{1});
    EXPECT_EQ(dir.read(G::kProgressFile).size(), G::kProgressSize) << "the save files stay as they are";
    EXPECT_EQ(dir.read(G::kSettingsFile).size(), G::kSettingsSize);

    start_game();
    EXPECT_EQ(page_at_start_of(5), -1) << "kept across a restart of the program";
    EXPECT_EQ(page_at_start_of(4), -1) << "a level that brings in nothing";
    for (const LightIntroduction& introduction : kLightIntroductions) {
        // Its page was shown above, so it would give -1 now.
        if (introduction.level == 5) continue;
        EXPECT_EQ(page_at_start_of(introduction.level), introduction_page(int(introduction.kind)))
            << "level " << introduction.level;
    }
    // Six bits, 1 + 2 + 4 + 8 + 16 + 32 = 0x3f, still in one byte; level 5 had set only the
    // lowest.
    EXPECT_EQ(dir.read(IntroducedLights::kFile), std::vector<std::uint8_t>{0x3f});
}

TEST_F(Introductions, ADamagedFileIsKeptAsideAndTheLightsAreBroughtInAgain) {
    // No byte at all, one byte too many, and one byte with the two bits above 0x3f set as well.
    for (const std::vector<std::uint8_t>& damaged : {std::vector<std::uint8_t>{}, {0x01, 0x02}, {0xff}}) {
        std::filesystem::remove(dir / (std::string(IntroducedLights::kFile) + ".bad"));
        dir.write(IntroducedLights::kFile, damaged);
        start_game();
        EXPECT_EQ(dir.read(std::string(IntroducedLights::kFile) + ".bad"), damaged);
        EXPECT_EQ(page_at_start_of(5), introduction_page(int(NewLight::interaction)));
        EXPECT_EQ(dir.read(IntroducedLights::kFile), std::vector<std::uint8_t>{1});
    }
}

TEST_F(Introductions, AFileThatCannotBeReadIsNeverSavedOver) {
    // A folder under the file's name cannot be read as a file. It has to be there before the game
    // starts, and must still be there once a page has been shown.
    std::filesystem::create_directory(dir / IntroducedLights::kFile);
    start_game();
    EXPECT_EQ(page_at_start_of(5), introduction_page(int(NewLight::interaction)));
    EXPECT_TRUE(std::filesystem::is_directory(dir / IntroducedLights::kFile));
    EXPECT_EQ(page_at_start_of(5), -1) << "shown once in this run all the same";
}

}  // namespace
}  // namespace blindspot
