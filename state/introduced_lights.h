#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Storage;
}

namespace blindspot {

// Which kinds of light the game has brought in to this player, each by a page of the hint
// panel, kept in a file of its own beside the save files: one byte, a bit for each kind.
// A missing file means none yet. A damaged one is kept aside as Introduced.data.bad and
// started afresh, and one that cannot be read is said once and never saved over in that
// run: at worst a page is shown again.
class IntroducedLights {
public:
    static constexpr const char* kFile = "Introduced.data";
    static constexpr int kKinds = 6;

    explicit IntroducedLights(engine::Storage& storage);

    bool seen(int kind) const { return kind >= 0 && kind < kKinds && (seen_ >> kind & 1u) != 0; }
    // Notes the kind as shown and saves the file at once.
    void mark_seen(int kind);

private:
    void load();
    void save();

    engine::Storage& storage_;
    std::uint8_t seen_ = 0;
    // The file is there but could not be read, or could not be copied aside.
    bool kept_ = false;
    std::string failure_;
};

}  // namespace blindspot
