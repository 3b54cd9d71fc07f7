/*
 * Writes the game's global state as one JSON object, for reading outside the program. state_json
 * collects the names of the visible rooms, then chains one field call per value, and the order of
 * those calls is the order in the output. JsonObject picks the JSON form of a value from its C++
 * type through the write overloads.
 */
#include "app/state_json.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace blindspot {
namespace {

// Builds the object as text in out_. Field names are written as they are, without escaping, so
// they must be plain.
class JsonObject {
public:
    template <class T>
    JsonObject& field(const char* name, const T& value) {
        // The first field opens the brace and later ones put a comma and a line break before
        // themselves.
        out_ << (first_ ? "{" : ",\n ") << '"' << name << "\": ";
        first_ = false;
        write(value);
        return *this;
    }
    // Needs at least one field before it, as the opening brace comes from the first.
    std::string close() { return out_.str() + "}"; }

private:
    // A const char* would land here and print true, because pointer to bool is a better match than
    // building a std::string. Pass strings as std::string.
    void write(bool v) { out_ << (v ? "true" : "false"); }
    // A plain int fits several overloads equally well and won't compile, hence the cast of the
    // frame count in state_json.
    void write(std::int64_t v) { out_ << v; }
    void write(double v) {
        // JSON has no NaN or infinity, so both become null.
        if (!std::isfinite(v)) {
            out_ << "null";
            return;
        }
        char text[32];
        // Nine significant digits are enough to restore a float exactly; a double may be rounded.
        // 0.1f prints as 0.100000001.
        std::snprintf(text, sizeof text, "%.9g", v);
        out_ << text;
    }
    void write(float v) { write(double(v)); }
    void write(Vec2 v) {
        out_ << '[';
        write(v.x);
        out_ << ", ";
        write(v.y);
        out_ << ']';
    }
    void write(const std::string& s) {
        out_ << '"';
        for (char c : s) {
            if (c == '"' || c == '\\') {
                out_ << '\\' << c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out_ << esc;
            } else {
                out_ << c;
            }
        }
        out_ << '"';
    }
    // A null room pointer is valid input and prints as null.
    void write(const engine::Node* room) {
        if (room) {
            write(room->name());
        } else {
            out_ << "null";
        }
    }
    template <class T, std::size_t N>
    void write(const std::array<T, N>& values) {
        out_ << '[';
        for (std::size_t i = 0; i < N; ++i) {
            if (i) out_ << ", ";
            // Resolved again for the element type, so arrays follow the same rules as single
            // values.
            write(values[i]);
        }
        out_ << ']';
    }
    void write(const std::vector<std::string>& values) {
        out_ << '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) out_ << ", ";
            write(values[i]);
        }
        out_ << ']';
    }

    std::ostringstream out_;
    bool first_ = true;
};

}  // namespace

std::string state_json(const GlobalVariableScope& g, const engine::Engine& engine, const std::filesystem::path& data_dir) {
    std::vector<std::string> shown;
    const auto& r = g.rooms();
    // Unlike a single current room, this can list several or none; the names follow this order.
    for (const engine::Node* room : {r.Splash_room, r.Start_room, r.Lobby_room, r.LevelSelection_room, r.Game_room}) {
        if (room && room->self_visible()) shown.push_back(room->name());
    }
    JsonObject o;
    o.field("GameSplash", g.GameSplash)
        .field("GameElement", g.GameElement)
        .field("GameSound", g.GameSound)
        .field("GameMusic", g.GameMusic)
        .field("GameSplashPlayed", g.GameSplashPlayed)
        .field("GameNextLevel", g.GameNextLevel)
        .field("GameLSSelection", g.GameLSSelection)
        .field("GameProgress", g.GameProgress)
        .field("GameLevelUnlock", g.GameLevelUnlock)
        .field("GameLSTime", g.GameLSTime)
        .field("GameLSStar", g.GameLSStar)
        .field("GameStartHintShown", g.GameStartHintShown)
        .field("GameEndHintShown", g.GameEndHintShown)
        .field("GamePrivacyShown", g.GamePrivacyShown)
        .field("GameFullStarTime", g.GameFullStarTime)
        .field("GameTwoStarTime", g.GameTwoStarTime)
        .field("CPosition", g.CPosition)
        .field("LobbyStatus", g.LobbyStatus)
        .field("LSStatus", g.LSStatus)
        .field("LSSLevel", g.LSSLevel)
        .field("LSSShowIndex", g.LSSShowIndex)
        .field("TouchPosition", g.TouchPosition)
        .field("RoomIsSwap", g.RoomIsSwap)
        .field("RoomSwapTime", g.RoomSwapTime)
        .field("RoomSwapSource", static_cast<const engine::Node*>(g.RoomSwapSource))
        .field("RoomSwapDestination", static_cast<const engine::Node*>(g.RoomSwapDestination))
        .field("PlayerRestart", g.PlayerRestart)
        .field("PlayerRestarted", g.PlayerRestarted)
        .field("PlayerTemporary", g.PlayerTemporary)
        .field("PlayerDashEnergy", g.PlayerDashEnergy)
        .field("PlayerStealthEnergy", g.PlayerStealthEnergy)
        .field("PlayerMoving", g.PlayerMoving)
        .field("PlayerMovingAngle", g.PlayerMovingAngle)
        .field("PlayerDashing", g.PlayerDashing)
        .field("PlayerStatus", g.PlayerStatus)
        .field("LevelPaused", g.LevelPaused)
        .field("PlayerConsumedTime", g.PlayerConsumedTime)
        .field("PlayerRoomSize", g.PlayerRoomSize)
        .field("PlayerHaveInfo", g.PlayerHaveInfo)
        .field("PlayerGameStatus", g.PlayerGameStatus)
        .field("PlayerRestartSwitch", g.PlayerRestartSwitch)
        .field("PlayerRestartPosition", g.PlayerRestartPosition)
        .field("PlayerNeedFreeShadow", g.PlayerNeedFreeShadow)
        .field("PlayerNeedFreeShadowCount", g.PlayerNeedFreeShadowCount)
        .field("shown_rooms", shown)
        .field("frame", std::int64_t(engine.frames_run()))
        .field("data_dir", data_dir.string());
    // The line break follows the closing brace, so the text ends as a full line.
    return o.close() + "\n";
}

}  // namespace blindspot
