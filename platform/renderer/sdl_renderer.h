// The drawing code both platforms share: an SDL renderer (into the window for the
// game, into an offscreen 640 by 480 picture for replays), the atlas textures with
// opaque white made transparent, and the text face found through fontconfig.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/atlas_rect.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "platform/renderer/atlas_bands.h"
#include "platform/renderer/atlas_decode.h"
#include "platform/renderer/draw_list.h"
#include "platform/renderer/font_choice.h"

struct GraphicsDevice {
    GraphicsDevice() = default;
    GraphicsDevice(SDL_Renderer* made, SDL_Surface* offscreen, bool isLost)
        : renderer(made), target(offscreen), lost(isLost) {}

    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;  // the offscreen picture, when drawing offscreen
    // The 640 by 480 picture the window's frame is drawn into before it is
    // scaled into the window; null until first needed and after a reset.
    SDL_Texture* picture = nullptr;
    bool lost = false;  // the renderer reported lost textures; the reset sequence is due
    // The window's frames: the one being recorded, and what is on screen.
    DrawList frame;
    PresentGate presents;
};

// Rows top to top + rows of the atlas, columns 0 to width, in textures of
// tileWidth columns each (the last one narrower).
struct AtlasBandTexture {
    std::vector<SDL_Texture*> tiles;  // left to right; null until first drawn
    int top = 0;
    int rows = 0;
    int width = 0;  // 0: nothing visible in the band, never a texture
    int tileWidth = 0;
    // Its packed pixels turned out broken (reported then): its rows come from
    // the picture instead.
    bool damaged = false;
    // Neither the bands file nor the picture gave the band's pixels, or the
    // renderer could not make a texture of them (reported then): it draws
    // nothing until a reset.
    bool unusable = false;
};

// The columns of a tile of a band from the bands file.
constexpr int AtlasTileColumns = 256;

// The atlas as the sprites see it, width by height pixels, held in bands from
// the top down. From the bands file beside the PNG, a band per band of the
// file, only its used area (what lies right of it is transparent and never
// drawn), in tiles of AtlasTileColumns each made into a texture the first time
// a sprite needs it; from the PNG alone, one band and one tile of the whole
// picture, made at once.
struct AtlasTexture {
    std::vector<AtlasBandTexture> bands;
    int width = 0;
    int height = 0;
    // The file the texture was made from: no copy of its pixels is kept, so a
    // renderer reset without the bands file reads it again.
    std::string path;
    // The checked bands file the tiles are made from (still packed); no bands
    // when the atlas came from the PNG alone.
    AtlasBands packed;
    // The band last unpacked (its width by rows words), which the tiles are
    // cut from; -1 for none.
    int unpackedBand = -1;
    std::vector<uint32_t> unpacked;
};

struct TextFont {
    TTF_Font* face = nullptr;
    std::string path;    // the font file fontconfig chose
    std::string family;  // its family name, for reports
    int lineOffset = 0;  // pixels from the text's point to the top of the rendered line
    // Rendered texts, by their UTF-8 bytes: the menus draw the same few lines
    // every frame.
    std::unordered_map<std::string, SDL_Texture*> cache;
};

inline constexpr const char* AtlasName = "bitmap.png";  // in assetFolder
constexpr int FontHeight = 16;
constexpr size_t MaxImageBytes = 64u << 20;  // the atlas PNG is far smaller

// A PNG picture read through the game's file reader and decoded from memory,
// so a pipe or device in its place never blocks the game. Null when the file
// is missing, no regular file, over maxBytes or no picture.
SDL_Surface* LoadImageFile(const std::string& path, size_t maxBytes);

// Loads the atlas picture at path for the renderer; every opaque pure white
// pixel becomes fully transparent. The bands file beside it, when it was made
// from this very picture, is kept to give each tile's pixels without a decode
// when the tile is first drawn; otherwise the picture is decoded into one
// texture now. Null on failure, error saying why.
PlatformHandle<AtlasTexture> LoadAtlasTexture(SDL_Renderer* renderer, const std::string& path, std::string& error);

// Makes the atlas texture again (after the renderer lost its textures): from
// the bands file, the tiles made so far are forgotten and made again when next
// drawn; from the picture alone, it is read again. False when the file cannot
// be read or the renderer cannot make it yet.
bool RecreateAtlasTexture(SDL_Renderer* renderer, AtlasTexture* atlas);

// How many tiles of the atlas have a texture now, and the bytes of their pixels.
struct AtlasResidency {
    int tiles = 0;
    size_t bytes = 0;
};
AtlasResidency AtlasResident(const AtlasTexture& atlas);

// The face chosen (FindGameFont), opened at the game's text height. Null when
// there is none or it cannot be opened. May run off the main thread while no
// other thread uses SDL_ttf; the font's texts are rendered on the main thread.
PlatformHandle<TextFont> OpenGameFont(const FontChoice& choice);

// Forgets every rendered text (after the renderer lost its textures).
void ClearTextCache(TextFont* font);

// The last steps of InitGraphics on either platform, once graphics.device holds
// the renderer: the atlas bitmap.png of assetFolder and the font (whose absence
// also writes the trace line), the font from openFont, which may hand over one
// opened elsewhere (OpenGameFont(FindGameFont()) when empty). False when
// either is missing, with the atlas's path or the cause in failure.
bool LoadDrawingResources(Graphics& graphics, const std::string& assetFolder, StartupFailureReport& failure,
                          const std::function<PlatformHandle<TextFont>()>& openFont = {});

// The graphics part of Cleanup on either platform: the font, the atlas, the
// renderer and its offscreen picture, each only if it exists, each left null.
void ReleaseDrawingResources(Graphics& graphics);

// The drawing operations of the frame on an SDL renderer.
void RendererClear(GraphicsDevice* device, uint32_t argb);
void RendererDrawSprite(GraphicsDevice* device, AtlasTexture* atlas, const AtlasRect& rect, float x, float y,
                        uint8_t alpha);
void RendererDrawText(GraphicsDevice* device, TextFont* font, const char* text, int x, int y);

// Draws a whole recorded frame: the clear, then every sprite and text in order.
void RendererDrawList(GraphicsDevice* device, AtlasTexture* atlas, TextFont* font, const DrawList& list);

// One recorded item of list, a sprite or a text (whose bytes go through text,
// kept between calls so its memory is reused).
void RendererDrawItem(GraphicsDevice* device, AtlasTexture* atlas, TextFont* font, const DrawList& list,
                      const DrawItem& item, std::string& text);

// Which characters of text the font has no glyph for (empty when it has them all).
std::string MissingGlyphs(TextFont* font, const char* text);
