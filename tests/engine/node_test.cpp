#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine_fixture.h"

using engine::Node;
using Log = std::vector<std::string>;

namespace {

class FreesItselfOnUpdate : public engine::Behaviour {
public:
    void update(double) override { node().free(); }
};

}  // namespace

TEST(ObjectTree, SetUpsRunChildrenFirstAndUpdatesParentFirst) {
    EngineFixture f;
    Log log;
    f.tree.attach_behaviour<Recorder>(log, true);
    auto& room = f.tree.make<Node>("Room");
    room.attach_behaviour<Recorder>(log, true);
    room.make<Node>("Panel").attach_behaviour<Recorder>(log, true);
    f.start();
    EXPECT_EQ(log, (Log{"setup Panel", "setup Room", "setup Root"}));
    log.clear();
    f.engine.run_frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"update Root", "update Room", "update Panel"}));
}

TEST(ObjectTree, SuspendedSubtreeStopsButASuspendedChildStaysSuspendedWhenItsParentResumes) {
    EngineFixture f;
    Log log;
    auto& room = f.tree.make<Node>("Room");
    auto& panel = room.make<Node>("Panel");
    panel.attach_behaviour<Recorder>(log, true);
    f.start();
    log.clear();
    panel.set_suspended(true);
    room.set_suspended(true);
    room.set_suspended(false);
    f.engine.run_frame(1.0 / 60);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(panel.is_running());
    panel.set_suspended(false);
    f.engine.run_frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"update Panel"}));
}

TEST(ObjectTree, VisibilityReactionRunsWithinTheShowOrHide) {
    EngineFixture f;
    Log log;
    auto& panel = f.tree.make<Node>("Panel");
    panel.attach_behaviour<Recorder>(log, true);
    f.start();
    log.clear();
    panel.set_visible(false);
    EXPECT_EQ(log, (Log{"hidden Panel"}));
    panel.set_visible(true);
    EXPECT_EQ(log, (Log{"hidden Panel", "shown Panel"}));
}

TEST(ObjectTree, AnObjectCanFreeItselfDuringTheUpdateAndItsSiblingsStillRun) {
    EngineFixture f;
    Log log;
    f.tree.make<Node>("Trail").attach_behaviour<FreesItselfOnUpdate>();
    f.tree.make<Node>("After").attach_behaviour<Recorder>(log, true);
    f.start();
    f.engine.run_frame(1.0 / 60);
    EXPECT_EQ(f.engine.find("Root/Trail"), nullptr);
    EXPECT_EQ(log, (Log{"setup After", "update After"}));
}

TEST(ObjectTree, LookupByPath) {
    EngineFixture f;
    f.tree.make<Node>("Game_room").make<Node>("GameInterface").make<Node>("PauseInterface");
    f.start();
    EXPECT_NE(f.engine.find("Root/Game_room/GameInterface/PauseInterface"), nullptr);
    EXPECT_EQ(f.engine.find("Root/Game_room/Nothing"), nullptr);
    EXPECT_EQ(f.engine.find("Other/Game_room"), nullptr);
    EXPECT_THROW(f.engine.root().get("Game_room/Missing"), std::logic_error);
}

TEST(Drawing, OpacityIsClampedPerObjectAndMultipliesIntoChildrenAndLayersAdd) {
    EngineFixture f;
    auto& light = f.tree.make<Node>("Light");
    light.set_opacity(1.5f);
    light.set_draw_layer(1);
    auto& picture = light.make<engine::Sprite>("Picture", "Redlight1.png", engine::Vec2{240, 240});
    picture.set_opacity(0.5f);
    auto& below = f.tree.make<engine::Sprite>("Floor", "Floor.png", engine::Vec2{10, 10});
    below.set_draw_layer(-1);
    auto& hidden = f.tree.make<engine::Sprite>("Hidden", "Hidden.png", engine::Vec2{10, 10});
    hidden.set_visible(false);
    f.start();
    const engine::DrawList items = f.engine.draw_list();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].texture, "Floor.png");
    EXPECT_EQ(items[1].texture, "Redlight1.png");
    EXPECT_FLOAT_EQ(items[1].opacity, 0.5f);
    EXPECT_EQ(items[1].layer, 1);
}
