#include "engine/storage.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* kTemporaryMark = ".tmp";

// NAME.tmp.PID.N: unique to one save of one process, so two games never write into one
// temporary file.
std::string temporary_name(const std::string& name) {
    static std::atomic<unsigned long> counter{0};
    return name + kTemporaryMark + "." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

bool is_temporary_name(const std::string& file) {
    const std::size_t mark = file.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string tail = file.substr(mark + std::strlen(kTemporaryMark));
    if (tail.empty()) return true;  // the single temporary name of older versions
    if (tail[0] != '.') return false;
    return tail.find_first_not_of(".0123456789") == std::string::npos;
}

// After a rename the directory entry itself must reach the disk to survive a power cut.
void sync_directory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Storage::Storage(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool Storage::exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::exists(directory_ / name, ec);
}

FileRead Storage::load(const std::string& name) const {
    FileRead result;
    const std::filesystem::path path = directory_ / name;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = FileRead::Status::unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = FileRead::Status::not_a_file;
        result.error = S_ISDIR(info.st_mode) ? "is a directory" : "is not a regular file";
        return result;
    }
    // Non-blocking, so that a pipe put there since the test cannot hang the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.status = FileRead::Status::unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    std::uint8_t buffer[4096];
    while (result.bytes.size() < kMaxReadBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = FileRead::Status::unreadable;
            result.error = std::strerror(errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    result.status = FileRead::Status::ok;
    return result;
}

std::optional<std::vector<std::uint8_t>> Storage::read(const std::string& name) const {
    FileRead file = load(name);
    if (file.status != FileRead::Status::ok) return std::nullopt;
    return std::move(file.bytes);
}

bool Storage::write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) const {
    const std::filesystem::path target = directory_ / name;
    const std::filesystem::path temporary = directory_ / temporary_name(name);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    int write_errno = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            write_errno = n < 0 ? errno : ENOSPC;
            break;
        }
        written += std::size_t(n);
    }
    const bool complete = written == bytes.size();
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
    sync_directory(directory_);
    return true;
}

std::string Storage::bad_copy_name(const std::string& name, int age) {
    std::string copy = name + ".bad";
    if (age > 0) {
        copy += '.';
        copy += std::to_string(age);
    }
    return copy;
}

bool Storage::keep_bad_copy(const std::string& name) const {
    std::error_code ec;
    for (int age = kBadCopies - 1; age > 0; --age) {
        const std::filesystem::path older = directory_ / bad_copy_name(name, age - 1);
        if (std::filesystem::is_regular_file(older, ec)) {
            std::filesystem::rename(older, directory_ / bad_copy_name(name, age), ec);
        }
    }
    const std::filesystem::path copy = directory_ / bad_copy_name(name, 0);
    if (std::filesystem::exists(copy, ec)) return false;  // could not be moved along
    std::filesystem::copy_file(directory_ / name, copy, ec);
    if (!ec) sync_directory(directory_);
    return !ec;
}

void Storage::remove_stale_temporaries() const {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_regular_file(type_ec) && is_temporary_name(it->path().filename().string())) {
            std::filesystem::remove(it->path(), type_ec);
        }
    }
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
