#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// A folder of the page's file system kept in the browser's IndexedDB, where a reload or a
// closed tab finds it again. The game writes its saves there as anywhere else; each frame,
// what changed is sent on to the database.
class BrowserSaveFolder {
public:
    // Mounts the folder and reads in what the database holds; `ready` runs once it is
    // there (the game must not read its saves before).
    static void mount(const std::filesystem::path& folder, void (*ready)());

    explicit BrowserSaveFolder(std::filesystem::path folder);
    // Starts a write to the database when any file of the folder changed since the last
    // call; writes that overlap run one after the other.
    void send_changes();
    // Whether every change sent has reached the database.
    static bool settled();

private:
    std::map<std::string, std::vector<std::uint8_t>> read_all() const;

    std::filesystem::path folder_;
    std::map<std::string, std::vector<std::uint8_t>> sent_;
};

}  // namespace engine
