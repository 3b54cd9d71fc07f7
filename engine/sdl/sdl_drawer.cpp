#include "engine/sdl/sdl_drawer.h"

#include <cmath>
#include <numbers>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/engine.h"
#include "engine/sdl/blended_fill.h"

namespace engine {
namespace {

bool finite(const DrawItem& item) {
    return std::isfinite(item.world.a) && std::isfinite(item.world.b) && std::isfinite(item.world.c) &&
           std::isfinite(item.world.d) && std::isfinite(item.world.t.x) && std::isfinite(item.world.t.y) &&
           std::isfinite(item.opacity);
}

Uint8 alpha(float opacity, Uint8 base = 255) { return Uint8(std::lround(std::clamp(opacity, 0.0f, 1.0f) * base)); }

constexpr std::size_t kMaxCachedTexts = 512;
// Copies turned by whole degree are kept up to this size on either side: larger ones are
// turned at every draw straight onto the output, from a copy kept at their drawn size.
constexpr int kMaxTurnedSide = 256;
// Every kept copy together: a maze's lights, the agent's turns and its dash trail's faded
// turns. With half of it, the trail's copies of a long dash were made again and again.
constexpr long long kMaxKeptBytes = 8LL << 20;
constexpr std::size_t kMaxTurners = 8;
// A picture of this many bytes that has made no copy and been drawn by none for this many
// frames is let go (its copies stay); it is read again if it is wanted.
constexpr long long kMinReleasedBytes = 256LL << 10;
constexpr long long kReleaseEvery = 300;
// Held while named up to this size: the progress ring (2.5 MB, all its frames in one
// picture) included, read from disk on the frame it first fills it took 6 to 10 ms.
constexpr long long kMinIdleReleasedInUseBytes = 5LL << 19;
// Faded copies are kept by steps of this many alpha levels, for small pictures only (the
// agent and its dash trail): a large one fades once, where a copy would cost as much as
// the fade.
constexpr int kFadeStep = 4;
constexpr int kMaxFadedSide = 128;

// The same picture drawn again just where it was: one layer more of it.
bool same_layer(const DrawItem& a, const DrawItem& b) {
    return b.kind == DrawItem::Kind::sprite && b.texture == a.texture && b.size.x == a.size.x &&
           b.size.y == a.size.y && b.frame == a.frame && b.frames == a.frames && b.world.a == a.world.a &&
           b.world.b == a.world.b && b.world.c == a.world.c && b.world.d == a.world.d && b.world.t.x == a.world.t.x &&
           b.world.t.y == a.world.t.y && std::isfinite(b.opacity);
}

SDL_Rect whole_of(SDL_Texture* texture) {
    SDL_Rect whole{0, 0, 0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
    return whole;
}

long long texture_bytes(int w, int h) { return 4LL * w * h; }

// A side in output pixels where a turned picture is drawn whole: a turned transform's scale
// comes out a hair under 1 at some angles, and a size a rounding error short of a whole
// pixel is whole there.
int whole_pixels(float side, float scale) { return int(side * scale + 1e-3f); }

// Large enough to be let go when it is not wanted.
bool large(int w, int h) { return texture_bytes(w, h) >= kMinReleasedBytes; }
// Small enough to be held, idle, while a room in use names it (a panel, a mark, the
// progress ring): the few that come back in every level.
bool held_for_rooms(int w, int h) { return texture_bytes(w, h) < kMinIdleReleasedInUseBytes; }

void release(SDL_Texture*& texture, SDL_Surface*& pixels) {
    if (texture) SDL_DestroyTexture(texture);
    if (pixels) SDL_FreeSurface(pixels);
    texture = nullptr;
    pixels = nullptr;
}

// The order of colours a turner keeps a picture in to blend it byte by byte onto pixels
// of `format`: 32 bits with 8-bit colours, and alpha or nothing in the top byte.
Uint32 turning_order(const SDL_PixelFormat* format) {
    if (format->BytesPerPixel != 4 || format->Gmask != 0xff00 || (format->Amask != 0 && format->Amask != 0xff000000)) {
        return SDL_PIXELFORMAT_UNKNOWN;
    }
    if (format->Rmask == 0xff0000 && format->Bmask == 0xff) return SDL_PIXELFORMAT_ARGB8888;
    if (format->Rmask == 0xff && format->Bmask == 0xff0000) return SDL_PIXELFORMAT_ABGR8888;
    return SDL_PIXELFORMAT_UNKNOWN;
}

// Walks the pixels of a 32-bit surface.
template <typename Visit>
void each_pixel(SDL_Surface* argb, Visit&& visit) {
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) visit(row[x]);
    }
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::filesystem::path assets_dir, float text_scale)
    : renderer_(renderer), assets_dir_(std::move(assets_dir)), text_scale_(text_scale), kept_(kMaxKeptBytes) {
    if (!TTF_WasInit()) TTF_Init();
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "software" &&
                (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

SdlDrawer::~SdlDrawer() {
    for (auto& [name, picture] : pictures_) {
        if (picture.texture) SDL_DestroyTexture(picture.texture);
        if (picture.pixels) SDL_FreeSurface(picture.pixels);
    }
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    for (auto& [size, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
}

SDL_Surface* SdlDrawer::load_pixels(const std::string& name) const {
    SDL_Surface* loaded = IMG_Load((assets_dir_ / "images" / name).c_str());
    if (!loaded || loaded->format->BytesPerPixel == 4) return loaded;
    // Read as 32-bit pixels as they are where they are so already: a large picture is not
    // held twice over while it loads.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

SdlDrawer::Picture& SdlDrawer::picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    Picture& picture = pictures_[name];
    picture.name = name;
    picture.used_at = frame_;
    picture.pixels = load_pixels(name);
    if (!picture.pixels) return picture;
    picture.w = picture.pixels->w;
    picture.h = picture.pixels->h;
    const SDL_PixelFormat* format = picture.pixels->format;
    const Uint32 first = picture.w > 0 && picture.h > 0 ? *static_cast<const Uint32*>(picture.pixels->pixels) : 0;
    bool opaque = true, uniform = true;
    each_pixel(picture.pixels, [&](Uint32 pixel) {
        opaque = opaque && (pixel & format->Amask) == format->Amask;
        uniform = uniform && pixel == first;
    });
    picture.opaque = opaque;
    picture.uniform = uniform;
    SDL_GetRGBA(first, format, &picture.colour.r, &picture.colour.g, &picture.colour.b, &picture.colour.a);
    return picture;
}

void SdlDrawer::use_pictures(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    if (names == in_use_ && wanted == wanted_) return;
    in_use_ = names;
    wanted_ = wanted;
    rooms_changed_ = true;
    for (auto& [name, picture] : pictures_) picture.in_use = picture.wanted = false;
    for (const std::string& name : names) {
        // One never shown is read when it first shows; one that has come back is read now,
        // and held while named if it is small enough.
        const auto it = pictures_.find(name);
        if (it == pictures_.end()) continue;
        Picture& p = it->second;
        p.in_use = true;
        if (held_for_rooms(p.w, p.h)) texture(p);
    }
    for (const std::string& name : wanted) {
        Picture& p = picture(name);
        p.wanted = true;
        texture(p);
    }
}

bool SdlDrawer::holds(const std::string& picture) const {
    const auto it = pictures_.find(picture);
    return it != pictures_.end() && (it->second.pixels || it->second.texture);
}

void SdlDrawer::release_unused_pictures() {
    for (auto& [name, picture] : pictures_) {
        if (picture.wanted || (picture.in_use && held_for_rooms(picture.w, picture.h)) ||
            frame_ - picture.used_at < kReleaseEvery || !large(picture.w, picture.h)) {
            continue;
        }
        release(picture.texture, picture.pixels);
    }
}

void SdlDrawer::release_left_behind() {
    for (auto& [name, picture] : pictures_) {
        if (picture.in_use || picture.wanted || picture.used_at == frame_ || !large(picture.w, picture.h)) continue;
        release(picture.texture, picture.pixels);
    }
}

SDL_Surface* SdlDrawer::take_pixels(Picture& picture) {
    picture.used_at = frame_;
    SDL_Surface* pixels = picture.pixels ? picture.pixels : load_pixels(picture.name);
    picture.pixels = nullptr;
    return pixels;
}

SDL_Texture* SdlDrawer::texture(Picture& picture) {
    picture.used_at = frame_;
    if (picture.texture || picture.w == 0) return picture.texture;
    if (SDL_Surface* pixels = take_pixels(picture)) {
        picture.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
        SDL_FreeSurface(pixels);
    }
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture.texture;
}

TTF_Font* SdlDrawer::font(int pixel_size) {
    auto it = fonts_.find(pixel_size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((assets_dir_ / "fonts" / "DejaVuSans-Bold.ttf").c_str(), pixel_size);
    fonts_[pixel_size] = f;
    return f;
}

void SdlDrawer::draw(const DrawList& items, Vec2 view_centre) {
    // A camera that is not at a place would turn every position into a NaN, which the
    // software renderer does not survive: the view stays where it last was.
    if (std::isfinite(view_centre.x) && std::isfinite(view_centre.y)) last_view_centre_ = view_centre;
    draw_region(items, last_view_centre_ - kViewSize * 0.5f, 1.0f, kViewSize);
}

void SdlDrawer::draw_region(const DrawList& items, Vec2 world_top_left, float pixels_per_unit, Vec2 output_size) {
    pixels_per_unit_ = pixels_per_unit;
    output_size_ = output_size;
    kept_.start_frame();
    if (++frame_ % kReleaseEvery == 0) release_unused_pictures();
    SDL_RenderGetScale(renderer_, &scale_x_, &scale_y_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 12, 16, 28, 255);
    SDL_RenderClear(renderer_);
    if (!std::isfinite(world_top_left.x) || !std::isfinite(world_top_left.y) || !std::isfinite(pixels_per_unit)) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!finite(item)) continue;
        const Vec2 at = (item.world.t - world_top_left) * pixels_per_unit;
        switch (item.kind) {
            case DrawItem::Kind::sprite:
                i += draw_sprite(items, i, at);
                break;
            case DrawItem::Kind::text:
                draw_text(item, at);
                break;
            case DrawItem::Kind::rect:
                draw_rect(item, at);
                break;
        }
    }
    if (rooms_changed_) release_left_behind();
    rooms_changed_ = false;
}

std::size_t SdlDrawer::draw_sprite(const DrawList& items, std::size_t index, Vec2 centre) {
    const DrawItem& item = items[index];
    const Vec2 scale = item.world.scale() * pixels_per_unit_;
    const float w = item.size.x * scale.x;
    const float h = item.size.y * scale.y;
    if (w <= 0.0f || h <= 0.0f) return 0;
    if (rooms_changed_) prepare_turner(item, {w, h});
    // Cheap cull: nothing that lies wholly outside the output.
    const float reach = std::max(w, h);
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > output_size_.x ||
        centre.y - reach > output_size_.y) {
        return 0;
    }
    const SDL_FRect dst{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    const double degrees = item.world.rotation() * 180.0 / std::numbers::pi;
    // Wholly faded out, it shows nothing: its picture is not even read for it.
    const Uint8 a = alpha(item.opacity);
    if (a == 0) return 0;
    Picture& p = picture(item.texture);
    if (p.w == 0) {
        SDL_SetRenderDrawColor(renderer_, 255, 0, 255, alpha(item.opacity, 160));
        SDL_RenderFillRectF(renderer_, &dst);
        return 0;
    }
    const bool turned = std::fmod(degrees, 360.0) != 0.0;
    if (p.uniform && !turned) {
        // Layers of one colour over one another are one fill of their combined cover.
        double clear = 1.0;
        std::size_t layers = 0;
        for (; index + layers < items.size() && same_layer(item, items[index + layers]); ++layers) {
            clear *= 1.0 - std::clamp(double(items[index + layers].opacity), 0.0, 1.0) * p.colour.a / 255.0;
        }
        const Uint8 cover = Uint8(std::lround((1.0 - clear) * 255.0));
        if (cover > 0 && !fill_here(dst, p.colour, cover)) {
            SDL_SetRenderDrawColor(renderer_, p.colour.r, p.colour.g, p.colour.b, cover);
            SDL_RenderFillRectF(renderer_, &dst);
        }
        return layers - 1;
    }
    const int frame_w = p.w / std::max(item.frames, 1);
    const SDL_Rect src{frame_w * item.frame, 0, frame_w, p.h};
    if (software_ && draw_kept(p, src, centre, {w, h}, degrees, a)) return 0;
    SDL_Texture* tex = texture(p);
    if (!tex) return 0;
    SDL_SetTextureBlendMode(tex, p.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(tex, a);
    if (!turned) {
        copy_visible_part(tex, src, dst);
    } else {
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
    }
    return 0;
}

bool SdlDrawer::draw_kept(Picture& picture, const SDL_Rect& src, Vec2 centre, Vec2 size, double degrees,
                          std::uint8_t alpha) {
    // In output pixels, where and how large SDL would draw it: its rounding down.
    const int w = int(size.x * scale_x_);
    const int h = int(size.y * scale_y_);
    if (w <= 0 || h <= 0) return false;
    const float left = std::floor((centre.x - size.x / 2.0f) * scale_x_);
    const float top = std::floor((centre.y - size.y / 2.0f) * scale_y_);
    const bool turned = std::fmod(degrees, 360.0) != 0.0;
    // A large picture that turns is drawn by its turner at every angle, a whole turn
    // included: no copy of it unturned, nor its full-size pixels read again for one. Its
    // size is rounded to whole pixels, or a turning light would be drawn a pixel smaller at
    // every other angle, from a second copy of its picture.
    if (w > kMaxTurnedSide || h > kMaxTurnedSide) {
        const int whole_w = whole_pixels(size.x, scale_x_), whole_h = whole_pixels(size.y, scale_y_);
        if (turned || turners_.contains(std::make_tuple(&picture, src.x, whole_w, whole_h))) {
            return draw_turned_here(picture, src, left, top, whole_w, whole_h, degrees, alpha);
        }
    }
    const int whole_degrees = turned ? int(std::lround(degrees)) % 360 : 0;
    const bool as_is = w == src.w && h == src.h && whole_degrees == 0;
    const bool keeps_fade = w <= kMaxFadedSide && h <= kMaxFadedSide;
    const int step = keeps_fade ? std::min(255, (alpha + kFadeStep / 2) / kFadeStep * kFadeStep) : alpha;
    const bool fades = keeps_fade && step < 255;
    // The faded copy, else the copy at the drawn size and turn (made from the picture),
    // faded if need be; the picture itself where it is drawn as it is.
    const KeptTextures::Key key{&picture, src.x, w, h, whole_degrees, 255};
    const KeptTextures::Key faded{&picture, src.x, w, h, whole_degrees, step};
    SDL_Texture* copy = fades ? kept_.find(faded) : nullptr;
    SDL_Rect part = src;
    if (!copy) {
        copy = as_is ? texture(picture) : kept_.find(key);
        if (!copy) {
            SDL_Texture* const original = texture(picture);
            if (!original) return false;
            copy = make_copy(key, original, src, true, whole_degrees, 255);
        }
        if (copy && !as_is) part = whole_of(copy);
        if (copy && fades) copy = make_copy(faded, copy, part, false, 0, Uint8(step));
    }
    if (copy && (fades || !as_is)) part = whole_of(copy);
    if (!copy) return false;
    SDL_SetTextureBlendMode(copy, picture.opaque && step == 255 && !turned ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(copy, keeps_fade ? 255 : Uint8(step));
    if (!turned) {
        copy_unscaled(copy, part, left, top);
        return true;
    }
    // A turned copy's box is centred where the picture's centre is.
    copy_unscaled(copy, part, std::round(centre.x * scale_x_ - float(part.w) / 2.0f),
                  std::round(centre.y * scale_y_ - float(part.h) / 2.0f));
    return true;
}

void SdlDrawer::prepare_turner(const DrawItem& item, Vec2 size) {
    const int w = whole_pixels(size.x, scale_x_), h = whole_pixels(size.y, scale_y_);
    if (!software_ || (w <= kMaxTurnedSide && h <= kMaxTurnedSide) || alpha(item.opacity) == 0) return;
    SDL_Surface* output = turning_output();
    if (!output) return;
    const double degrees = item.world.rotation() * 180.0 / std::numbers::pi;
    const bool turned = std::fmod(degrees, 360.0) != 0.0;
    if (!turned && w != h) return;
    Picture& p = picture(item.texture);
    if (p.w == 0 || p.uniform) return;
    const int frame_w = p.w / std::max(item.frames, 1);
    // Turned now, or a square picture of a light's beams, one that waits before it turns:
    // smaller square ones (marks, pads) are only drawn that large in a large window.
    if (!turned && (frame_w != p.h || frame_w <= 2 * kMaxTurnedSide)) return;
    turner(p, {frame_w * item.frame, 0, frame_w, p.h}, w, h, turning_order(output->format));
}

SDL_Texture* SdlDrawer::make_copy(const KeptTextures::Key& key, SDL_Texture* from, const SDL_Rect& src, bool scales,
                                  double degrees, std::uint8_t alpha) {
    // `src` of `from` is drawn at the key's size, or at its own where it is a kept copy.
    const int drawn_w = scales ? key.w : src.w, drawn_h = scales ? key.h : src.h;
    int box_w = drawn_w, box_h = drawn_h;
    if (degrees != 0.0) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
        // Even sides keep the picture's centre on the box's centre.
        box_w = 2 * int(std::ceil((drawn_w * c + drawn_h * s) / 2.0)) + 2;
        box_h = 2 * int(std::ceil((drawn_w * s + drawn_h * c) / 2.0)) + 2;
    }
    const long long bytes = texture_bytes(box_w, box_h);
    if (!kept_.make_room(bytes)) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box_w, box_h);
    if (!copy) return nullptr;
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // Copied as it is, transparency included, faded by `alpha`; the blending happens when
    // the copy is drawn.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_BlendMode from_blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(from, &from_blend);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(from, alpha);
    const SDL_Rect dst{(box_w - drawn_w) / 2, (box_h - drawn_h) / 2, drawn_w, drawn_h};
    // Unturned, a plain copy: SDL's turning copy scales through temporary pictures even
    // by no angle (a hint page: 10 ms against 2).
    if (degrees == 0.0) {
        SDL_RenderCopy(renderer_, from, &src, &dst);
    } else {
        SDL_RenderCopyEx(renderer_, from, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
    }
    SDL_SetTextureBlendMode(from, from_blend);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    kept_.keep(key, copy, bytes);
    return copy;
}

bool SdlDrawer::draw_turned_here(Picture& picture, const SDL_Rect& src, float left, float top, int w, int h,
                                 double degrees, std::uint8_t alpha) {
    SDL_Surface* output = turning_output();
    if (!output) return false;
    PictureTurner* turn = turner(picture, src, w, h, turning_order(output->format));
    if (!turn) return false;
    const SDL_Rect viewport = output_viewport();
    // What was drawn before lands first, and the light is blended over it.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(output) && SDL_LockSurface(output) != 0) return false;
    const PictureTurner::Output onto{static_cast<std::uint32_t*>(output->pixels), output->pitch / 4,
                                     std::max(0, viewport.x), std::max(0, viewport.y),
                                     std::min(output->w, viewport.x + viewport.w),
                                     std::min(output->h, viewport.y + viewport.h)};
    const PictureTurner::Box box = turn->box(degrees);
    turn->draw(degrees, alpha, viewport.x + int(left) + box.x, viewport.y + int(top) + box.y, onto);
    if (SDL_MUSTLOCK(output)) SDL_UnlockSurface(output);
    return true;
}

bool SdlDrawer::fill_here(const SDL_FRect& dst, Colour colour, std::uint8_t alpha) {
    SDL_Surface* output = turning_output();
    if (!output) return false;
    const bool red_second = turning_order(output->format) == SDL_PIXELFORMAT_ARGB8888;
    const SDL_Rect viewport = output_viewport();
    // Placed as SDL places a fill: scaled, its corner and sides each cut to a whole pixel,
    // and clipped to the viewport.
    SDL_Rect box{viewport.x + int(dst.x * scale_x_), viewport.y + int(dst.y * scale_y_),
                 std::max(int(dst.w * scale_x_), 1), std::max(int(dst.h * scale_y_), 1)};
    const SDL_Rect bounds{0, 0, output->w, output->h};
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&viewport, &bounds, &clip) || !SDL_IntersectRect(&box, &clip, &box)) return true;
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(output) && SDL_LockSurface(output) != 0) return false;
    const int pitch = output->pitch / 4;
    const BlendedFill fill{red_second ? colour.r : colour.b, colour.g, red_second ? colour.b : colour.r, alpha,
                           output->format->Amask != 0};
    blend_fill(static_cast<std::uint32_t*>(output->pixels) + std::ptrdiff_t(box.y) * pitch + box.x, pitch, box.w,
               box.h, fill);
    if (SDL_MUSTLOCK(output)) SDL_UnlockSurface(output);
    return true;
}

SDL_Rect SdlDrawer::output_viewport() {
    // The output's pixels that the renderer draws on: its viewport (the window's letterbox),
    // found with the scale set aside.
    SDL_Rect viewport{};
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderSetScale(renderer_, scale_x_, scale_y_);
    return viewport;
}

SDL_Surface* SdlDrawer::turning_output() const {
    if (!software_ || SDL_GetRenderTarget(renderer_) || SDL_RenderIsClipEnabled(renderer_)) return nullptr;
    SDL_Surface* output = output_surface_;
    // The software renderer draws on its window's surface, the one SDL hands out for it.
    if (!output) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        output = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    return output && turning_order(output->format) != SDL_PIXELFORMAT_UNKNOWN ? output : nullptr;
}

PictureTurner* SdlDrawer::turner(Picture& picture, const SDL_Rect& src, int w, int h, std::uint32_t order) {
    const auto key = std::make_tuple(&picture, src.x, w, h);
    if (auto it = turners_.find(key); it != turners_.end() && it->second.order == order) return it->second.turner.get();
    // The turner's sides fit 16 bits; nothing is drawn that large.
    if (w >= 1 << 15 || h >= 1 << 15) return nullptr;
    // The picture's frame scaled once to its drawn size, as SDL scales it at a draw. Its
    // pixels go to the turner alone: no texture of the full-size picture is kept for it.
    SDL_Surface* pixels = take_pixels(picture);
    if (!pixels) return nullptr;
    const Uint32 format = pixels->format->format;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    bool made = scaled && SDL_SoftStretchLinear(pixels, &src, scaled, nullptr) == 0;
    SDL_FreeSurface(pixels);
    std::vector<std::uint32_t> turned_from(std::size_t(w) * std::size_t(h));
    made = made &&
           SDL_ConvertPixels(w, h, format, scaled->pixels, scaled->pitch, order, turned_from.data(), w * 4) == 0;
    if (scaled) SDL_FreeSurface(scaled);
    if (!made) return nullptr;
    if (turners_.size() >= kMaxTurners) turners_.clear();
    // The turner draws it from now on: the full-size texture made for a first unturned
    // draw is let go at once, not after the idle pictures' wait.
    if (picture.texture && texture_bytes(picture.w, picture.h) >= kMinReleasedBytes) {
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
    }
    Turner& kept = turners_[key];
    kept = {std::make_unique<PictureTurner>(std::move(turned_from), w, h), order};
    return kept.turner.get();
}

void SdlDrawer::copy_visible_part(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
    // The software renderer scales a picture that reaches past the output whole, into a
    // temporary picture of its drawn size, before it clips it: for the level map, 50 MB
    // a frame. Only the source pixels that land in the output are copied, whole ones, so
    // that the scale stays the same.
    const float out_w = output_size_.x, out_h = output_size_.y;
    const bool beyond = dst.x < 0.0f || dst.y < 0.0f || dst.x + dst.w > out_w || dst.y + dst.h > out_h;
    if (!beyond || (dst.w == float(src.w) && dst.h == float(src.h))) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    const float per_x = float(src.w) / dst.w, per_y = float(src.h) / dst.h;
    const int x0 = std::max(0, int(std::floor((0.0f - dst.x) * per_x)));
    const int y0 = std::max(0, int(std::floor((0.0f - dst.y) * per_y)));
    const int x1 = std::min(src.w, int(std::ceil((out_w - dst.x) * per_x)));
    const int y1 = std::min(src.h, int(std::ceil((out_h - dst.y) * per_y)));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect part{src.x + x0, src.y + y0, x1 - x0, y1 - y0};
    const SDL_FRect onto{dst.x + float(x0) / per_x, dst.y + float(y0) / per_y, float(x1 - x0) / per_x,
                         float(y1 - y0) / per_y};
    SDL_RenderCopyF(renderer_, texture, &part, &onto);
}

void SdlDrawer::copy_unscaled(SDL_Texture* texture, const SDL_Rect& src, float left, float top) {
    // A quarter pixel beyond, so that the renderer's rounding down lands on whole pixels.
    const SDL_FRect box{(left + 0.25f) / scale_x_, (top + 0.25f) / scale_y_, (float(src.w) + 0.25f) / scale_x_,
                        (float(src.h) + 0.25f) / scale_y_};
    SDL_RenderCopyF(renderer_, texture, &src, &box);
}

SDL_Texture* SdlDrawer::text_texture(const DrawItem& item, int pixel_size, int& w, int& h) {
    const unsigned colour = unsigned(item.colour.r) << 16 | unsigned(item.colour.g) << 8 | item.colour.b;
    const auto key = std::make_tuple(item.text, pixel_size, colour);
    if (auto it = texts_.find(key); it != texts_.end()) {
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* f = font(pixel_size);
    if (!f) return nullptr;
    const SDL_Color c{item.colour.r, item.colour.g, item.colour.b, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, item.text.c_str(), c, 0);
    if (!surface) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (!tex) return nullptr;
    if (texts_.size() >= kMaxCachedTexts) {
        for (auto& [k, cached] : texts_) SDL_DestroyTexture(cached.texture);
        texts_.clear();
    }
    texts_[key] = {tex, w, h};
    return tex;
}

void SdlDrawer::draw_text(const DrawItem& item, Vec2 anchor) {
    const float size = item.font_size * item.world.scale().y * pixels_per_unit_;
    const int pixel_size = std::max(4, int(std::lround(size * text_scale_)));
    int w = 0, h = 0;
    SDL_Texture* tex = text_texture(item, pixel_size, w, h);
    if (!tex) return;
    const float fw = float(w) / text_scale_;
    const float fh = float(h) / text_scale_;
    float left = anchor.x - fw / 2.0f;
    if (item.align == TextAlign::left) left = anchor.x;
    if (item.align == TextAlign::right) left = anchor.x - fw;
    const SDL_FRect dst{left, anchor.y - fh / 2.0f, fw, fh};
    SDL_SetTextureAlphaMod(tex, alpha(item.opacity, item.colour.a));
    // Made at the size it shows in the window: drawn unscaled where the renderer would
    // otherwise round it a pixel off.
    if (software_ && std::lround(fw * scale_x_) == w && std::lround(fh * scale_y_) == h) {
        copy_unscaled(tex, {0, 0, w, h}, std::floor(dst.x * scale_x_), std::floor(dst.y * scale_y_));
        return;
    }
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

void SdlDrawer::draw_rect(const DrawItem& item, Vec2 centre) {
    const Vec2 scale = item.world.scale() * pixels_per_unit_;
    const float w = item.size.x * scale.x;
    const float h = item.size.y * scale.y;
    const SDL_FRect dst{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    SDL_SetRenderDrawColor(renderer_, item.colour.r, item.colour.g, item.colour.b, alpha(item.opacity, item.colour.a));
    SDL_RenderFillRectF(renderer_, &dst);
}

}  // namespace engine
