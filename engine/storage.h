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

// Per-user files in one directory.
class Storage {
public:
    // More than any save file holds; the rest of a huge file is never read.
    static constexpr std::size_t kMaxReadBytes = 1 << 20;
    // Bad copies kept of one file: NAME.bad (newest), NAME.bad.1, ... NAME.bad.9 (oldest).
    static constexpr int kBadCopies = 10;

    explicit Storage(std::filesystem::path directory);
    virtual ~Storage() = default;

    const std::filesystem::path& directory() const { return directory_; }
    bool exists(const std::string& name) const;
    virtual FileRead load(const std::string& name) const;
    // The whole file, or nothing when it cannot be read.
    std::optional<std::vector<std::uint8_t>> read(const std::string& name) const;
    // Writes a temporary file of its own beside the old one, flushes it, renames it over
    // the old one and syncs the directory, so a failed or interrupted save, or a power
    // cut, never loses what was there. On failure `error` says why.
    bool write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) const;
    // Copies the file aside as NAME.bad, moving older bad copies along to NAME.bad.1 and
    // on; the oldest beyond ten is dropped. Returns whether the copy was made.
    bool keep_bad_copy(const std::string& name) const;
    // Removes the temporary files that a killed game left behind. Only the one game that
    // holds the folder may call it, or it could take another's save in flight.
    void remove_stale_temporaries() const;

    static std::string bad_copy_name(const std::string& name, int age);

private:
    std::filesystem::path directory_;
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
