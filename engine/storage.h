#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Per-user files in one directory.
class Storage {
public:
    explicit Storage(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return directory_; }
    bool exists(const std::string& name) const;
    // The whole file, or nothing when it cannot be read.
    std::optional<std::vector<std::uint8_t>> read(const std::string& name) const;
    // Writes a temporary file beside the old one, flushes it and renames it over the old
    // one, so a failed or interrupted save never loses what was there. On failure `error`
    // says why.
    bool write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) const;
    // Copies the file aside as name + suffix, so that nothing is lost before it is replaced.
    bool keep_copy(const std::string& name, const std::string& suffix) const;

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
