// The SDL functions the backends call, each defined here with its library's own name and
// signature and forwarded to the library, which is opened the first time one of its functions
// runs (SdlLibraries.h). A function missing from this list fails to link: add it here.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "platform/sdl/SdlLibraries.h"

extern "C" {

// While SDL itself cannot be loaded its error is ours, so a failed start says why.
const char* SDL_GetError(void) {
  // The lookup goes by name through the library handle because this function bears the same name:
  // a plain call to SDL_GetError here would call itself. The static is initialised once, on the
  // first call, and C++ makes that initialisation thread-safe. The result is kept even when it is
  // null, so a failed lookup is not repeated and later calls go on using the fallback. Taking the
  // type from decltype keeps the cast in step with the declaration in SDL's header.
  static auto* const real = reinterpret_cast<decltype(&SDL_GetError)>(mg::SdlCoreLibrary().Find("SDL_GetError"));
  // Callers put this text straight into their own messages: the OffscreenRenderer constructor
  // appends it to the exception it throws, and SdlDrawExecutor logs it when an atlas page cannot
  // be made. With no library function to ask, the load failure is therefore what those messages
  // report.
  return real != nullptr ? real() : mg::SdlLoadFailure();
}

// SDL2 itself.
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_Surface*, SDL_ConvertSurfaceFormat,
                      (SDL_Surface* src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
                      (Uint32 flags, int width, int height, int depth, Uint32 format),
                      (flags, width, height, depth, format), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_Renderer*, SDL_CreateRenderer,
                      (SDL_Window* window, int index, Uint32 flags), (window, index, flags), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_Texture*, SDL_CreateTexture,
                      (SDL_Renderer* renderer, Uint32 format, int access, int w, int h),
                      (renderer, format, access, w, h), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_Window*, SDL_CreateWindow,
                      (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags),
                      nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_DestroyRenderer, (SDL_Renderer* renderer), (renderer), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_DestroyTexture, (SDL_Texture* texture), (texture), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_DestroyWindow, (SDL_Window* window), (window), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_FreeSurface, (SDL_Surface* surface), (surface), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), const char*, SDL_GetCurrentAudioDriver, (void), (), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), const char*, SDL_GetCurrentVideoDriver, (void), (), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_GetRGBA,
                      (Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b, Uint8* a),
                      (pixel, format, r, g, b, a), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_Renderer*, SDL_GetRenderer, (SDL_Window* window), (window), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_GetRendererInfo, (SDL_Renderer* renderer, SDL_RendererInfo* info),
                      (renderer, info), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_GetRendererOutputSize, (SDL_Renderer* renderer, int* w, int* h),
                      (renderer, w, h), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_Surface*, SDL_GetWindowSurface, (SDL_Window* window), (window), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), Uint32, SDL_GetWindowID, (SDL_Window* window), (window), 0)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h),
                      (window, w, h), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_LockSurface, (SDL_Surface* surface), (surface), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_PollEvent, (SDL_Event* event), (event), 0)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_QueryTexture,
                      (SDL_Texture* texture, Uint32* format, int* access, int* w, int* h),
                      (texture, format, access, w, h), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_QuitSubSystem, (Uint32 flags), (flags), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size),
                      nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_RenderClear, (SDL_Renderer* renderer), (renderer), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_RenderFlush, (SDL_Renderer* renderer), (renderer), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_RenderGeometry,
                      (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices,
                       const int* indices, int num_indices),
                      (renderer, texture, vertices, num_vertices, indices, num_indices), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_RenderPresent, (SDL_Renderer* renderer), (renderer), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_RenderSetClipRect, (SDL_Renderer* renderer, const SDL_Rect* rect),
                      (renderer, rect), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_SetSurfaceBlendMode,
                      (SDL_Surface* surface, SDL_BlendMode blendMode), (surface, blendMode), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value),
                      SDL_FALSE)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_SetRenderDrawBlendMode,
                      (SDL_Renderer* renderer, SDL_BlendMode blendMode), (renderer, blendMode), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_SetRenderDrawColor,
                      (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_SetTextureBlendMode,
                      (SDL_Texture* texture, SDL_BlendMode blendMode), (texture, blendMode), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_SetTextureScaleMode,
                      (SDL_Texture* texture, SDL_ScaleMode scaleMode), (texture, scaleMode), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_SetWindowTitle, (SDL_Window* window, const char* title),
                      (window, title), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_UpdateWindowSurface, (SDL_Window* window), (window), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_UpperBlit,
                      (SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
                      (src, srcrect, dst, dstrect), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), void, SDL_UnlockSurface, (SDL_Surface* surface), (surface), )
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), int, SDL_UpdateTexture,
                      (SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch),
                      (texture, rect, pixels, pitch), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlCoreLibrary(), Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)

// SDL_ttf: the font library (FontLibrary).
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), void, TTF_CloseFont, (TTF_Font* font), (font), )
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), int, TTF_FontAscent, (const TTF_Font* font), (font), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), int, TTF_FontLineSkip, (const TTF_Font* font), (font), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), int, TTF_GetFontKerning, (const TTF_Font* font), (font), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), int, TTF_GetFontKerningSizeGlyphs32,
                      (TTF_Font* font, Uint32 previous_ch, Uint32 ch), (font, previous_ch, ch), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), int, TTF_GlyphMetrics32,
                      (TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance),
                      (font, ch, minx, maxx, miny, maxy, advance), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), int, TTF_Init, (void), (), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), TTF_Font*, TTF_OpenFontRW, (SDL_RWops* src, int freesrc, int ptsize),
                      (src, freesrc, ptsize), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), void, TTF_Quit, (void), (), )
MG_FORWARD_TO_LIBRARY(mg::SdlTtfLibrary(), SDL_Surface*, TTF_RenderGlyph32_Blended,
                      (TTF_Font* font, Uint32 ch, SDL_Color fg), (font, ch, fg), nullptr)

// SDL_image: icons and screenshots.
MG_FORWARD_TO_LIBRARY(mg::SdlImageLibrary(), int, IMG_Init, (int flags), (flags), 0)
MG_FORWARD_TO_LIBRARY(mg::SdlImageLibrary(), SDL_Surface*, IMG_Load, (const char* file), (file), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlImageLibrary(), SDL_Texture*, IMG_LoadTexture, (SDL_Renderer* renderer, const char* file),
                      (renderer, file), nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlImageLibrary(), int, IMG_SavePNG, (SDL_Surface* surface, const char* file),
                      (surface, file), -1)

// SDL_mixer: the sound device (SdlAudio).
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), int, Mix_OpenAudio,
                      (int frequency, Uint16 format, int channels, int chunksize),
                      (frequency, format, channels, chunksize), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels),
                      (frequency, format, channels), 0)
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), void, Mix_CloseAudio, (void), (), )
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), int, Mix_AllocateChannels, (int numchans), (numchans), 0)
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), int, Mix_ReserveChannels, (int num), (num), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), Mix_Chunk*, Mix_QuickLoad_RAW, (Uint8* mem, Uint32 len), (mem, len),
                      nullptr)
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), void, Mix_FreeChunk, (Mix_Chunk* chunk), (chunk), )
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),
                      (channel, chunk, loops), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), int, Mix_Playing, (int channel), (channel), 0)
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), int, Mix_Volume, (int channel, int volume), (channel, volume), -1)
MG_FORWARD_TO_LIBRARY(mg::SdlMixerLibrary(), int, Mix_HaltChannel, (int channel), (channel), -1)

}  // extern "C"
