#include "engine/storage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine {

Storage::Storage(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool Storage::exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::exists(directory_ / name, ec);
}

std::optional<std::vector<std::uint8_t>> Storage::read(const std::string& name) const {
    std::ifstream in(directory_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool Storage::write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) const {
    const std::filesystem::path target = directory_ / name;
    const std::filesystem::path temporary = directory_ / (name + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += std::size_t(n);
    }
    const bool complete = written == bytes.size();
    const int write_errno = errno;
    const bool flushed = complete && ::fsync(fd) == 0;
    const int flush_errno = errno;
    ::close(fd);
    if (!complete || !flushed) {
        error = std::strerror(!complete ? write_errno : flush_errno);
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool Storage::keep_copy(const std::string& name, const std::string& suffix) const {
    std::error_code ec;
    std::filesystem::copy_file(directory_ / name, directory_ / (name + suffix),
                               std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

void ByteWriter::f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) bytes_.push_back(std::uint8_t(bits >> (8 * i)));
}

void ByteWriter::i64(std::int64_t v) {
    const auto bits = std::uint64_t(v);
    for (int i = 0; i < 8; ++i) bytes_.push_back(std::uint8_t(bits >> (8 * i)));
}

std::uint8_t ByteReader::u8() {
    if (remaining() < 1) throw std::out_of_range("file ends early");
    return bytes_[at_++];
}

float ByteReader::f32() {
    if (remaining() < 4) throw std::out_of_range("file ends early");
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t(bytes_[at_++]) << (8 * i);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::int64_t ByteReader::i64() {
    if (remaining() < 8) throw std::out_of_range("file ends early");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t(bytes_[at_++]) << (8 * i);
    return std::int64_t(bits);
}

}  // namespace engine
