#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>

#include "drive/harness.h"
#include "drive/touch_script.h"
#include "input/focus_navigator.h"
#include "input/pad_controls.h"

namespace blindspot::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = BLINDSPOT_SOURCE_DIR;

// What a target can name: a behaviour of the tree, or an object by its path below
// Root_Node. Two classes of behaviour that gave themselves one name would make the name
// find whichever comes first, so those are gathered too.
struct TreeNames {
    std::set<std::string, std::less<>> names;
    std::map<std::string, std::set<std::type_index>, std::less<>> kinds;

    void gather(const engine::Node& node, const std::string& path) {
        if (!path.empty()) names.insert(path);
        if (const engine::Behaviour* b = node.behaviour()) {
            names.emplace(b->name());
            kinds[std::string(b->name())].insert(typeid(*b));
        }
        for (const auto& c : node.children()) gather(*c, path.empty() ? c->name() : path + "/" + c->name());
    }
};

// The whole fixed tree, and a level's objects on top.
TreeNames built_trees() {
    Harness h;
    h.start_level(1);
    TreeNames tree;
    tree.gather(h.engine().root(), "");
    return tree;
}

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> files_below(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
    }
    return out;
}

// Every place a name is looked up, with what looks it up.
std::vector<std::pair<std::string, std::string>> looked_up_names() {
    std::vector<std::pair<std::string, std::string>> out;
    const auto add_all = [&](const auto& names, const std::string& by) {
        for (std::string_view name : names) {
            if (!name.empty()) out.emplace_back(name, by);
        }
    };
    add_all(PadControls::kBackWays, "the back key");
    add_all(PadControls::kPauseWays, "the pause key");
    add_all(PadControls::kMapWays, "the map key");
    add_all(PadControls::kStealthWay, "the stealth key");
    add_all(PadControls::kPauseWay, "the pause key in play");
    add_all(PadControls::kArrows, "the focus following");
    add_all(FocusNavigator::kUnfocused, "the focus");
    for (const FocusNavigator::WayOn& way : FocusNavigator::kWaysOn) add_all(way.behaviours, "a panel's way on");

    for (const fs::path& folder : {kSource / "examples", kSource / "tools/gallery/scripts"}) {
        for (const fs::path& file : files_below(folder, ".script")) {
            std::string error;
            const auto script = parse_touch_script(file, read(file), error);
            EXPECT_TRUE(script) << error;
            if (!script) continue;
            for (const ScriptCommand& c : script->commands) {
                if (!c.target.empty()) out.emplace_back(c.target, file.string() + ":" + std::to_string(c.line));
            }
        }
    }
    // The shell tools write scripts of their own, and the browser tests ask the page.
    const std::regex script_line(R"(\d+ (?:tap|hold) ([A-Za-z0-9_/]+))");
    const std::regex page_target(R"(target\('([^']+)'\))");
    const auto search = [&](const fs::path& folder, std::string_view extension, const std::regex& pattern) {
        for (const fs::path& file : files_below(folder, extension)) {
            const std::string text = read(file);
            for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
                out.emplace_back((*it)[1].str(), file.string());
            }
        }
    };
    search(kSource / "tools", ".sh", script_line);
    search(kSource / "web/tests", ".cjs", page_target);
    return out;
}

}  // namespace

TEST(LookedUpNames, EveryNameThatScriptsKeysAndToolsLookUpIsInTheBuiltTrees) {
    const TreeNames tree = built_trees();
    const auto looked_up = looked_up_names();
    // The search itself would pass on nothing found.
    ASSERT_GT(looked_up.size(), 50u);
    for (const auto& [name, by] : looked_up) {
        EXPECT_TRUE(tree.names.contains(name)) << "'" << name << "', looked up by " << by << ", is in no tree";
    }
}

TEST(LookedUpNames, NoTwoKindsOfBehaviourShareAName) {
    const TreeNames tree = built_trees();
    // Every level button and the lights of level 1 among them.
    EXPECT_TRUE(tree.names.contains("button_level_30"));
    EXPECT_TRUE(tree.names.contains("game_moving_red_light"));
    for (const auto& [name, kinds] : tree.kinds) {
        EXPECT_EQ(kinds.size(), 1u) << "'" << name << "' names " << kinds.size() << " kinds";
    }
}

}  // namespace blindspot::testing
