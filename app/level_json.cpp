/*
 * Writes a level description as JSON text by walking it once, front to back, into a single
 * JsonWriter. level_json opens the outer object and writes the members in a fixed order, handing
 * each light to write_light, which adds one object to the same writer. Each begin call needs its
 * matching end call before the next member of the enclosing object is written.
 */
#include "app/level_json.h"

#include <numbers>
#include <type_traits>
#include <variant>

#include "drive/json_writer.h"

namespace blindspot {
namespace {

// Must be called while an array is open, as it writes an object without a key. The "kind" member
// tells a reader which other members to expect.
void write_light(JsonWriter& json, const LightDescription& light) {
    json.begin_object();
    // The visitor is compiled once for each light type, and `if constexpr` drops the branches that
    // do not fit, so each branch may use fields that only its own type has.
    std::visit(
        [&json](const auto& l) {
            using L = std::decay_t<decltype(l)>;
            if constexpr (std::is_same_v<L, StaticLightDescription>) {
                json.member("kind", "static").member("index", l.index).member("position", l.Position);
            } else if constexpr (std::is_same_v<L, MovingLightDescription>) {
                json.member("kind", "moving").member("index", l.index).member("start", l.StartPosition);
                json.key("waypoints").array(l.ProcessPosition);
                json.key("moving_time").array(l.MovingTime);
                json.key("suspend_time").array(l.SuspendTime);
            } else if constexpr (std::is_same_v<L, InteractionLightDescription>) {
                json.member("kind", "interaction").member("index", l.index).member("position", l.Position);
                json.member("alert_start", l.AlertTimeStart).member("alert_end", l.AlertTimeEnd);
                json.member("end", l.EndTime).member("total_end", l.TotalEndTime);
            } else if constexpr (std::is_same_v<L, RotatingLightDescription>) {
                json.member("kind", "rotating").member("position", l.Position).member("rotation", l.Rotation);
                json.member("duration", l.Duration).member("clockwise", l.isClockWise);
            } else {
                // Takes whatever type the branches above do not name, so a new light type needs a
                // branch of its own before this one.
                json.member("kind", "custom_rotating").member("position", l.Position);
                json.member("init_direction", l.InitDirection);
                json.key("directions").array(l.Direction);
                json.key("rotating_time").array(l.RotatingTime);
                json.key("suspend_time").array(l.SuspendTime);
            }
        },
        light);
    json.end_object();
}

}  // namespace

std::string level_json(const LevelDescription& level) {
    // The same product that the level build hands to add_door.
    constexpr double kDegree = std::numbers::pi / 180.0;
    JsonWriter json;
    json.begin_object();
    json.member("level", level.Level);
    json.key("spawn").begin_object().member("position", level.SpawnPosition).member("rotation", level.SpawnRotation);
    json.end_object();
    json.member("width", level.LevelBlockWidth).member("height", level.LevelBlockHeight);
    json.key("blocks").begin_array();
    for (const CellWalls& cell : level.Cells) {
        // The position in the array is the only label a wall has, so this order is part of the
        // format.
        json.begin_array().value(cell.Top).value(cell.Buttom).value(cell.Left).value(cell.Right).end_array();
    }
    json.end_array();
    json.key("doors").begin_array();
    for (const DoorPlacement& door : level.Doors) {
        // Only doors are converted: 90 degrees becomes about 1.571, while the spawn's rotation
        // above goes out as stored.
        json.begin_object().member("position", door.Position).member("rotation", door.RotationDegrees * kDegree);
        json.end_object();
    }
    json.end_array();
    json.member("location", level.InfoPosition).member("goal", level.GoalPosition);
    json.key("hints").begin_array();
    for (const HintPlacement& hint : level.Hints) {
        json.begin_object().member("position", hint.Position).member("index", hint.HintContentIndex).end_object();
    }
    json.end_array();
    json.key("lights").begin_array();
    for (const LightDescription& light : level.Lights) write_light(json, light);
    json.end_array();
    json.end_object();
    return json.text() + "\n";
}

}  // namespace blindspot
