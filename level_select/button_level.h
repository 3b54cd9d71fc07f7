#pragma once

#include <memory>

#include "engine/node.h"
#include "state/game_behaviour.h"

namespace blindspot {

// A level button on the map: shows its lock and its stars, and opens the level panel.
//
// All thirty set their star marks alike, at set-up and in every update once open; level 7
// has no exception, so its marks are never left as the tree built them.
class level_button : public GameBehaviour {
public:
    level_button(GlobalVariableScope& state, int level) : GameBehaviour(state), SelfLevel(level - 1) {}

    // Index of this button's level in the per-level arrays.
    const int SelfLevel;

    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

private:
    bool locked() const;
    void show_lock(bool locked);
    void show_stars();

    engine::Node* number_ = nullptr;
    engine::Node* lock_ = nullptr;
    engine::Node* stars_[3] = {};
};

// Scripts and tests find a behaviour by its class name, so each level has its own.
template <int Level>
class numbered_level_button : public level_button {
public:
    explicit numbered_level_button(GlobalVariableScope& state) : level_button(state, Level) {}
};

class button_level_1 final : public numbered_level_button<1> { using numbered_level_button<1>::numbered_level_button; };
class button_level_2 final : public numbered_level_button<2> { using numbered_level_button<2>::numbered_level_button; };
class button_level_3 final : public numbered_level_button<3> { using numbered_level_button<3>::numbered_level_button; };
class button_level_4 final : public numbered_level_button<4> { using numbered_level_button<4>::numbered_level_button; };
class button_level_5 final : public numbered_level_button<5> { using numbered_level_button<5>::numbered_level_button; };
class button_level_6 final : public numbered_level_button<6> { using numbered_level_button<6>::numbered_level_button; };
class button_level_7 final : public numbered_level_button<7> { using numbered_level_button<7>::numbered_level_button; };
class button_level_8 final : public numbered_level_button<8> { using numbered_level_button<8>::numbered_level_button; };
class button_level_9 final : public numbered_level_button<9> { using numbered_level_button<9>::numbered_level_button; };
class button_level_10 final : public numbered_level_button<10> { using numbered_level_button<10>::numbered_level_button; };
class button_level_11 final : public numbered_level_button<11> { using numbered_level_button<11>::numbered_level_button; };
class button_level_12 final : public numbered_level_button<12> { using numbered_level_button<12>::numbered_level_button; };
class button_level_13 final : public numbered_level_button<13> { using numbered_level_button<13>::numbered_level_button; };
class button_level_14 final : public numbered_level_button<14> { using numbered_level_button<14>::numbered_level_button; };
class button_level_15 final : public numbered_level_button<15> { using numbered_level_button<15>::numbered_level_button; };
class button_level_16 final : public numbered_level_button<16> { using numbered_level_button<16>::numbered_level_button; };
class button_level_17 final : public numbered_level_button<17> { using numbered_level_button<17>::numbered_level_button; };
class button_level_18 final : public numbered_level_button<18> { using numbered_level_button<18>::numbered_level_button; };
class button_level_19 final : public numbered_level_button<19> { using numbered_level_button<19>::numbered_level_button; };
class button_level_20 final : public numbered_level_button<20> { using numbered_level_button<20>::numbered_level_button; };
class button_level_21 final : public numbered_level_button<21> { using numbered_level_button<21>::numbered_level_button; };
class button_level_22 final : public numbered_level_button<22> { using numbered_level_button<22>::numbered_level_button; };
class button_level_23 final : public numbered_level_button<23> { using numbered_level_button<23>::numbered_level_button; };
class button_level_24 final : public numbered_level_button<24> { using numbered_level_button<24>::numbered_level_button; };
class button_level_25 final : public numbered_level_button<25> { using numbered_level_button<25>::numbered_level_button; };
class button_level_26 final : public numbered_level_button<26> { using numbered_level_button<26>::numbered_level_button; };
class button_level_27 final : public numbered_level_button<27> { using numbered_level_button<27>::numbered_level_button; };
class button_level_28 final : public numbered_level_button<28> { using numbered_level_button<28>::numbered_level_button; };
class button_level_29 final : public numbered_level_button<29> { using numbered_level_button<29>::numbered_level_button; };
class button_level_30 final : public numbered_level_button<30> { using numbered_level_button<30>::numbered_level_button; };

// The behaviour of level `level`'s button, 1 to 30.
std::unique_ptr<level_button> make_button_level(int level, GlobalVariableScope& state);

}  // namespace blindspot
