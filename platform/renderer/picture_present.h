// The window's picture brought up to date from a frame: only the rectangles
// the frame changed are drawn again into the 640 by 480 picture, and, where
// the picture is shown at a whole multiple of its size, only they are scaled
// into the window. Both give the very pixels a whole redraw gives.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/renderer/frame_damage.h"
#include "platform/renderer/sdl_renderer.h"
#include "platform/window_fit.h"

// The rows a text of font can draw in, from its y.
TextRows TextRowsOf(const TextFont* font);

// Draws the items of list that can touch area, clipped to it, over the list's
// clear colour, into the renderer's current target (the picture): there the
// same pixels as RendererDrawList draws.
void RendererDrawListIn(GraphicsDevice* device, AtlasTexture* atlas, TextFont* font, const DrawList& list,
                        const PictureRect& area, TextRows text);

// Scales the damaged rectangles of the picture texture into the renderer's
// output, where the picture stands at fit. At a whole multiple only those
// rectangles are copied; otherwise the whole picture is. Gives the output
// rectangles that changed.
std::vector<SDL_Rect> ScalePictureParts(SDL_Renderer* renderer, SDL_Texture* picture, const PictureFit& fit,
                                        const std::vector<PictureRect>& damage);
