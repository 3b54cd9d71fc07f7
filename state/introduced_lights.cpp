/*
 * Holds one byte of flags in memory and on disk: the constructor loads it, and mark_seen sets a
 * bit and writes the byte back. Once kept_ is set, saves are skipped for the rest of this object's
 * life, while the flags go on working in memory.
 */
#include "state/introduced_lights.h"

#include <iostream>

#include "engine/storage.h"

namespace blindspot {

namespace {
// Six kinds give 0x3F, so a valid byte has its top two bits clear.
constexpr std::uint8_t kAllKinds = (1u << IntroducedLights::kKinds) - 1u;
}  // namespace

IntroducedLights::IntroducedLights(engine::Storage& storage) : storage_(storage) { load(); }

void IntroducedLights::load() {
    engine::FileRead read = storage_.load(kFile);
    const std::string path = (storage_.directory() / kFile).string();
    switch (read.status) {
        case engine::FileRead::Status::missing:
            return;
        case engine::FileRead::Status::not_a_file:
        case engine::FileRead::Status::unreadable:
            kept_ = true;
            std::cerr << "blindspot: " << path << " " << (read.error.empty() ? "cannot be read" : read.error)
                      << "; the lights may be introduced again, and it is not saved over in this run\n";
            return;
        case engine::FileRead::Status::ok:
            break;
    }
    // The byte 0x05 loads as kinds 0 and 2; 0x40, an empty file or a second byte counts as damage.
    if (read.bytes.size() == 1 && (read.bytes[0] & ~kAllKinds) == 0) {
        seen_ = read.bytes[0];
        return;
    }
    if (!storage_.keep_bad_copy(kFile)) {
        kept_ = true;
        std::cerr << "blindspot: " << path
                  << " is damaged and cannot be copied aside; it is left as it is and not saved over in this run\n";
        return;
    }
    std::cerr << "blindspot: " << path << " is damaged; kept it as " << engine::Storage::bad_copy_name(kFile, 0)
              << " and the lights will be introduced again\n";
    // seen_ is still 0 here, so the damaged file is replaced by one with no kinds noted.
    save();
}

void IntroducedLights::mark_seen(int kind) {
    if (kind < 0 || kind >= kKinds || seen(kind)) return;
    // The shift binds before the or: marking kind 2 turns 0x01 into 0x05.
    seen_ = static_cast<std::uint8_t>(seen_ | 1u << kind);
    save();
}

void IntroducedLights::save() {
    if (kept_) return;
    std::string error;
    if (storage_.write(kFile, {seen_}, error)) {
        failure_.clear();
        return;
    }
    // Said once for each new fault; the game plays on either way.
    if (error != failure_) {
        std::cerr << "blindspot: could not save " << (storage_.directory() / kFile).string() << ": " << error << "\n";
    }
    failure_ = error.empty() ? "failed" : error;
}

}  // namespace blindspot
