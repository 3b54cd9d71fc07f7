/*
 * Puts one frame through the drawer, and reads the renderer's pixels back into a PNG file.
 */
#include "engine/sdl/renderer_output.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/sdl/sdl_drawer.h"

namespace engine {

void draw_view(const Engine& engine, const DrawList& overlay, SdlDrawer& drawer) {
    DrawList items = engine.draw_list();
    items.insert(items.end(), overlay.begin(), overlay.end());
    // The draw below may let go of large pictures that these lists leave out, so they are set
    // first.
    drawer.use_pictures(engine.pictures_in_use(), engine.pictures_wanted());
    drawer.draw(items, engine.view_centre());
}

bool save_renderer_png(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
    // SDL_image reports through SDL's own error string, so this covers a failed read and a failed
    // save alike.
    if (!saved) error = SDL_GetError();
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace engine
