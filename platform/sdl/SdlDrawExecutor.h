#pragma once
// Draws a recorded frame with an SDL_Renderer (window or software surface): triangles
// in as few SDL_RenderGeometry calls as the state allows, text through a glyph atlas.
// Internal to the SDL backends.
// Errors: none thrown; an image or glyph page that cannot be made is logged and not drawn.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/render/DrawList.h"

namespace mg {

class FontLibrary;

class SdlDrawExecutor {
 public:
  /// Draws with `renderer` and measures with `fonts`, both of which must outlive it; the
  /// textures it made are freed with it.
  SdlDrawExecutor(SDL_Renderer* renderer, FontLibrary& fonts);
  ~SdlDrawExecutor();
  SdlDrawExecutor(const SdlDrawExecutor&) = delete;
  SdlDrawExecutor& operator=(const SdlDrawExecutor&) = delete;

  /// Clears the target and draws the sorted frame; the number of draw calls made.
  int Draw(const DrawList& list);
  bool LoadImage(ImageId image, const std::string& path, glm::ivec2& size);
  int AtlasPages() const { return int(pages_.size()); }

 private:
  struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (a blank or missing glyph)
    SDL_Rect source{0, 0, 0, 0};
    int offsetX = 0;
  };
  const AtlasGlyph& Glyph(uint64_t key);
  bool Place(int w, int h, int& page, SDL_Rect& at);
  void ResetAtlas();
  void Bind(SDL_Texture* texture, BlendMode blend, int clip, const DrawList& list);
  void Flush();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<ImageId, SDL_Texture*> images_;
  std::vector<SDL_Texture*> pages_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Alpha;
  int clip_ = -2;  // nothing bound yet
  int calls_ = 0;
};

}  // namespace mg
