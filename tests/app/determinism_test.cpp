#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

// The same script in fresh folders gives the same game: one state hash and the same bytes
// in both save files. The script is level 1's golden replay, a win, so that the agent moves,
// the lights turn and the progress is saved. tools/robustness/determinism.sh runs it 100 times.
TEST(Determinism, OneScriptGivesOneStateHashAndTheSameSaveFiles) {
    const std::string script = std::string(BLINDSPOT_SOURCE_DIR) + "/tests/replays/level_01.script";
    std::string first_hash;
    std::vector<std::uint8_t> first_settings, first_progress;
    for (int run = 0; run < 4; ++run) {
        TempDir dir;
        const ProgramRun r =
            run_blindspot("--headless --print-state --level 1 --data-dir " + dir.path().string() + " --script " + script);
        ASSERT_EQ(r.exit_code, 0) << r.out;
        const std::string hash = state_field(r.out, "state_hash");
        if (run == 0) {
            first_hash = hash;
            first_settings = dir.read("Settings.data");
            first_progress = dir.read("GameData.data");
            ASSERT_EQ(first_progress.size(), 410u);
            ASSERT_EQ(first_progress[17], 2) << "level 1 was won";
            continue;
        }
        EXPECT_EQ(hash, first_hash) << "run " << run;
        EXPECT_EQ(dir.read("Settings.data"), first_settings) << "run " << run;
        EXPECT_EQ(dir.read("GameData.data"), first_progress) << "run " << run;
    }
}
