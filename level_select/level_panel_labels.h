#pragma once

#include "engine/label.h"
#include "state/game_behaviour.h"

namespace blindspot {

// A label of the level panel that shows one entry of the chosen level, in every frame.
class chosen_level_label : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

protected:
    std::size_t chosen_index() const { return GlobalVariableScope::level_index(g.LSSLevel); }
    virtual std::string text() const = 0;

private:
    engine::Label* label_ = nullptr;
};

// The panel's heading, "Level N".
class level_title : public chosen_level_label {
public:
    static constexpr std::string_view kName = "level_title";
    std::string_view name() const override { return kName; }

    using chosen_level_label::chosen_level_label;

protected:
    std::string text() const override;
};

// The longest time that still earns three stars.
class three_star_demanded_time : public chosen_level_label {
public:
    static constexpr std::string_view kName = "three_star_demanded_time";
    std::string_view name() const override { return kName; }

    using chosen_level_label::chosen_level_label;

protected:
    std::string text() const override;
};

// The longest time that still earns two stars.
class two_start_demanded : public chosen_level_label {
public:
    static constexpr std::string_view kName = "two_start_demanded";
    std::string_view name() const override { return kName; }

    using chosen_level_label::chosen_level_label;

protected:
    std::string text() const override;
};

// The level's recorded time; 00:00 until it is first won.
class your_real_time : public chosen_level_label {
public:
    static constexpr std::string_view kName = "your_real_time";
    std::string_view name() const override { return kName; }

    using chosen_level_label::chosen_level_label;

protected:
    std::string text() const override;
};

}  // namespace blindspot
