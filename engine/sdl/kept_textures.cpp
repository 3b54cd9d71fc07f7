/*
 * Maps keys to textures it owns and keeps a running byte total, evicting by the frame stamp that
 * find and keep set. After a miss, make_room must come before keep, which adds bytes without
 * checking the budget.
 */
#include "engine/sdl/kept_textures.h"

#include <algorithm>
#include <vector>

#include <SDL.h>

namespace engine {

KeptTextures::~KeptTextures() {
    for (auto& [key, kept] : kept_) SDL_DestroyTexture(kept.texture);
}

SDL_Texture* KeptTextures::find(const Key& key) {
    const auto it = kept_.find(key);
    if (it == kept_.end()) return nullptr;
    it->second.drawn_at = frame_;
    return it->second.texture;
}

bool KeptTextures::make_room(long long bytes) {
    if (bytes > budget_) return false;
    if (bytes_ + bytes <= budget_) return true;
    std::vector<std::map<Key, Kept>::iterator> older;
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->second.drawn_at < frame_) older.push_back(it);
    }
    std::sort(older.begin(), older.end(), [](auto a, auto b) { return a->second.drawn_at < b->second.drawn_at; });
    // Down to three quarters of the budget, so that a full budget is not sorted again at
    // every new copy.
    const long long room = std::min(budget_ - bytes, budget_ / 4 * 3);
    // With a full budget of 8 MB, a 1 MB copy evicts down to 6 MB, a 3 MB one down to 5.
    for (auto it : older) {
        if (bytes_ <= room) break;
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        kept_.erase(it);
    }
    // Still false when copies drawn this frame hold too much; those evicted above stay gone.
    return bytes_ + bytes <= budget_;
}

void KeptTextures::keep(const Key& key, SDL_Texture* texture, long long bytes) {
    kept_[key] = {texture, bytes, frame_};
    bytes_ += bytes;
}

}  // namespace engine
