#pragma once

#include <string>

#include "engine/label.h"
#include "state/game_behaviour.h"

namespace blindspot {

// A label of the map's summary, recomputed in every frame.
class summary_label : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

protected:
    virtual std::string text() const = 0;

private:
    engine::Label* label_ = nullptr;
};

// Levels won in order, "n/30".
class level_progress : public summary_label {
public:
    static constexpr std::string_view kName = "level_progress";
    std::string_view name() const override { return kName; }

    using summary_label::summary_label;

protected:
    std::string text() const override;
};

// Stars over all levels, "n/90".
class total_star : public summary_label {
public:
    static constexpr std::string_view kName = "total_star";
    std::string_view name() const override { return kName; }

    using summary_label::summary_label;

protected:
    std::string text() const override;
};

// Recorded times over all levels, as clock text.
class total_time : public summary_label {
public:
    static constexpr std::string_view kName = "total_time";
    std::string_view name() const override { return kName; }

    using summary_label::summary_label;

protected:
    std::string text() const override;
};

// The sum of the stars, saturating: a progress file may hold any 64-bit value, and the
// sum of thirty of them must not overflow.
std::int64_t star_total(const PerLevel<std::int64_t>& stars);

}  // namespace blindspot
