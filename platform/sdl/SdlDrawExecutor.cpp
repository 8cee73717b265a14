/*
 * Turns a DrawList into SDL_RenderGeometry calls, batching triangles that share texture, blend
 * mode and clip. Draw appends vertices and indices to two pending arrays; Bind compares the wanted
 * state with the current one and calls Flush before changing it, so pending triangles are drawn
 * with the state they were queued under. Text takes the same path: Glyph rasterises a glyph on
 * first use, Place finds it a cell in an atlas page, and Draw adds a textured quad for it. When
 * the atlas is full, it is emptied in the middle of a frame, after the pending triangles have been
 * drawn.
 */
#include "platform/sdl/SdlDrawExecutor.h"

#include <cmath>
#include <cstddef>

#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/render/BackgroundQuad.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlImages.h"

namespace mg {

// Draw reinterprets the list's Vertex array as SDL_Vertex and copies it in bulk, so size and field
// offsets must agree; a change to Vertex that breaks this stops the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Small pages, added as glyphs need them: a menu's few sizes fit one page (a megabyte of
// texture, twice that where the driver keeps a copy), a busy board a few more.
constexpr int kPageSize = 512;
// A page takes 512 * 512 * 4 bytes, one megabyte, so the atlas is capped at 16 megabytes of
// texels.
constexpr int kMaxPages = 16;

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlDrawExecutor::SdlDrawExecutor(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlDrawExecutor::~SdlDrawExecutor() {
  for (auto& [id, texture] : images_) SDL_DestroyTexture(texture);
  for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
}

bool SdlDrawExecutor::LoadImage(ImageId image, const std::string& path, glm::ivec2& size) {
  std::string error;
  SdlImages::Init(error);
  SDL_Texture* texture = IMG_LoadTexture(renderer_, path.c_str());
  if (!texture) {
    LogErrorF("image {} could not be loaded: {}", path, IMG_GetError());
    return false;
  }
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  images_[image] = texture;
  return true;
}

// Forgets every cached glyph and keeps at most the first page, wiped to transparent. Pending
// vertices may still point at old cells or at pages destroyed here, so Place draws them before
// calling this.
void SdlDrawExecutor::ResetAtlas() {
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  std::vector<uint32_t> zero(size_t(kPageSize) * kPageSize, 0);
  for (SDL_Texture* page : pages_) SDL_UpdateTexture(page, nullptr, zero.data(), kPageSize * 4);
  while (pages_.size() > 1) {
    SDL_DestroyTexture(pages_.back());
    pages_.pop_back();
  }
}

// Packs glyphs left to right in shelves on the last page, each shelf as high as its tallest glyph.
// False means no cell was found, and Glyph then caches the glyph as blank.
bool SdlDrawExecutor::Place(int w, int h, int& page, SDL_Rect& at) {
  // The extra 1 is the empty column and row kept after each glyph, so the largest glyph that fits
  // is 511 by 511.
  if (w + 1 > kPageSize || h + 1 > kPageSize) return false;
  auto newPage = [&]() {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!texture) {
      LogErrorF("glyph atlas page could not be made: {}", SDL_GetError());
      return false;
    }
    std::vector<uint32_t> zero(size_t(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(texture, nullptr, zero.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    pages_.push_back(texture);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    return true;
  };
  if (pages_.empty() && !newPage()) return false;
  // With shelfX_ at 500, a glyph 20 wide needs 521 columns and opens a new shelf; if the old one
  // started at 0 and was 30 high, the new one starts at row 31.
  if (shelfX_ + w + 1 > kPageSize) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Tested after the shelf change, because moving down may be what runs off the page.
  if (shelfY_ + h + 1 > kPageSize) {
    if (int(pages_.size()) >= kMaxPages) {
      // Many sizes and scripts in one session: start the cache over rather than grow without end.
      Flush();
      // Flush only hands the triangles to SDL, which may queue them; this makes SDL carry them out
      // before the pages they sample are wiped or destroyed.
      SDL_RenderFlush(renderer_);
      ResetAtlas();
    } else if (!newPage()) {
      return false;
    }
  }
  page = int(pages_.size()) - 1;
  at = {shelfX_, shelfY_, w, h};
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// Looks a glyph up by key, rasterising it on a miss. Failures are stored too, with page -1, so a
// blank or unplaceable glyph is not tried again until the atlas is reset. A later call may reset
// the atlas and invalidate the returned reference, so use it before asking for another glyph.
const SdlDrawExecutor::AtlasGlyph& SdlDrawExecutor::Glyph(uint64_t key) {
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  AtlasGlyph glyph;
  int offsetX = 0;
  SDL_Surface* surface = fonts_.RenderGlyph(GlyphKeyFont(key), GlyphKeySize(key), GlyphKeyCodepoint(key), offsetX);
  if (surface && surface->w > 0 && surface->h > 0) {
    int page = 0;
    SDL_Rect at;
    if (Place(surface->w, surface->h, page, at)) {
      SDL_UpdateTexture(pages_[page], &at, surface->pixels, surface->pitch);
      glyph.page = page;
      glyph.source = at;
      glyph.offsetX = offsetX;
    }
  }
  if (surface) SDL_FreeSurface(surface);
  return glyphs_.emplace(key, glyph).first->second;
}

void SdlDrawExecutor::Flush() {
  if (!indices_.empty()) {
    // Flipping the lowest bit moves blue by one step without wrapping: 254 becomes 255 and 255
    // becomes 254.
    if (blend_ == BlendMode::Additive && !texture_) {
      // SDL draws a one-colour axis-aligned quad as a rectangle fill, and that path loses
      // additive blending in the software renderer; a colour step of 1/255 on every other
      // vertex keeps such quads on the triangle path.
      for (size_t i = 1; i < vertices_.size(); i += 2) vertices_[i].color.b ^= 1;
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++calls_;
  }
  vertices_.clear();
  indices_.clear();
}

void SdlDrawExecutor::Bind(SDL_Texture* texture, BlendMode blend, int clip, const DrawList& list) {
  if (texture == texture_ && blend == blend_ && clip == clip_) return;
  // Must come before any state changes below: the pending triangles belong to the old texture,
  // blend mode and clip.
  Flush();
  if (clip != clip_) {
    if (clip < 0) {
      SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
      const Rect& r = list.clips[clip];
      // Rounds outward so that partly covered pixels stay inside the clip: edges 10.4 and 15.6
      // become 10 and 16, a width of 6.
      int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
      int x1 = int(std::ceil(r.xMax())), y1 = int(std::ceil(r.yMax()));
      SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderSetClipRect(renderer_, &rect);
    }
  }
  // SDL_RenderGeometry takes its blend mode from the texture when there is one, and from the
  // renderer's draw blend mode otherwise.
  if (texture)
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
  else
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
  texture_ = texture;
  blend_ = blend;
  clip_ = clip;
}

int SdlDrawExecutor::Draw(const DrawList& list) {
  calls_ = 0;
  // No command uses -2 (negative means unclipped), so the first Bind of the frame never returns
  // early and sets blend mode and clip afresh.
  clip_ = -2;
  texture_ = nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  // A full-screen background of one colour is the clear itself, not a second fill.
  const BackgroundQuad background = FindBackgroundQuad(list, size);
  Color32 clear = background.indices ? background.color : list.clearColor.ToColor32();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);

  for (const DrawCommand& cmd : list.commands) {
    if (cmd.kind == DrawKind::Geometry) {
      SDL_Texture* texture = nullptr;
      if (cmd.image) {
        auto it = images_.find(cmd.image);
        // Geometry whose image was never loaded is left out, rather than drawn untextured.
        if (it == images_.end()) continue;
        texture = it->second;
      }
      Bind(texture, cmd.blend, cmd.clip, list);
      // Read only after Bind, which may flush and empty the arrays. List indices count from the
      // command's own first vertex, so with 8 vertices pending, index 2 becomes 10.
      int base = int(vertices_.size());
      const auto* first = reinterpret_cast<const SDL_Vertex*>(list.vertices.data() + cmd.firstVertex);
      vertices_.insert(vertices_.end(), first, first + cmd.vertexCount);
      // The clear has already painted the background, so its indices at the head of the first
      // command are skipped. Its vertices are still copied, which keeps the remaining indices
      // valid.
      const uint32_t skip = &cmd == &list.commands.front() ? background.indices : 0;
      for (uint32_t i = skip; i < cmd.indexCount; ++i) indices_.push_back(base + list.indices[cmd.firstIndex + i]);
      continue;
    }
    const TextRecord& text = list.texts[cmd.text];
    const SDL_Color fill{text.color.r, text.color.g, text.color.b, text.color.a};
    const SDL_Color outline{text.outlineColor.r, text.outlineColor.g, text.outlineColor.b, text.outlineColor.a};
    bool plain = text.transform.IsIdentity();
    for (uint32_t i = 0; i < text.glyphCount; ++i) {
      // Outline glyphs come first in the run, so the fill is drawn over them.
      const SDL_Color color = i < text.outlineGlyphs ? outline : fill;
      const GlyphInstance& instance = list.glyphs[text.firstGlyph + i];
      // Has to precede Bind and the reading of base: a miss can flush the batch and replace the
      // pages.
      const AtlasGlyph& glyph = Glyph(instance.key);
      if (glyph.page < 0) continue;
      Bind(pages_[glyph.page], cmd.blend, cmd.clip, list);
      const SDL_Rect& s = glyph.source;
      float x0 = instance.pen.x + float(glyph.offsetX), y0 = instance.pen.y;
      glm::vec2 corners[4] = {{x0, y0}, {x0 + s.w, y0}, {x0 + s.w, y0 + s.h}, {x0, y0 + s.h}};
      constexpr float inv = 1.0f / kPageSize;
      // Turns texels into 0..1 coordinates: a cell starting at column 256 of 512 gives u0 = 0.5.
      float u0 = s.x * inv, v0 = s.y * inv, u1 = (s.x + s.w) * inv, v1 = (s.y + s.h) * inv;
      glm::vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      int base = int(vertices_.size());
      for (int k = 0; k < 4; ++k) {
        // The transform is applied to the corners, not the pen, so rotated or scaled text reuses
        // the same atlas cell.
        glm::vec2 p = plain ? corners[k] : text.transform.Apply(corners[k]);
        vertices_.push_back({{p.x, p.y}, color, {uvs[k].x, uvs[k].y}});
      }
      // Two triangles share the diagonal from the top left corner (0) to the bottom right (2).
      for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
  }
  // Draws the last batch, which no further Bind would push out.
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  return calls_;
}

}  // namespace mg
