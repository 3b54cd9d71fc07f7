#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Storage;
}

namespace blindspot {

// One save file of a fixed least size, and what this run has learnt about it. A file
// that is there but cannot be read is kept as it is, and nothing in this run saves over
// it; a short one is copied aside and saved afresh. Every fault is said on stderr, once.
class SaveFile {
public:
    SaveFile(engine::Storage& storage, const char* name, std::size_t size);

    bool exists() const;
    // The file's bytes when they can be loaded; otherwise says why once and gives none,
    // so that the fields in memory stay as they are. A short file is replaced by
    // `in_memory`'s bytes.
    std::optional<std::vector<std::uint8_t>> load(const std::function<std::vector<std::uint8_t>()>& in_memory);
    void save(const std::vector<std::uint8_t>& bytes);
    // Saves that failed, for the tests.
    int failed_saves() const { return failed_saves_; }

private:
    std::string path() const;

    engine::Storage& storage_;
    const char* name_;
    std::size_t size_;
    bool kept_ = false;
    // What the last failed save said; empty while saving works. Repeats stay silent.
    std::string failure_;
    int failed_saves_ = 0;
};

}  // namespace blindspot
