/*
 * Loads and saves one named file, guarding content it could not use. A file that is too short is
 * copied aside before it is replaced; if that copy fails, or the file cannot be read, kept_ blocks
 * later saves through this object.
 */
#include "state/save_file.h"

#include <iostream>

#include "engine/storage.h"

namespace blindspot {

SaveFile::SaveFile(engine::Storage& storage, const char* name, std::size_t size)
    : storage_(storage), name_(name), size_(size) {}

bool SaveFile::exists() const { return storage_.exists(name_); }

std::string SaveFile::path() const { return (storage_.directory() / name_).string(); }

std::optional<std::vector<std::uint8_t>> SaveFile::load(const std::function<std::vector<std::uint8_t>()>& in_memory) {
    engine::FileRead read = storage_.load(name_);
    switch (read.status) {
        case engine::FileRead::Status::ok:
            // Only a minimum is checked: a longer file is accepted and handed over whole.
            if (read.bytes.size() >= size_) return std::move(read.bytes);
            // The copy must come first, because the save below writes to the same name.
            if (!storage_.keep_bad_copy(name_)) {
                kept_ = true;
                std::cerr << "blindspot: " << path() << " is shorter than " << size_
                          << " bytes and cannot be copied aside; it is left as it is and not saved over in this run\n";
                return std::nullopt;
            }
            std::cerr << "blindspot: " << path() << " is shorter than " << size_ << " bytes; kept it as "
                      << engine::Storage::bad_copy_name(name_, 0) << "\n";
            // Only this path calls in_memory, so the current state is encoded just when a
            // replacement is needed.
            save(in_memory());
            return std::nullopt;
        case engine::FileRead::Status::missing:
            // Gone since the start: what is in memory is all there is.
            return std::nullopt;
        case engine::FileRead::Status::not_a_file:
        case engine::FileRead::Status::unreadable:
            // kept_ also silences a repeat of this message when load is called again.
            if (!kept_) {
                std::cerr << "blindspot: " << path() << " " << (read.error.empty() ? "cannot be read" : read.error)
                          << "; playing on without it, and it is not saved over in this run\n";
            }
            kept_ = true;
            return std::nullopt;
    }
    return std::nullopt;
}

void SaveFile::save(const std::vector<std::uint8_t>& bytes) {
    // A save skipped here does not count as failed.
    if (kept_) return;
    std::string error;
    if (storage_.write(name_, bytes, error)) {
        // A non-empty failure_ means the save before this one failed, so the recovery is reported
        // once.
        if (!failure_.empty()) std::cerr << "blindspot: saved " << path() << " again\n";
        failure_.clear();
        return;
    }
    ++failed_saves_;
    // A held slider saves every frame: say it once, and again only when the fault changes.
    if (error != failure_) {
        std::cerr << "blindspot: could not save " << path() << ": " << error << "; the previous file is left as it was\n";
    }
    // Stays non-empty even without an error text, since an empty failure_ stands for no failure.
    failure_ = error.empty() ? "failed" : error;
}

}  // namespace blindspot
