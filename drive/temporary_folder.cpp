/*
 * Makes a uniquely named folder through mkdtemp, which replaces the X's inside the buffer it is
 * given; the pattern is therefore a writable string and holds the final path afterwards.
 */
#include "drive/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace blindspot {

std::filesystem::path make_temporary_folder(const std::string& prefix) {
    const char* tmpdir = std::getenv("TMPDIR");
    const bool from_environment = tmpdir && *tmpdir;
    const std::filesystem::path parent = from_environment ? tmpdir : "/tmp";
    std::string pattern = (parent / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        // Taken at once, as building the message could change errno.
        const std::string why = std::strerror(errno);
        throw std::runtime_error("cannot make a temporary folder in " + parent.string() +
                                 (from_environment ? " (from TMPDIR)" : "") + ": " + why);
    }
    return pattern;
}

}  // namespace blindspot
