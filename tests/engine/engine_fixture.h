/*
 * Gives the engine tests an engine on the null audio backend, a tree to build by hand, and a
 * behaviour that logs the calls it gets. A test adds objects below the root, calls start once,
 * then runs frames and compares the log.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace blindspot::testing {

// A bare engine with a hand-built tree, for testing the runtime on its own.
struct EngineFixture {
    engine::Engine engine{engine::make_null_audio_backend({})};
    std::unique_ptr<engine::Node> pending = std::make_unique<engine::Node>("Root");
    // Refers to the node and not to the pointer, so it stays good after start() hands the node to
    // the engine.
    engine::Node& tree = *pending;

    engine::Node& start() {
        // Leaves pending empty, so this can be called only once.
        engine::Node& root = engine.set_root(std::move(pending));
        return root;
    }
};

// Writes down what happens to the object it sits on.
class Recorder : public engine::Behaviour {
public:
    std::string_view name() const override { return "Recorder"; }
    explicit Recorder(std::vector<std::string>& log, bool log_updates = false) : log_(log), log_updates_(log_updates) {}
    void set_up() override { log_.push_back("setup " + node().name()); }
    void update(double) override {
        if (log_updates_) log_.push_back("update " + node().name());
    }
    void on_press() override { log_.push_back("press " + node().name()); }
    void on_release() override { log_.push_back("release " + node().name()); }
    void on_body_entered(engine::Node& body) override { log_.push_back("enter " + node().name() + " " + body.name()); }
    void on_body_exited(engine::Node& body) override { log_.push_back("exit " + node().name() + " " + body.name()); }
    void on_visibility_changed(bool visible) override {
        log_.push_back(std::string(visible ? "shown " : "hidden ") + node().name());
    }

private:
    // Held by reference: the test's log must exist whenever the engine calls in here.
    std::vector<std::string>& log_;
    bool log_updates_;
};

}  // namespace blindspot::testing
