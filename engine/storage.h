#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a read of one file found.
struct FileRead {
    enum class Status {
        ok,          // `bytes` holds the file
        missing,     // there is no such file
        not_a_file,  // the name is a directory, a pipe or a device
        unreadable,  // the file is there but cannot be read; `error` says why
    };
    Status status = Status::missing;
    std::vector<std::uint8_t> bytes;
    std::string error;
};

// Per-user files in one directory, reached through the directory's own descriptor: a
// folder renamed or swapped under a running game takes its saves along, and a game that
// holds a lock on the folder saves into the very folder it locked.
class Storage {
public:
    // More than any save file holds; the rest of a huge file is never read.
    static constexpr std::size_t kMaxReadBytes = 1 << 20;
    // Bad copies kept of one file: NAME.bad (newest), NAME.bad.1, ... NAME.bad.9 (oldest).
    static constexpr int kBadCopies = 10;

    explicit Storage(std::filesystem::path directory);
    // Works in the folder open as `folder` (a copy of the descriptor is kept), which is
    // `directory` by name; with -1, as the constructor above.
    Storage(std::filesystem::path directory, int folder);
    virtual ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path& directory() const { return directory_; }
    // Whether anything stands at the name, a broken link included: a first-run default must
    // never be written over a save that could not be reached.
    bool exists(const std::string& name) const;
    virtual FileRead load(const std::string& name) const;
    // The whole file, or nothing when it cannot be read.
    std::optional<std::vector<std::uint8_t>> read(const std::string& name) const;
    // Writes a temporary file of its own beside the old one, flushes it, renames it over
    // the old one and syncs the directory, so a failed or interrupted save, or a power
    // cut, never loses what was there. A link is written through: its target is replaced,
    // beside itself, and a link whose target cannot be reached is refused. The old file's
    // mode and owner stay; a file with hard links is rewritten in place, so that every
    // name keeps it. On failure `error` says why.
    bool write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) const;
    // Copies the file aside as NAME.bad, moving older bad copies along to NAME.bad.1 and
    // on; the oldest beyond ten is dropped. Returns whether the copy was made; a copy that
    // cannot be written whole is not left behind.
    bool keep_bad_copy(const std::string& name) const;
    // Removes the temporary files that a killed game left behind: regular files by the
    // names this class gives them, nothing else. Only the one game that holds the folder
    // may call it, or it could take another's save in flight.
    void remove_stale_temporaries() const;

    static std::string bad_copy_name(const std::string& name, int age);

private:
    // A name relative to the folder's descriptor, or a whole path.
    struct At {
        int dir;
        std::string name;
    };
    At at(const std::string& name) const;
    std::string link_fault(const std::string& name, int why) const;
    std::optional<std::string> link_target(const std::string& name, std::string& error) const;
    bool write_in_place(const std::string& target, const std::vector<std::uint8_t>& bytes, std::string& error) const;
    void sync_folder_of(const std::string& path) const;
    bool is_plain_file(const std::string& name) const;

    std::filesystem::path directory_;
    int folder_ = -1;
};

// Little-endian encoding of the save files' fields.
class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void f32(float v);
    void i64(std::int64_t v);
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

class ByteReader {
public:
    explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::uint8_t u8();
    float f32();
    std::int64_t i64();
    std::size_t remaining() const { return bytes_.size() - at_; }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

}  // namespace engine
