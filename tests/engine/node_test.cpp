/*
 * Tests the object tree on a bare engine: the order in which set-ups, updates and visibility
 * reactions reach behaviours, what an update may do to the tree during a frame, and the
 * transforms, lookups, draw list and camera that rest on it. The tests of order build objects
 * below the root, start the engine, run frames and compare the recorders' log. Changes made in
 * mid-frame are rows of a table, each with the log wanted for that frame and for the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include "engine/sprite.h"
#include "engine_fixture.h"

using namespace blindspot::testing;

using engine::Node;
using Log = std::vector<std::string>;

namespace {

class FreesItselfOnUpdate : public engine::Behaviour {
public:
    std::string_view name() const override { return "FreesItselfOnUpdate"; }
    // The node is freed while its own behaviour is still running, so it has to outlast this call.
    void update(double) override { node().free(); }
};

// Does something to the tree in its update, once.
class ChangesTheTree : public engine::Behaviour {
public:
    std::string_view name() const override { return "ChangesTheTree"; }
    explicit ChangesTheTree(std::function<void(Node&)> change) : change_(std::move(change)) {}
    void update(double) override {
        // An empty function is skipped, which lets a test attach this behaviour before it has a
        // change to make.
        if (change_) change_(node().engine()->root());
        // Cleared so that the next frame shows only the after-effects. In the row frees_itself the
        // node has already been freed here, and writing the member works only because freed
        // objects last until the frame ends.
        change_ = nullptr;
    }

private:
    std::function<void(Node&)> change_;
};

// A behaviour with nothing to do in the per-frame update.
class OnlySetsUp : public engine::Behaviour {
public:
    // Overrides no update, so an object with it checks that the update still passes through to the
    // children below.
    std::string_view name() const override { return "OnlySetsUp"; }
};

struct TreeChange {
    const char* name;
    // Called with the root of the running tree and the test's log, so that recorders it attaches
    // write to the same log.
    std::function<void(Node&, Log&)> change;
    Log first_frame;
    Log second_frame;
};
void PrintTo(const TreeChange& c, std::ostream* out) { *out << c.name; }

class UpdateWhileTheTreeChanges : public ::testing::TestWithParam<TreeChange> {};

// Stricter than comparing floats: it tells -0 from +0, and a NaN matches itself if its bits do. It
// relies on Transform having no padding, whose bytes could differ between equal values.
bool same_bits(const engine::Transform& a, const engine::Transform& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The world transform worked out afresh from the local ones.
engine::Transform fresh_world(const Node& node) {
    // Multiplies from the root down, parent on the left. Float products depend on how they are
    // grouped, so another grouping could differ in the last bits.
    return node.parent() ? fresh_world(*node.parent()) * node.local_transform() : node.local_transform();
}

}  // namespace

// Root holds First (which changes the tree in its update), Bare (no behaviour, with an
// empty Group below it), Quiet (a behaviour without update) with a Recorder child, and
// Last. The update reaches the objects that were there when it came to their parent, in
// order, and none that was attached since.
TEST_P(UpdateWhileTheTreeChanges, ReachesTheObjectsThatWereThereInOrder) {
    const TreeChange& c = GetParam();
    EngineFixture f;
    Log log;
    f.tree.make<Node>("First").attach_behaviour<ChangesTheTree>(nullptr);
    f.tree.make<Node>("Bare").make<Node>("Group");
    auto& quiet = f.tree.make<Node>("Quiet");
    quiet.attach_behaviour<OnlySetsUp>();
    quiet.make<Node>("Inner").attach_behaviour<Recorder>(log, true);
    f.tree.make<Node>("Last").attach_behaviour<Recorder>(log, true);
    f.start();
    f.engine.run_frame(1.0 / 60);  // every update has run once
    log.clear();
    // Armed only now, so the change strikes while First, the root's first child, is being updated
    // and its siblings are still to come.
    f.tree.get("First").attach_behaviour<ChangesTheTree>([&](Node& root) { c.change(root, log); });
    f.engine.run_frame(1.0 / 60);
    EXPECT_EQ(log, c.first_frame);
    log.clear();
    f.engine.run_frame(1.0 / 60);
    EXPECT_EQ(log, c.second_frame);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UpdateWhileTheTreeChanges,
    ::testing::Values(
        TreeChange{"nothing", [](Node&, Log&) {}, {"update Inner", "update Last"}, {"update Inner", "update Last"}},
        TreeChange{"frees_a_later_sibling", [](Node& root, Log&) { root.get("Last").free(); }, {"update Inner"},
                   {"update Inner"}},
        TreeChange{"attaches_a_sibling",
                   [](Node& root, Log& log) { root.make<Node>("New").attach_behaviour<Recorder>(log, true); },
                   {"update Inner", "update Last"}, {"update Inner", "update Last", "update New"}},
        TreeChange{"gives_a_later_object_a_behaviour",
                   [](Node& root, Log& log) { root.get("Bare").attach_behaviour<Recorder>(log, true); },
                   {"update Bare", "update Inner", "update Last"}, {"update Bare", "update Inner", "update Last"}},
        TreeChange{"attaches_below_a_later_object",
                   [](Node& root, Log& log) {
                       // Group has not been reached when First makes this change, so Deep runs in
                       // the same frame. New, in the row that attaches a sibling, joins children
                       // already being walked and waits for the next frame.
                       root.get("Bare/Group").make<Node>("Deep").attach_behaviour<Recorder>(log, true);
                   },
                   {"update Deep", "update Inner", "update Last"},
                   {"update Deep", "update Inner", "update Last"}},
        TreeChange{"frees_itself", [](Node& root, Log&) { root.get("First").free(); },
                   {"update Inner", "update Last"}, {"update Inner", "update Last"}}),
    [](const ::testing::TestParamInfo<TreeChange>& param) { return std::string(param.param.name); });

// Kept world transforms must be the very bits worked out afresh, through any mix of
// moves, turns, scales, frees and reads at every depth of a random tree.
TEST(ObjectTree, KeptWorldTransformsAreThoseWorkedOutAfresh) {
    EngineFixture f;
    std::vector<Node*> nodes{&f.tree};
    // The fixed seed repeats the same moves on each run with a given standard library, so a
    // failing round can be found again.
    std::mt19937 random(3);
    for (int i = 1; i < 40; ++i) {
        // The parent is drawn from the objects made so far, which gives chains and wide families
        // alike.
        Node* parent = nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random)];
        nodes.push_back(&parent->make<Node>(std::string("N").append(std::to_string(i))));
    }
    f.start();
    // Scales can be negative too, so mirrored objects are covered.
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    for (int round = 0; round < 3000; ++round) {
        Node& n = *nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random)];
        // Four of the ten values make a change and six read. The reads between changes fill the
        // kept transforms, so that a later change above them has something stale to replace.
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
            case 0: n.set_position({value(random) * 100.0f, value(random) * 100.0f}); break;
            case 1: n.set_rotation(value(random)); break;
            case 2: n.set_scale({value(random), value(random)}); break;
            // No frame is run in this test, so the pointers to freed objects stay good to the end.
            // The root has no parent and is passed over.
            case 3:
                // A freed object and its subtree stay readable until the frame ends.
                if (n.parent() && n.in_tree()) n.free();
                break;
            default:
                ASSERT_TRUE(same_bits(n.world_transform(), fresh_world(n))) << n.path_name() << " in round " << round;
        }
    }
    // Reads all forty objects once more, so that a stale transform the random reads missed still
    // shows.
    for (Node* n : nodes) EXPECT_TRUE(same_bits(n->world_transform(), fresh_world(*n))) << n->path_name();
}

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
    // Resuming Room must lift only Room's own suspension; the one set on Panel itself remains
    // until it is lifted below.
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
    // No frame has run since the hide, so the reaction must have come from within set_visible.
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
    // The log was not cleared after the start, hence the set-up line before the update.
    EXPECT_EQ(log, (Log{"setup After", "update After"}));
}

TEST(ObjectTree, LookupByPath) {
    EngineFixture f;
    f.tree.make<Node>("Game_room").make<Node>("GameInterface").make<Node>("PauseInterface");
    f.start();
    EXPECT_NE(f.engine.find("Root/Game_room/GameInterface/PauseInterface"), nullptr);
    EXPECT_EQ(f.engine.find("Root/Game_room/Nothing"), nullptr);
    // A path given to the engine begins with the root's own name, so a wrong first part finds
    // nothing.
    EXPECT_EQ(f.engine.find("Other/Game_room"), nullptr);
    // Here the path starts below the node, and a missing object throws where find gives null.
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
    // Light's 1.5 is cut to 1 before it is passed on: 1 * 0.5 = 0.5, where an unclamped product
    // would be 0.75.
    EXPECT_FLOAT_EQ(items[1].opacity, 0.5f);
    // Picture sets no layer of its own and takes Light's 1. Floor, at -1, comes first in the list
    // although it was added later.
    EXPECT_EQ(items[1].layer, 1);
}

TEST(Drawing, ACameraThatIsNotAtAPlaceLeavesTheViewAndTheTouchesWhereTheyWere) {
    EngineFixture f;
    auto& camera = f.tree.make<Node>("Camera");
    camera.set_position({300, 120});
    f.engine.set_camera(&camera);
    f.start();
    ASSERT_EQ(f.engine.view_centre(), (engine::Vec2{300, 120}));
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Only x is bad, yet the good y of 40 must not be taken either: the view keeps its last
        // centre as a whole.
        camera.set_position({bad, 40});
        EXPECT_EQ(f.engine.view_centre(), (engine::Vec2{300, 120}));
        // This view point lies at the centre of the view, so it maps to the kept centre.
        EXPECT_EQ(f.engine.view_to_world({600, 270}), (engine::Vec2{300, 120}));
    }
    camera.set_position({-50, 40});
    // The view follows the camera again as soon as its position is finite.
    EXPECT_EQ(f.engine.view_centre(), (engine::Vec2{-50, 40}));
}
