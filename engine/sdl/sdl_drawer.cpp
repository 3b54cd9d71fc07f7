#include "engine/sdl/sdl_drawer.h"

#include <cmath>
#include <numbers>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/engine.h"

namespace engine {
namespace {

bool finite(const DrawItem& item) {
    return std::isfinite(item.world.a) && std::isfinite(item.world.b) && std::isfinite(item.world.c) &&
           std::isfinite(item.world.d) && std::isfinite(item.world.t.x) && std::isfinite(item.world.t.y) &&
           std::isfinite(item.opacity);
}

Uint8 alpha(float opacity, Uint8 base = 255) { return Uint8(std::lround(std::clamp(opacity, 0.0f, 1.0f) * base)); }

constexpr std::size_t kMaxCachedTexts = 512;
// Turned pictures are kept up to this size on either side, and this many bytes in all.
constexpr int kMaxTurnedSide = 256;
constexpr long long kMaxTurnedBytes = 2LL << 20;

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::filesystem::path assets_dir, float text_scale)
    : renderer_(renderer), assets_dir_(std::move(assets_dir)), text_scale_(text_scale) {
    if (!TTF_WasInit()) TTF_Init();
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "software" &&
                (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

SdlDrawer::~SdlDrawer() {
    for (auto& [name, tex] : textures_) {
        if (tex) SDL_DestroyTexture(tex);
    }
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    forget_turned_pictures();
    for (auto& [size, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
}

SDL_Texture* SdlDrawer::texture(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    SDL_Texture* tex = IMG_LoadTexture(renderer_, (assets_dir_ / "images" / name).c_str());
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    textures_[name] = tex;
    return tex;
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 12, 16, 28, 255);
    SDL_RenderClear(renderer_);
    if (!std::isfinite(world_top_left.x) || !std::isfinite(world_top_left.y) || !std::isfinite(pixels_per_unit)) return;
    for (const DrawItem& item : items) {
        if (!finite(item)) continue;
        const Vec2 at = (item.world.t - world_top_left) * pixels_per_unit;
        switch (item.kind) {
            case DrawItem::Kind::sprite:
                draw_sprite(item, at);
                break;
            case DrawItem::Kind::text:
                draw_text(item, at);
                break;
            case DrawItem::Kind::rect:
                draw_rect(item, at);
                break;
        }
    }
}

void SdlDrawer::draw_sprite(const DrawItem& item, Vec2 centre) {
    const Vec2 scale = item.world.scale() * pixels_per_unit_;
    const float w = item.size.x * scale.x;
    const float h = item.size.y * scale.y;
    if (w <= 0.0f || h <= 0.0f) return;
    // Cheap cull: nothing that lies wholly outside the output.
    const float reach = std::max(w, h);
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > output_size_.x ||
        centre.y - reach > output_size_.y) {
        return;
    }
    const SDL_FRect dst{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    const double degrees = item.world.rotation() * 180.0 / std::numbers::pi;
    SDL_Texture* tex = texture(item.texture);
    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, 255, 0, 255, alpha(item.opacity, 160));
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const int frame_w = tw / std::max(item.frames, 1);
    const SDL_Rect src{frame_w * item.frame, 0, frame_w, th};
    if (software_ && std::fmod(degrees, 360.0) != 0.0 && draw_kept_turn(tex, src, centre, {w, h}, degrees, item.opacity)) {
        return;
    }
    SDL_SetTextureAlphaMod(tex, alpha(item.opacity));
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
}

bool SdlDrawer::draw_kept_turn(SDL_Texture* picture, const SDL_Rect& src, Vec2 centre, Vec2 size, double degrees,
                               float opacity) {
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const int w = int(std::lround(size.x * sx));
    const int h = int(std::lround(size.y * sy));
    if (w <= 0 || h <= 0 || w > kMaxTurnedSide || h > kMaxTurnedSide) return false;
    SDL_Texture* turned = turned_picture(picture, src, w, h, int(std::lround(degrees)) % 360);
    if (!turned) return false;
    int turned_w = 0, turned_h = 0;
    SDL_QueryTexture(turned, nullptr, nullptr, &turned_w, &turned_h);
    // Placed on whole output pixels, a quarter pixel beyond, so that the renderer's rounding
    // down lands on them and the box is copied without scaling.
    const float left = std::round(centre.x * sx - float(turned_w) / 2.0f);
    const float top = std::round(centre.y * sy - float(turned_h) / 2.0f);
    const SDL_FRect box{(left + 0.25f) / sx, (top + 0.25f) / sy, (float(turned_w) + 0.25f) / sx,
                        (float(turned_h) + 0.25f) / sy};
    SDL_SetTextureAlphaMod(turned, alpha(opacity));
    SDL_RenderCopyF(renderer_, turned, nullptr, &box);
    return true;
}

SDL_Texture* SdlDrawer::turned_picture(SDL_Texture* picture, const SDL_Rect& src, int w, int h, int degrees) {
    const auto key = std::make_tuple(picture, src.x, w, h, degrees);
    if (auto it = turned_.find(key); it != turned_.end()) return it->second;
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    // Even sides keep the picture's centre on the box's centre.
    const int box_w = 2 * int(std::ceil((w * c + h * s) / 2.0)) + 2;
    const int box_h = 2 * int(std::ceil((w * s + h * c) / 2.0)) + 2;
    const long long bytes = 4LL * box_w * box_h;
    if (turned_bytes_ + bytes > kMaxTurnedBytes) forget_turned_pictures();
    SDL_Texture* turned =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box_w, box_h);
    if (!turned) return nullptr;
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, turned) != 0) {
        SDL_DestroyTexture(turned);
        return nullptr;
    }
    // Copied as it is, transparency included; the blending happens when the box is drawn.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(picture, 255);
    const SDL_Rect dst{(box_w - w) / 2, (box_h - h) / 2, w, h};
    SDL_RenderCopyEx(renderer_, picture, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
    turned_[key] = turned;
    turned_bytes_ += bytes;
    return turned;
}

void SdlDrawer::forget_turned_pictures() {
    for (auto& [key, turned] : turned_) SDL_DestroyTexture(turned);
    turned_.clear();
    turned_bytes_ = 0;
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
