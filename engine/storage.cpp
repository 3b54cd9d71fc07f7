/*
 * Loads and replaces save files in one folder, and packs numbers into the bytes they hold. Names
 * resolve through at() against a folder descriptor held for the object's life, so relative ones
 * reach the same folder even after it is renamed. write() follows links to the real file, fills a
 * temporary beside it, flushes it, renames it into place and then flushes the folder; a file with
 * several hard links is overwritten where it stands. keep_bad_copy() builds on load() and write(),
 * and remove_stale_temporaries() clears what interrupted writes left.
 */
#include "engine/storage.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// .NAME.blindspot-tmp-PID-N: a name only this game makes, so that the clean-up at the start
// can never take someone else's file, and unique to one save of one process, so that two
// games never write into one temporary file.
constexpr std::string_view kTemporaryMark = ".blindspot-tmp-";
// Links followed to a save file's target before it counts as a loop, as the kernel's own limit.
constexpr int kMostLinks = 40;

// For "save" in process 812 the first call gives ".save.blindspot-tmp-812-0". The atomic counter
// gives calls from different threads different numbers.
std::string temporary_name(const std::string& name) {
    static std::atomic<unsigned long> counter{0};
    return "." + name + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Must accept what temporary_name makes. In ".a.blindspot-tmp-12-3" the mark is at 2 and the tail
// "12-3" splits into two runs of digits; a mark before 2 would leave no name after the dot. The
// last mark counts, since the save's own name could contain one.
bool is_temporary_name(std::string_view file) {
    const std::size_t mark = file.rfind(kTemporaryMark);
    if (file.size() < 2 || file[0] != '.' || mark == std::string_view::npos || mark < 2) return false;
    const std::string_view tail = file.substr(mark + kTemporaryMark.size());
    const std::size_t dash = tail.find('-');
    return dash != std::string_view::npos && all_digits(tail.substr(0, dash)) && all_digits(tail.substr(dash + 1));
}

// "a/b/c" gives "a/b", "/a" gives "/", and a bare name gives an empty string, which callers take
// as the storage folder itself.
std::string parent_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string beside(const std::string& path, const std::string& name) {
    const std::string parent = parent_of(path);
    return parent.empty() ? name : parent == "/" ? "/" + name : parent + "/" + name;
}

std::string file_name_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A write may take only part of the bytes, so it goes on from where the last one stopped. A return
// of 0 sets no errno and is reported as a full disk instead of being retried forever.
bool write_all(int fd, const std::vector<std::uint8_t>& bytes, int& why) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? errno : ENOSPC;
            return false;
        }
        written += std::size_t(n);
    }
    return true;
}

}  // namespace

Storage::Storage(std::filesystem::path directory) : directory_(std::move(directory)) {
    folder_ = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The caller's descriptor is duplicated, so it stays the caller's to close while the destructor
// closes this one. A negative `folder` means opening by path.
Storage::Storage(std::filesystem::path directory, int folder) : directory_(std::move(directory)) {
    folder_ = folder >= 0 ? ::fcntl(folder, F_DUPFD_CLOEXEC, 0) : ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

Storage::~Storage() {
    if (folder_ >= 0) ::close(folder_);
}

// An absolute name goes through unchanged, because the calls ending in "at" ignore the folder
// descriptor for one.
Storage::At Storage::at(const std::string& name) const {
    // Without the folder open (it was missing at the start) names go by path, and fail
    // as the folder does.
    if (folder_ >= 0 || (!name.empty() && name[0] == '/')) return {folder_ >= 0 ? folder_ : AT_FDCWD, name};
    return {AT_FDCWD, (directory_ / name).string()};
}

// Links are not followed, so a link whose target is gone still counts as existing.
bool Storage::exists(const std::string& name) const {
    const At file = at(name);
    struct stat info {};
    if (::fstatat(file.dir, file.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return true;
    // Anything but a plain "not there" may hide a file: it must not be taken for a first run.
    return errno != ENOENT && errno != ENOTDIR;
}

// Empty when the name is not a link, which is how load() tells a missing file from a link leading
// nowhere. `why` is the caller's saved errno, as readlinkat may overwrite the current one.
std::string Storage::link_fault(const std::string& name, int why) const {
    const At file = at(name);
    char target[4096];
    const ssize_t n = ::readlinkat(file.dir, file.name.c_str(), target, sizeof target - 1);
    if (n < 0) return {};
    return "is a link to " + std::string(target, std::size_t(n)) + ", which cannot be reached (" + std::strerror(why) + ")";
}

FileRead Storage::load(const std::string& name) const {
    FileRead result;
    const At file = at(name);
    struct stat info {};
    // This follows links, so a dangling one fails with ENOENT just as a missing file does; only
    // the missing file returns with no error text.
    if (::fstatat(file.dir, file.name.c_str(), &info, 0) != 0) {
        const int why = errno;
        result.error = link_fault(name, why);
        if ((why == ENOENT || why == ENOTDIR) && result.error.empty()) return result;
        result.status = FileRead::Status::unreadable;
        if (result.error.empty()) result.error = std::strerror(why);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = FileRead::Status::not_a_file;
        result.error = S_ISDIR(info.st_mode) ? "is a directory" : "is not a regular file";
        return result;
    }
    // Non-blocking, so that a pipe put there since the test cannot hang the game.
    const int fd = ::openat(file.dir, file.name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Removed between the test and the open: the same result as a file that was never there.
        if (errno == ENOENT) return result;
        result.status = FileRead::Status::unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    std::uint8_t buffer[4096];
    // The limit is tested before each block, so the result can pass it by up to 4095 bytes; what
    // lies beyond stays unread.
    while (result.bytes.size() < kMaxReadBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = FileRead::Status::unreadable;
            result.error = std::strerror(errno);
            // A part read before the failure is dropped, so it cannot pass for a short file.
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

// Follows links by hand to the path that is to be replaced, as a rename onto a link would replace
// the link itself. Forty links are followed; if the fortieth leads to another link, the result is
// ELOOP.
std::optional<std::string> Storage::link_target(const std::string& name, std::string& error) const {
    std::string path = name;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        const At file = at(path);
        struct stat info {};
        if (::fstatat(file.dir, file.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only the name asked for may be missing. A link leading to nothing is an error, so no
            // file is created at its far end.
            if (errno == ENOENT && hop == 0) return path;  // a new file
            error = hop == 0 ? std::strerror(errno) : link_fault(name, errno);
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return path;
        char target[4096];
        const ssize_t n = ::readlinkat(file.dir, file.name.c_str(), target, sizeof target - 1);
        if (n <= 0) {
            error = std::strerror(n < 0 ? errno : ENOENT);
            return std::nullopt;
        }
        const std::string next(target, std::size_t(n));
        // A relative target counts from the link's own folder: "/data/a/save" pointing to "old"
        // becomes "/data/a/old".
        path = next[0] == '/' ? next : beside(path, next);
    }
    error = std::strerror(ELOOP);
    return std::nullopt;
}

bool Storage::write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) const {
    // Through a link, the file it points to is the save: it is replaced beside itself, so
    // the link stays a link.
    const std::optional<std::string> target = link_target(name, error);
    if (!target) return false;
    const At file = at(*target);
    struct stat old {};
    const bool replacing = ::fstatat(file.dir, file.name.c_str(), &old, 0) == 0 && S_ISREG(old.st_mode);
    if (replacing && old.st_nlink > 1) return write_in_place(*target, bytes, error);

    // In the target's own folder, because a rename cannot cross file systems: "slots/a" is written
    // first as "slots/.a.blindspot-tmp-" and its numbers.
    const At temporary = at(beside(*target, temporary_name(file_name_of(*target))));
    // O_EXCL refuses a name that already exists, so neither another file nor a link's target is
    // opened here.
    const int fd = ::openat(temporary.dir, temporary.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    if (replacing) {
        // The new file is the old one to its owner: its mode, and its owner when allowed.
        ::fchmod(fd, old.st_mode & 07777);
        // If the owner cannot be kept, the set-user-ID, set-group-ID and sticky bits go: 04755
        // becomes 0755, so they never apply under another owner.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) ::fchmod(fd, old.st_mode & 0777);
    }
    int why = 0;
    const bool complete = write_all(fd, bytes, why);
    // The data must be on disk before the rename, or a power cut could leave the new name on an
    // empty file.
    const bool flushed = complete && ::fsync(fd) == 0;
    // Saved at once, since the close and unlink below can change errno.
    if (complete && !flushed) why = errno;
    ::close(fd);
    if (!flushed) {
        error = std::strerror(why);
        ::unlinkat(temporary.dir, temporary.name.c_str(), 0);
        return false;
    }
    // The rename swaps the files in one step: a reader opens either the old save or the new one,
    // and a failure leaves the old one untouched.
    if (::renameat(temporary.dir, temporary.name.c_str(), file.dir, file.name.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlinkat(temporary.dir, temporary.name.c_str(), 0);
        return false;
    }
    sync_folder_of(*target);
    return true;
}

// A file with other names (hard links) would lose them to a rename: it is written where it
// stands instead, the one save that a cut in the middle could leave half written.
bool Storage::write_in_place(const std::string& target, const std::vector<std::uint8_t>& bytes, std::string& error) const {
    const At file = at(target);
    // Without O_TRUNC the old bytes stay until they are overwritten, so a failed open or first
    // write loses nothing.
    const int fd = ::openat(file.dir, file.name.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    int why = 0;
    // Cut to length only after writing: 60 bytes over a 100-byte file leave 40 old ones to remove.
    // The first failing step stops the chain, and its comma expression keeps errno before the
    // close.
    const bool done = write_all(fd, bytes, why) && (::ftruncate(fd, off_t(bytes.size())) == 0 || (why = errno, false)) &&
                      (::fsync(fd) == 0 || (why = errno, false));
    ::close(fd);
    if (!done) error = std::strerror(why);
    return done;
}

// After a rename the directory entry itself must reach the disk to survive a power cut.
void Storage::sync_folder_of(const std::string& path) const {
    const std::string parent = parent_of(path);
    const At folder = at(parent.empty() ? "." : parent);
    const int fd = ::openat(folder.dir, folder.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported: by now the new file is already in place under its name.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The newest copy has no number: "save.bad", then "save.bad.1", "save.bad.2" as they age.
std::string Storage::bad_copy_name(const std::string& name, int age) {
    std::string copy = name + ".bad";
    if (age > 0) {
        copy += '.';
        copy += std::to_string(age);
    }
    return copy;
}

// Links are not followed, so neither a link nor a folder is moved or deleted by the callers.
bool Storage::is_plain_file(const std::string& name) const {
    const At file = at(name);
    struct stat info {};
    return ::fstatat(file.dir, file.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

bool Storage::keep_bad_copy(const std::string& name) const {
    const FileRead original = load(name);
    if (original.status != FileRead::Status::ok) return false;
    // From the oldest down, so each copy moves into a place already vacated. With three copies
    // ".bad.1" replaces ".bad.2", then ".bad" becomes ".bad.1"; the other way round, ".bad" would
    // overwrite ".bad.1" first.
    for (int age = kBadCopies - 1; age > 0; --age) {
        const std::string older = bad_copy_name(name, age - 1);
        if (is_plain_file(older)) {
            const At from = at(older);
            const At to = at(bad_copy_name(name, age));
            ::renameat(from.dir, from.name.c_str(), to.dir, to.name.c_str());
        }
    }
    const std::string copy = bad_copy_name(name, 0);
    if (exists(copy)) return false;  // could not be moved along
    // Written whole or not at all: a full disk leaves no empty copy behind.
    std::string error;
    return write(copy, original.bytes, error);
}

void Storage::remove_stale_temporaries() const {
    // closedir closes the descriptor it was given, so it gets a duplicate and folder_ stays open.
    // The two share one read position, hence the rewind before listing.
    const int fd = folder_ >= 0 ? ::fcntl(folder_, F_DUPFD_CLOEXEC, 0) : ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* entries = ::fdopendir(fd);
    if (!entries) {
        ::close(fd);
        return;
    }
    ::rewinddir(entries);
    // Names are gathered first and deleted after the listing is closed, so the folder does not
    // change while it is being read.
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(entries)) {
        if (is_temporary_name(entry->d_name) && is_plain_file(entry->d_name)) stale.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    for (const std::string& name : stale) {
        const At file = at(name);
        ::unlinkat(file.dir, file.name.c_str(), 0);
    }
}

// Lowest byte first on any machine: 1.0f has the bits 0x3f800000 and is stored as 00 00 80 3f.
void ByteWriter::f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) bytes_.push_back(std::uint8_t(bits >> (8 * i)));
}

// Shifted as unsigned, which keeps the two's complement bits: -2 is stored as fe and then seven
// ff.
void ByteWriter::i64(std::int64_t v) {
    const auto bits = std::uint64_t(v);
    for (int i = 0; i < 8; ++i) bytes_.push_back(std::uint8_t(bits >> (8 * i)));
}

std::uint8_t ByteReader::u8() {
    if (remaining() < 1) throw std::out_of_range("file ends early");
    return bytes_[at_++];
}

// The length is checked before any byte is taken, so a throw leaves the position unmoved. Each
// byte is widened before its shift, as 0x80 or more moved up 24 bits would not fit a signed int.
float ByteReader::f32() {
    if (remaining() < 4) throw std::out_of_range("file ends early");
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t(bytes_[at_++]) << (8 * i);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Reverses ByteWriter::i64. Widening to 64 bits comes first because shifts here reach 56, past the
// width of an int.
std::int64_t ByteReader::i64() {
    if (remaining() < 8) throw std::out_of_range("file ends early");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t(bytes_[at_++]) << (8 * i);
    return std::int64_t(bits);
}

}  // namespace engine
