/*
 * Decides whether a run's output can be written, then writes it. The path is checked against the
 * run's inputs and the file system before anything is played, and the bytes later go through
 * engine::Storage. A picture takes a detour: a staged file beside the target is read back, checked
 * for its two ends and handed to write_output.
 */
#include "drive/output_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "drive/printable_text.h"
#include "engine/storage.h"

namespace blindspot {
namespace {

// A bare name such as out.png has an empty parent path, which would fail the folder check, so it
// becomes the current folder.
std::filesystem::path folder_of(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// The first test sees through links when the files exist. The second compares resolved names, so
// two spellings of a file that does not exist yet still match.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    const std::filesystem::path ca = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ec), ec);
    const std::filesystem::path cb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, ec), ec);
    return !ec && ca == cb;
}

}  // namespace

std::string output_fault(const std::filesystem::path& file, const std::vector<std::filesystem::path>& inputs) {
    const std::string name = printable(file.string());
    const std::filesystem::path folder = folder_of(file);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "cannot write " + name + ": no folder " + printable(folder.string());
    for (const std::filesystem::path& input : inputs) {
        if (same_file(file, input)) return "cannot write " + name + ": it is " + printable(input.string()) + ", an input of this run";
    }
    // lstat looks at the name itself and stat at what it leads to. A dangling link therefore
    // passes the first call and fails the second, which tells it from a new name.
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return {};  // a new name
    if (::stat(file.c_str(), &info) != 0) return "cannot write " + name + ": it is a link whose target cannot be reached";
    if (S_ISDIR(info.st_mode)) return "cannot write " + name + ": it is a folder";
    if (!S_ISREG(info.st_mode)) return "cannot write " + name + ": it is not a regular file (a pipe or a device)";
    return {};
}

bool write_output(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::string why;
    if (engine::Storage(folder_of(file)).write(file.filename().string(), bytes, why)) return true;
    error = "cannot write " + printable(file.string()) + ": " + why;
    return false;
}

// The process id keeps two running processes from staging onto one name: out.png in process 4242
// gives .out.png.blindspot-staged-4242. Staying in the same folder means it meets the same disk as
// the output.
std::filesystem::path staging_name(const std::filesystem::path& file) {
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + a fresh string.
    std::string name = ".";
    name += file.filename().string();
    name += ".blindspot-staged-";
    name += std::to_string(::getpid());
    return folder_of(file) / name;
}

bool publish_staged_png(const std::filesystem::path& staged, const std::filesystem::path& file, std::string& error) {
    std::ifstream in(staged, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::error_code ec;
    // Removed before the check, so the early return below leaves no staged file behind; from here
    // on the picture lives only in memory.
    std::filesystem::remove(staged, ec);
    // A PNG starts with its signature and ends with the IEND chunk.
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // The size test comes first because it keeps the end comparison within the vector: 8 + 12 = 20
    // bytes at least. A staged file that could not be opened reads as empty and fails here too.
    const bool whole = bytes.size() >= sizeof kSignature + sizeof kEnd &&
                       std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) &&
                       std::equal(std::begin(kEnd), std::end(kEnd), bytes.end() - std::ptrdiff_t(sizeof kEnd));
    if (!whole) {
        error = "cannot write " + printable(file.string()) + ": the picture came out cut short (is the disk full?)";
        return false;
    }
    return write_output(file, bytes, error);
}

}  // namespace blindspot
