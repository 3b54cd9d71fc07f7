/*
 * Holds the exact text that level_json writes for a level, down to key order, line breaks and
 * number format, against two raw string literals. The first test takes level 1 from the catalogue,
 * whose light is a moving one; the second builds a description by hand for the other light kinds.
 * A change of the format has to be made in both literals.
 */
#include "app/level_json.h"

#include <gtest/gtest.h>

#include "game/level_catalogue.h"

namespace blindspot {
namespace {

TEST(LevelJson, DumpsLevelOneAsAFreshGameBuildsIt) {
    const LevelDescription* level = level_description(1);
    ASSERT_NE(level, nullptr);
    // The 12 blocks are width 6 times height 2. Whole floats print without a fraction, the first
    // door's angle with the 17 digits of pi/2 as a double, and the text ends in a newline after
    // the last brace.
    EXPECT_EQ(level_json(*level),
              R"({"level": 1,
 "spawn": {"position": [240, 240], "rotation": 90},
 "width": 6,
 "height": 2,
 "blocks": [[false, false, true, true], [true, true, false, false], [true, false, false, false], [true, false, false, false], [true, false, false, false], [true, true, false, true], [false, true, true, false], [false, true, false, false], [false, true, false, true], [false, true, false, true], [false, true, false, false], [false, true, false, false]],
 "doors": [
  {"position": [240, 60], "rotation": 1.5707963267948966},
  {"position": [2220, 600], "rotation": 0}],
 "location": [1320, 600],
 "goal": [2040, 600],
 "hints": [
  {"position": [240, 240], "index": 1},
  {"position": [240, 600], "index": 2},
  {"position": [960, 600], "index": 3},
  {"position": [960, 240], "index": 4},
  {"position": [1320, 240], "index": 5},
  {"position": [1680, 600], "index": 6}],
 "lights": [
  {"kind": "moving", "index": 0, "start": [600, 240], "waypoints": [[2040, 240], [600, 240]], "moving_time": [3, 9], "suspend_time": [6, 12]}]}
)");
}

TEST(LevelJson, NamesEachKindOfLightWithItsOwnFields) {
    LevelDescription level;
    level.Level = 9;
    level.Lights = {
        StaticLightDescription{3, {60.5f, 120.0f}},
        InteractionLightDescription{2, {600.0f, 240.0f}, 1.5, 2.0, 3.25, 6.0},
        RotatingLightDescription{{960.0f, 600.0f}, 45.0, 9.0, false},
        CustomRotatingLightDescription{{240.0f, 780.0f}, 270.0, {180.0, 270.0}, {1.0, 5.0}, {3.0, 7.0}},
    };
    const std::string json = level_json(level);
    // Only the text from the lights on is compared as a whole. Were the key missing, find would
    // give npos and substr would throw, which fails the test.
    const auto lights = json.substr(json.find("\"lights\""));
    EXPECT_EQ(lights, R"("lights": [
  {"kind": "static", "index": 3, "position": [60.5, 120]},
  {"kind": "interaction", "index": 2, "position": [600, 240], "alert_start": 1.5, "alert_end": 2, "end": 3.25, "total_end": 6},
  {"kind": "rotating", "position": [960, 600], "rotation": 45, "duration": 9, "clockwise": false},
  {"kind": "custom_rotating", "position": [240, 780], "init_direction": 270, "directions": [180, 270], "rotating_time": [1, 5], "suspend_time": [3, 7]}]}
)");
    // The hints were left unset above, and an empty list still gets its key and brackets.
    EXPECT_NE(json.find(R"("hints": [],)"), std::string::npos) << json;
}

}  // namespace
}  // namespace blindspot
