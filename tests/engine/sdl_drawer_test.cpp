#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <numbers>
#include <vector>

#include "composition/blindspot_game.h"
#include "engine/sdl/sdl_drawer.h"
#include "engine/sdl/sdl_offscreen.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace {

constexpr SDL_Colour kBackground{12, 16, 28, 255};

std::vector<Uint8> read_rgba(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Uint8> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// Another picture drawn in the same frame, `offset` from the middle.
struct Also {
    const char* picture;
    engine::Vec2 size;
    engine::Vec2 offset;
    double degrees;
    float opacity;
};

// One picture drawn in the middle of a square output.
struct Draw {
    const char* picture;
    engine::Vec2 size;
    double degrees;
    float opacity;
    int side;
    int layers = 1;  // drawn this many times over itself
    // Drawn at these angles in frames before, so that what the drawer kept from them is
    // what it draws from.
    std::vector<double> earlier = {};
    std::vector<Also> also = {};
};

void PrintTo(const Draw& d, std::ostream* out) {
    *out << d.picture << " at " << d.size.x << " x " << d.size.y << ", " << d.degrees << " degrees, opacity "
         << d.opacity << ", " << d.layers << " layer(s), " << d.earlier.size() << " frame(s) before";
    for (const Also& also : d.also) *out << ", and " << also.picture << " at " << also.degrees << " degrees";
}

engine::DrawItem sprite(const char* picture, engine::Vec2 size, engine::Vec2 centre, double degrees, float opacity) {
    engine::DrawItem item;
    item.size = size;
    item.texture = picture;
    item.opacity = opacity;
    item.world = engine::Transform::make(centre, float(degrees * std::numbers::pi / 180.0), {1.0f, 1.0f});
    return item;
}

// The pictures drawn by SDL's renderer itself, scaled, turned and faded at every draw.
void draw_by_sdl(SDL_Renderer* renderer, const std::vector<engine::DrawItem>& items) {
    for (const engine::DrawItem& item : items) {
        SDL_Texture* texture =
            IMG_LoadTexture(renderer, (blindspot::BlindspotGame::assets_directory() / "images" / item.texture).c_str());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture, Uint8(std::lround(item.opacity * 255.0f)));
        const SDL_FRect box{item.world.t.x - item.size.x / 2.0f, item.world.t.y - item.size.y / 2.0f, item.size.x,
                            item.size.y};
        SDL_RenderCopyExF(renderer, texture, nullptr, &box, item.world.rotation() * 180.0 / std::numbers::pi, nullptr,
                          SDL_FLIP_NONE);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
    }
}

// The two drawings may place a picture a pixel apart: each pixel is matched within a pixel.
// A dark fringe, a filled box, a wrong turn or fade or a shifted picture would be off over
// much of the picture; a fade or a cover a little off shows as a difference everywhere,
// while rounding (a fill blends a level apart from a copy) stays within about a level.
void expect_within_a_pixel(const std::vector<Uint8>& game, const std::vector<Uint8>& sdl, int w, int h, int least_lit) {
    ASSERT_EQ(game.size(), sdl.size());
    int far_off = 0, lit = 0;
    long long off_in_all = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const std::size_t at = std::size_t(y * w + x) * 4;
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::size_t near = std::size_t((y + dy) * w + x + dx) * 4;
                    int off = 0;
                    for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(int(game[at + c]) - int(sdl[near + c])));
                    nearest = std::min(nearest, off);
                }
            }
            far_off += nearest > 24;
            off_in_all += nearest;
            lit += sdl[at] != kBackground.r || sdl[at + 1] != kBackground.g || sdl[at + 2] != kBackground.b;
        }
    }
    EXPECT_GT(lit, least_lit);
    EXPECT_LT(far_off, lit / 100);
    EXPECT_LT(double(off_in_all) / lit, 2.0);
}

// What a frame of `d` draws, its picture turned by `degrees`.
engine::DrawList frame_of(const Draw& d, double degrees) {
    const engine::Vec2 middle{float(d.side) / 2.0f, float(d.side) / 2.0f};
    engine::DrawList items(std::size_t(d.layers), sprite(d.picture, d.size, middle, degrees, d.opacity));
    for (const Also& also : d.also) {
        items.push_back(sprite(also.picture, also.size, middle + also.offset, also.degrees, also.opacity));
    }
    return items;
}

// The pictures drawn by the game's drawer, from the copies it keeps.
std::vector<Uint8> drawn_by_the_game(const Draw& d) {
    engine::SdlOffscreen screen(blindspot::BlindspotGame::assets_directory(), d.side, d.side);
    for (double degrees : d.earlier) screen.render_region(frame_of(d, degrees), {0.0f, 0.0f}, 1.0f);
    screen.render_region(frame_of(d, d.degrees), {0.0f, 0.0f}, 1.0f);
    TempDir dir;
    std::string error;
    EXPECT_TRUE(screen.save_png(dir / "shot.png", error)) << error;
    SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
    std::vector<Uint8> pixels = read_rgba(shot);
    SDL_FreeSurface(shot);
    return pixels;
}

// The same pictures scaled, turned and faded by SDL's software renderer itself, at every draw.
std::vector<Uint8> drawn_by_sdl(const Draw& d) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, d.side, d.side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer);
    draw_by_sdl(renderer, frame_of(d, d.degrees));
    std::vector<Uint8> pixels = read_rgba(surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

class SdlDrawerKeptCopies : public ::testing::TestWithParam<Draw> {};

TEST_P(SdlDrawerKeptCopies, LookAsSdlScalingTurningAndFadingAtEveryDraw) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Draw& d = GetParam();
    const std::vector<Uint8> game = drawn_by_the_game(d);
    const std::vector<Uint8> sdl = drawn_by_sdl(d);
    expect_within_a_pixel(game, sdl, d.side, d.side, int(std::min(d.size.x * d.size.y, float(d.side * d.side))) / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SdlDrawerKeptCopies,
    ::testing::Values(
        // The agent, kept turned by whole degree, and faded as its dash trail is.
        Draw{"PlayerMain.png", {80, 80}, 30, 1.0f, 200}, Draw{"PlayerMain.png", {80, 80}, 137, 1.0f, 200},
        Draw{"PlayerMain.png", {80, 80}, -75, 1.0f, 200}, Draw{"PlayerMain.png", {80, 80}, 200, 0.5f, 200},
        Draw{"PlayerShadow.png", {80, 80}, 63, 0.37f, 200},
        // Turning lights, turned by the drawer itself where their beams show.
        Draw{"Redlight6.png", {600, 600}, 17.3, 1.0f, 900}, Draw{"Redlight7.png", {600, 600}, -141.6, 1.0f, 900},
        Draw{"Redlight6.png", {600, 600}, 250.05, 0.6f, 900},
        // Two lights turned alike are turned once; a light turned before at another angle,
        // at the same one, or from a whole turn.
        Draw{"Redlight6.png", {600, 600}, 33.0, 0.5f, 900, 2}, Draw{"Redlight7.png", {600, 600}, 12.5, 1.0f, 900, 1, {40.0}},
        Draw{"Redlight7.png", {600, 600}, 12.5, 1.0f, 900, 1, {12.5}},
        Draw{"Redlight6.png", {600, 600}, 0.0, 1.0f, 900, 1, {0.0, 7.0}},
        Draw{"Redlight6.png", {600, 600}, 17.3, 1.0f, 900, 1, {0.0}},
        // At right angles and halfway between, where SDL copies or turns by other ways.
        Draw{"Redlight6.png", {600, 600}, 90.0, 1.0f, 900}, Draw{"Redlight7.png", {600, 600}, 180.0, 1.0f, 900},
        // At angles whose transform's scale comes out a hair under 1: drawn at full size.
        Draw{"Redlight6.png", {600, 600}, -45.0, 0.8f, 900}, Draw{"Redlight7.png", {600, 600}, 21.0, 1.0f, 900},
        // Two lights in one frame, over one another: two pictures, and one picture at two
        // angles, one of them half out of the output.
        Draw{"Redlight6.png", {600, 600}, 21.0, 1.0f, 900, 1, {},
             {{"Redlight7.png", {600, 600}, {140, 90}, -63.0, 0.8f}}},
        Draw{"Redlight6.png", {600, 600}, 8.0, 1.0f, 900, 1, {},
             {{"Redlight6.png", {600, 600}, {-290, 380}, 77.0, 1.0f}}},
        // Kept at their drawn size unturned: a wall, an opaque background; a picture of one
        // colour is drawn as a fill.
        Draw{"Wall.png", {120, 120}, 0, 1.0f, 200}, Draw{"CaughtMark.png", {179.2f, 179.2f}, 0, 1.0f, 300},
        Draw{"MenuBackground.png", {300, 135}, 0, 1.0f, 400},
        Draw{"MenuBackground.png", {300, 135}, 0, 0.4f, 400}, Draw{"PanelWide.png", {300, 135}, 0, 0.6f, 400},
        // Three layers of it over the title, as the privacy notice's backdrop: one fill.
        Draw{"PanelWide.png", {300, 135}, 0, 1.0f, 400, 3},
        // The level map, too large for a kept copy, reaching far past the output: only
        // its part in the output is scaled.
        Draw{"LevelMap.png", {4800, 2700}, 0, 1.0f, 900}),
    [](const ::testing::TestParamInfo<Draw>& param) {
        std::string name = std::string(param.param.picture).substr(0, std::string(param.param.picture).find('.')) + "_" +
                           std::to_string(param.index);
        return name;
    });

// The drawer on an output of its own, for what it holds between frames.
class SdlDrawerPicturesAhead : public ::testing::Test {
protected:
    SdlDrawerPicturesAhead() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    }
    ~SdlDrawerPicturesAhead() override {
        for (Output& output : outputs_) {
            output.drawer.reset();
            SDL_DestroyRenderer(output.renderer);
            SDL_FreeSurface(output.surface);
        }
    }
    struct Output {
        SDL_Surface* surface;
        SDL_Renderer* renderer;
        std::unique_ptr<engine::SdlDrawer> drawer;
    };
    engine::SdlDrawer& new_drawer() {
        Output& output = outputs_.emplace_back();
        output.surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 500, 32, SDL_PIXELFORMAT_RGBA32);
        output.renderer = SDL_CreateSoftwareRenderer(output.surface);
        output.drawer = std::make_unique<engine::SdlDrawer>(output.renderer, blindspot::BlindspotGame::assets_directory());
        output.drawer->set_output_surface(output.surface);
        return *output.drawer;
    }
    // One frame of `items` over the output; its pixels.
    std::vector<Uint8> frame(engine::SdlDrawer& drawer, const engine::DrawList& items = {}) {
        drawer.draw_region(items, {0.0f, 0.0f}, 1.0f, {1000.0f, 500.0f});
        for (Output& output : outputs_) {
            if (output.drawer.get() != &drawer) continue;
            SDL_RenderFlush(output.renderer);
            return read_rgba(output.surface);
        }
        return {};
    }
    static engine::DrawList one(const char* picture, engine::Vec2 size, int frames = 1, int at_frame = 0) {
        engine::DrawItem item;
        item.texture = picture;
        item.size = size;
        item.frames = frames;
        item.frame = at_frame;
        item.world = engine::Transform::make({500.0f, 250.0f}, 0.0f, {1.0f, 1.0f});
        return {item};
    }

private:
    std::vector<Output> outputs_;
};

TEST_F(SdlDrawerPicturesAhead, APictureReadAheadIsThePictureReadAtItsDraw) {
    const struct {
        engine::DrawList shown;
        bool shown_before;  // else wanted by the room
    } cases[] = {
        {one("Panel.png", {900.0f, 460.0f}), true},
        {one("ButtonBase.png", {300.0f, 90.0f}, 2, 1), true},
        // The info point's ring, all its frames in one picture of 2.5 MB.
        {one("ProgressRing.png", {240.0f, 240.0f}, 20, 7), true},
        // A page of the hint strip, wanted for the level being built.
        {one("HintPages.png", {900.0f, 400.0f}, 12, 3), false},
    };
    for (const auto& c : cases) {
        const std::string& name = c.shown.front().texture;
        engine::SdlDrawer& ahead = new_drawer();
        if (c.shown_before) {
            frame(ahead, c.shown);
            ahead.use_pictures({"Wall.png"}, {});
            frame(ahead);
            ASSERT_FALSE(ahead.holds(name)) << name << " goes with the room left behind";
            ahead.use_pictures({"Wall.png", name}, {});
        } else {
            ahead.use_pictures({name}, {name});
        }
        EXPECT_TRUE(ahead.holds(name)) << name << " is read behind the doors";
        frame(ahead);
        EXPECT_TRUE(ahead.holds(name)) << name << " is held for the frame that shows it";
        EXPECT_EQ(frame(ahead, c.shown), frame(new_drawer(), c.shown)) << name;
    }
}

// A light that waits before it turns, in view or not: on its room's first frame its turner
// is made, its picture going to it alone, and it turns as one turned from the start. A
// smaller square picture drawn as large (a mark in a large window) is kept as it is drawn.
TEST_F(SdlDrawerPicturesAhead, ALightThatWaitsToTurnIsReadyToTurnFromItsRoomsFirstFrame) {
    const struct {
        const char* picture;
        engine::Vec2 at;
        bool turner_made;
    } cases[] = {
        {"Redlight6.png", {500.0f, 250.0f}, true},
        {"Redlight6.png", {2500.0f, 250.0f}, true},
        {"PlayerInfoPlace1.png", {500.0f, 250.0f}, false},
    };
    for (const auto& c : cases) {
        engine::SdlDrawer& drawer = new_drawer();
        drawer.use_pictures({c.picture}, {});
        frame(drawer, {sprite(c.picture, {600.0f, 600.0f}, c.at, 0.0, 1.0f)});
        const bool in_view = c.at.x < 1000.0f;
        EXPECT_EQ(drawer.holds(c.picture), in_view && !c.turner_made) << c.picture << " at " << c.at.x;
        const engine::DrawList turned = {sprite(c.picture, {600.0f, 600.0f}, {500.0f, 250.0f}, 31.0, 0.8f)};
        EXPECT_EQ(frame(drawer, turned), frame(new_drawer(), turned)) << c.picture << " at " << c.at.x;
    }
}

TEST_F(SdlDrawerPicturesAhead, WhatTheRoomsInUseDoNotHoldIsLetGo) {
    engine::SdlDrawer& drawer = new_drawer();
    drawer.use_pictures({"MenuBackground.png", "Panel.png", "StoryHint.png", "HintPages.png", "ProgressRing.png"}, {});
    engine::DrawList shown = one("MenuBackground.png", {1200.0f, 540.0f});
    shown.push_back(one("Panel.png", {900.0f, 460.0f}).front());
    shown.push_back(one("ProgressRing.png", {240.0f, 240.0f}, 20, 3).front());
    shown.push_back(one("StoryHint.png", {900.0f, 460.0f}, 2).front());
    frame(drawer, shown);
    EXPECT_FALSE(drawer.holds("HintPages.png")) << "never shown, it is read when it first shows";

    // A room is built behind the doors: the other room's background goes once that frame
    // is drawn.
    drawer.use_pictures({"HintPages.png", "Panel.png", "StoryHint.png", "ProgressRing.png"}, {});
    EXPECT_TRUE(drawer.holds("MenuBackground.png")) << "until the frame is drawn";
    frame(drawer);
    EXPECT_FALSE(drawer.holds("MenuBackground.png"));
    EXPECT_FALSE(drawer.holds("HintPages.png"));

    // Five seconds idle: a panel and the ring that the room names stay, a larger picture
    // goes.
    for (int i = 0; i < 299; ++i) frame(drawer);
    EXPECT_TRUE(drawer.holds("StoryHint.png")) << "shown within the last five seconds";
    for (int i = 0; i < 301; ++i) frame(drawer);
    EXPECT_FALSE(drawer.holds("StoryHint.png"));
    EXPECT_TRUE(drawer.holds("Panel.png"));
    EXPECT_TRUE(drawer.holds("ProgressRing.png"));

    // The next room names none of them: they go with its loading frame, but for the pages
    // it wants, which stay however long they wait.
    drawer.use_pictures({"Wall.png"}, {"HintPages.png"});
    frame(drawer);
    EXPECT_FALSE(drawer.holds("Panel.png"));
    EXPECT_FALSE(drawer.holds("ProgressRing.png"));
    EXPECT_TRUE(drawer.holds("HintPages.png"));
    for (int i = 0; i < 600; ++i) frame(drawer);
    EXPECT_TRUE(drawer.holds("HintPages.png"));

    // Back in the first room: the panel that came back is read behind the doors, the
    // larger picture when it shows; the pages no room wants go.
    drawer.use_pictures({"Panel.png", "StoryHint.png"}, {});
    EXPECT_TRUE(drawer.holds("Panel.png"));
    EXPECT_FALSE(drawer.holds("StoryHint.png"));
    frame(drawer);
    EXPECT_FALSE(drawer.holds("HintPages.png"));
}

// A window letterboxed as the game's own is: software drawing, the 1200 x 540 view scaled
// up to a wider window, 1280 x 576 with bars of 72 rows above and below.
class LetterboxedWindow {
public:
    static constexpr int kW = 1280, kH = 720;
    LetterboxedWindow() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("letterboxed", 0, 0, kW, kH, 0);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) SDL_RenderSetLogicalSize(renderer_, 1200, 540);
    }
    ~LetterboxedWindow() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    LetterboxedWindow(const LetterboxedWindow&) = delete;
    LetterboxedWindow& operator=(const LetterboxedWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    std::vector<Uint8> pixels() const {
        SDL_RenderFlush(renderer_);
        return read_rgba(SDL_GetWindowSurface(window_));
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Turning lights are blended straight onto the window's pixels: they land where SDL draws
// them, scaled as it scales them, and never in the bars beside the view.
TEST(SdlDrawerInAWindow, TurningLightsLandInTheLetterboxedViewAsSdlDrawsThem) {
    constexpr int kWindowW = LetterboxedWindow::kW, kWindowH = LetterboxedWindow::kH;
    const LetterboxedWindow window;
    SDL_Renderer* renderer = window.renderer();
    ASSERT_NE(renderer, nullptr);
    // One reaching up into the bar above the view, one out past its right edge.
    const std::vector<engine::DrawItem> lights = {sprite("Redlight6.png", {600, 600}, {380, 160}, 23.5, 1.0f),
                                                  sprite("Redlight7.png", {600, 600}, {1010, 380}, -112.0, 0.7f)};
    std::vector<Uint8> game;
    {
        engine::SdlDrawer drawer(renderer, blindspot::BlindspotGame::assets_directory());
        drawer.draw_region(engine::DrawList(lights.begin(), lights.end()), {0.0f, 0.0f}, 1.0f, {1200.0f, 540.0f});
        game = window.pixels();
    }
    // SDL's own turning under a render scale scales the viewport's offset too, and lands
    // the picture rows below the view's own: it turns them here at the window's pixel size.
    float scale_x = 1.0f, scale_y = 1.0f;
    SDL_RenderGetScale(renderer, &scale_x, &scale_y);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    std::vector<engine::DrawItem> in_pixels;
    for (const engine::DrawItem& light : lights) {
        in_pixels.push_back(sprite(light.texture.c_str(), {light.size.x * scale_x, light.size.y * scale_y},
                                   {light.world.t.x * scale_x, light.world.t.y * scale_y},
                                   light.world.rotation() * 180.0 / std::numbers::pi, light.opacity));
    }
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer);
    draw_by_sdl(renderer, in_pixels);
    const std::vector<Uint8> sdl = window.pixels();
    expect_within_a_pixel(game, sdl, kWindowW, kWindowH, 600 * 600 / 10);
    int in_bars = 0;
    for (int y = 0; y < kWindowH; ++y) {
        if (y >= 72 && y < kWindowH - 72) continue;
        for (int x = 0; x < kWindowW; ++x) {
            const std::size_t at = std::size_t(y * kWindowW + x) * 4;
            in_bars += game[at] != kBackground.r || game[at + 1] != kBackground.g || game[at + 2] != kBackground.b;
        }
    }
    EXPECT_EQ(in_bars, 0);
}

// Backdrops of one colour are blended straight onto the window's pixels too: pixel for
// pixel what SDL's own fill of the same cover gives (drawn with a clip the size of the
// view, which makes the drawer leave the fill to SDL), over a picture, at
// a fractional place, in layers, past the view's edges and a pixel thin.
TEST(SdlDrawerInAWindow, BackdropsOfOneColourBlendAsSdlFillsThem) {
    const LetterboxedWindow window;
    SDL_Renderer* renderer = window.renderer();
    ASSERT_NE(renderer, nullptr);
    engine::DrawList items = {sprite("MenuBackground.png", {1200, 540}, {600, 270}, 0.0, 1.0f),
                              sprite("PanelWide.png", {1200, 540}, {600, 270}, 0.0, 0.6f),
                              sprite("PanelWide.png", {1200, 540}, {600, 270}, 0.0, 0.6f),
                              sprite("PanelWide.png", {310, 143}, {250.3f, 177.7f}, 0.0, 0.9f),
                              sprite("PanelWide.png", {500, 300}, {1100.6f, 20.2f}, 0.0, 0.45f),
                              sprite("PanelWide.png", {0.6f, 400}, {700.5f, 300}, 0.0, 1.0f)};
    const auto drawn = [&](bool clipped) {
        engine::SdlDrawer drawer(renderer, blindspot::BlindspotGame::assets_directory());
        const SDL_Rect view{0, 0, 1200, 540};
        SDL_RenderSetClipRect(renderer, clipped ? &view : nullptr);
        drawer.draw_region(items, {0.0f, 0.0f}, 1.0f, {1200.0f, 540.0f});
        std::vector<Uint8> pixels = window.pixels();
        SDL_RenderSetClipRect(renderer, nullptr);
        return pixels;
    };
    const std::vector<Uint8> game = drawn(false), sdl = drawn(true);
    ASSERT_EQ(game.size(), sdl.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < game.size(); ++i) differ += (i % 4 != 3) && game[i] != sdl[i];
    EXPECT_EQ(differ, 0u);
}

}  // namespace
