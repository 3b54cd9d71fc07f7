/*
 * Keeps a folder of Emscripten's file system in step with IndexedDB through IDBFS. Mounting fills
 * the folder asynchronously and then calls back; after that, the folder's contents are compared
 * with the last copy sent, and a difference starts a write. The flags in Module['saves'] let one
 * write run at a time.
 */
#include "engine/web/browser_save_folder.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>

using SavesReady = void (*)();

// clang-format off
EM_JS(void, browser_saves_mount, (const char* folder, SavesReady ready), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    Module['saves'] = { path: path, busy: false, again: false };
    FS.syncfs(true, (error) => {
        if (error) console.error('blindspot: cannot read the saves from IndexedDB:', error);
        wasmTable.get(ready)();
    });
});
EM_JS(void, browser_saves_send, (), {
    const saves = Module['saves'];
    if (saves.busy) {
        // However many requests come during a write, they fold into one more write after it.
        saves.again = true;
        return;
    }
    saves.busy = true;
    FS.syncfs(false, (error) => {
        if (error) console.error('blindspot: cannot write the saves to IndexedDB:', error);
        saves.busy = false;
        if (saves.again) {
            saves.again = false;
            _browser_saves_resend();
        }
    });
});
EM_JS(bool, browser_saves_settled, (), {
    const saves = Module['saves'];
    return !saves || (!saves.busy && !saves.again);
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void browser_saves_resend() { browser_saves_send(); }

namespace engine {

void BrowserSaveFolder::mount(const std::filesystem::path& folder, void (*ready)()) {
    browser_saves_mount(folder.c_str(), ready);
}

// The starting contents count as already sent, so construct this after `ready`, or the loaded
// saves would look like changes. read_all needs folder_, which is declared first and so is set
// first.
BrowserSaveFolder::BrowserSaveFolder(std::filesystem::path folder) : folder_(std::move(folder)), sent_(read_all()) {}

void BrowserSaveFolder::send_changes() {
    auto now = read_all();
    if (now == sent_) return;
    sent_ = std::move(now);
    browser_saves_send();
}

bool BrowserSaveFolder::settled() { return browser_saves_settled(); }

std::map<std::string, std::vector<std::uint8_t>> BrowserSaveFolder::read_all() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::error_code ec;
    // The error_code forms do not throw on a folder that cannot be opened; it reads as empty.
    // Subfolders are not entered.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        files[it->path().filename().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

}  // namespace engine
