#pragma once

#include <string>
#include <utility>

#include "engine/sprite.h"
#include "state/game_behaviour.h"

namespace blindspot {

// An arrow that scrolls the map at 900 units per second while held and the map goes on
// beyond the view's edge on its side; at or past that edge it snaps the view back onto it.
// It acts only on the map itself, not while a panel is open.
class scroll_button : public GameBehaviour {
public:
    static constexpr double kSpeed = 900.0;

    scroll_button(GlobalVariableScope& state, std::string arrow) : GameBehaviour(state), arrow_name_(std::move(arrow)) {}

    void set_up() override;
    void update(double delta) override;
    // No click: the arrows scroll silently.
    void on_press() override;
    void on_release() override;

    bool Moving = false;

protected:
    // The view's edge on this side lies inside the map's edge.
    virtual bool edge_inside_map() const = 0;
    virtual void move(float distance) = 0;
    virtual bool edge_on_or_beyond_map() const = 0;
    virtual void snap() = 0;

private:
    std::string arrow_name_;
    engine::Sprite* arrow_ = nullptr;
};

class up_button : public scroll_button {
public:
    static constexpr std::string_view kName = "up_button";
    std::string_view name() const override { return kName; }

    explicit up_button(GlobalVariableScope& state) : scroll_button(state, "ArrowUp") {}

protected:
    bool edge_inside_map() const override;
    void move(float distance) override;
    bool edge_on_or_beyond_map() const override;
    void snap() override;
};

class down_button : public scroll_button {
public:
    static constexpr std::string_view kName = "down_button";
    std::string_view name() const override { return kName; }

    explicit down_button(GlobalVariableScope& state) : scroll_button(state, "ArrowDown") {}

protected:
    bool edge_inside_map() const override;
    void move(float distance) override;
    bool edge_on_or_beyond_map() const override;
    void snap() override;
};

class left_button : public scroll_button {
public:
    static constexpr std::string_view kName = "left_button";
    std::string_view name() const override { return kName; }

    explicit left_button(GlobalVariableScope& state) : scroll_button(state, "ArrowLeft") {}

protected:
    bool edge_inside_map() const override;
    void move(float distance) override;
    bool edge_on_or_beyond_map() const override;
    void snap() override;
};

class right_button : public scroll_button {
public:
    static constexpr std::string_view kName = "right_button";
    std::string_view name() const override { return kName; }

    explicit right_button(GlobalVariableScope& state) : scroll_button(state, "ArrowRight") {}

protected:
    bool edge_inside_map() const override;
    void move(float distance) override;
    // Reads the camera, which the room placed at the view centre earlier in this frame.
    bool edge_on_or_beyond_map() const override;
    void snap() override;
};

}  // namespace blindspot
