#pragma once

#include <compare>
#include <map>

struct SDL_Texture;

namespace engine {

// Textures made once from a picture and drawn at many frames (scaled, turned or faded
// copies), kept within a budget of bytes: to make room, the copies drawn longest ago go
// first, never one drawn in the current frame.
class KeptTextures {
public:
    struct Key {
        const void* picture = nullptr;  // whose copy, whatever its texture
        int frame_x = 0;  // the picture's frame, by its left edge
        int w = 0, h = 0;  // drawn size in pixels
        int degrees = 0;
        int alpha = 255;
        auto operator<=>(const Key&) const = default;
    };

    explicit KeptTextures(long long budget_bytes) : budget_(budget_bytes) {}
    ~KeptTextures();
    KeptTextures(const KeptTextures&) = delete;
    KeptTextures& operator=(const KeptTextures&) = delete;

    // The copy kept for `key`, counted as drawn in this frame; null if there is none.
    SDL_Texture* find(const Key& key);
    // Whether a copy of `bytes` fits the budget, once the copies not drawn this frame that
    // it needs are let go.
    bool make_room(long long bytes);
    // Takes `texture` (one that `make_room` made room for) as the copy for `key`.
    void keep(const Key& key, SDL_Texture* texture, long long bytes);
    void start_frame() { ++frame_; }
    long long bytes() const { return bytes_; }
    std::size_t size() const { return kept_.size(); }

private:
    struct Kept {
        SDL_Texture* texture;
        long long bytes;
        long long drawn_at;
    };
    std::map<Key, Kept> kept_;
    long long budget_;
    long long bytes_ = 0;
    long long frame_ = 0;
};

}  // namespace engine
