/*
 * Links the sensor areas in a level to the detection records that game_room sweeps. Each light
 * builder attaches one of these behaviours and gives it the index of its record; when the agent
 * enters or leaves the area, the base class looks the record up and asks on_light which flag to
 * write.
 */
#pragma once

#include "engine/node.h"
#include "game/detect_light.h"
#include "state/game_behaviour.h"

namespace blindspot {

// Only a pointer is held here, so the .cpp alone needs the full class.
class game_room;

// The behaviour of a light's sensor: keeps OnLight of its record in the game room's
// DetectLightArray true exactly while the agent overlaps the light. The five kinds differ
// only in which variant of the record they write.
class detect_light_sensor : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void on_body_entered(engine::Node& body) override;
    void on_body_exited(engine::Node& body) override;

    // The builders take DetectLightArray.size() just before appending the record, so the third
    // light gets 2. Reordering the array would make sensors write to other lights' records.
    int LightIndex = 0;

protected:
    // The reference points into the array element, so use it at once: appending a light can move
    // the records.
    virtual bool& on_light(DetectLight& record) const = 0;

private:
    void set_on_light(const engine::Node& body, bool value);
    game_room* room_ = nullptr;
};

class game_static_red_light : public detect_light_sensor {
public:
    static constexpr std::string_view kName = "game_static_red_light";
    std::string_view name() const override { return kName; }

    using detect_light_sensor::detect_light_sensor;

protected:
    bool& on_light(DetectLight& record) const override { return record.RedLight1.OnLight; }
};

class game_moving_red_light : public detect_light_sensor {
public:
    static constexpr std::string_view kName = "game_moving_red_light";
    std::string_view name() const override { return kName; }

    using detect_light_sensor::detect_light_sensor;

protected:
    bool& on_light(DetectLight& record) const override { return record.RedLight2.OnLight; }
};

class game_interaction_red_light : public detect_light_sensor {
public:
    static constexpr std::string_view kName = "game_interaction_red_light";
    std::string_view name() const override { return kName; }

    using detect_light_sensor::detect_light_sensor;

protected:
    bool& on_light(DetectLight& record) const override { return record.RedLight3.OnLight; }
};

class game_rotating_red_light : public detect_light_sensor {
public:
    static constexpr std::string_view kName = "game_rotating_red_light";
    std::string_view name() const override { return kName; }

    using detect_light_sensor::detect_light_sensor;

protected:
    bool& on_light(DetectLight& record) const override { return record.RedLight4.OnLight; }
};

class game_custom_rotating_red_light : public detect_light_sensor {
public:
    static constexpr std::string_view kName = "game_custom_rotating_red_light";
    std::string_view name() const override { return kName; }

    using detect_light_sensor::detect_light_sensor;

protected:
    // Must be the member that add_custom_rotating_redlight fills; the same pairing holds for the
    // other four kinds and their builders.
    bool& on_light(DetectLight& record) const override { return record.RedLight5.OnLight; }
};

}  // namespace blindspot
