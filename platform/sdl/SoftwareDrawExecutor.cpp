#include "platform/sdl/SoftwareDrawExecutor.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/render/BackgroundQuad.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlImages.h"

namespace mg {
namespace {

// Draws untextured triangles; a run of one-colour triangles fanned about one point (a mesh
// face, a mask piece) fills as one convex polygon when it tiles one, row by row instead of
// triangle by triangle, with the same pixels.
void FillTriangles(SoftwareRasterizer& raster, const Vertex* v, const int* idx, uint32_t count, BlendMode blend) {
  constexpr uint32_t kMaxFan = 62;
  const Vertex* polygon[kMaxFan + 2];
  uint32_t i = 0;
  while (i + 2 < count) {
    const Color32 color = v[idx[i]].color;
    uint32_t end = i + 3;
    if (v[idx[i + 1]].color == color && v[idx[i + 2]].color == color) {
      while (end + 2 < count && (end - i) / 3 < kMaxFan && idx[end] == idx[i] && idx[end + 1] == idx[end - 1] &&
             v[idx[end + 2]].color == color)
        end += 3;
    }
    bool filled = false;
    if (end - i >= 6) {
      // Every triangle drawn by the triangle fill and all turning the same way.
      bool ok = true;
      float orientation = 0;
      for (uint32_t t = i; t < end && ok; t += 3) {
        const Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        const float turn = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                           (b.position.y - a.position.y) * (c.position.x - a.position.x);
        ok = SoftwareRasterizer::DrawsTriangle(a, b, c) && turn != 0 && (orientation == 0 || (turn > 0) == (orientation > 0));
        orientation = turn;
      }
      if (ok) {
        // Closed around the apex (its last point the first rim point): the rim is the polygon.
        const bool closed = idx[end - 1] == idx[i + 1];
        int n = 0;
        if (!closed) polygon[n++] = &v[idx[i]];
        polygon[n++] = &v[idx[i + 1]];
        for (uint32_t t = i; t < end; t += 3)
          if (!closed || t + 3 < end) polygon[n++] = &v[idx[t + 2]];
        filled = raster.FillConvex(polygon, n, blend);
      }
    }
    if (!filled)
      for (uint32_t t = i; t < end; t += 3) raster.FillTriangle(v[idx[t]], v[idx[t + 1]], v[idx[t + 2]], blend, nullptr);
    i = end;
  }
}

}  // namespace

struct SoftwareDrawExecutor::Impl {
  struct Glyph {
    SoftwareTexture texture;
    int offsetX = 0;
  };
  // An outlined label put together once: its copies and its text blended into one straight-alpha
  // image whose top-left lies at `origin` from the text's first glyph (outline copies excluded).
  struct Label {
    SoftwareTexture image;
    glm::ivec2 origin{0};
    int64_t lastFrame = 0;
  };
  std::shared_ptr<FontLibrary> fonts;
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<ImageId, SoftwareTexture> images;
  std::unordered_map<std::string, Label> labels;  // by LabelKey
  std::string labelKey;
  int64_t frame = 0;

  const Glyph& GlyphFor(FontLibrary& fonts, uint64_t key) {
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    // Many sizes and scripts in one session: start the cache over rather than grow without end.
    if (glyphs.size() >= 4096) glyphs.clear();
    Glyph glyph;
    SDL_Surface* s = fonts.RenderGlyph(GlyphKeyFont(key), GlyphKeySize(key), GlyphKeyCodepoint(key), glyph.offsetX);
    if (s && s->w > 0 && s->h > 0 && SDL_LockSurface(s) == 0) {
      glyph.texture.width = s->w;
      glyph.texture.height = s->h;
      glyph.texture.alpha.resize(size_t(s->w) * size_t(s->h));
      for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) glyph.texture.alpha[size_t(y) * s->w + x] = uint8_t(row[x] >> 24);
      }
      SDL_UnlockSurface(s);
    }
    if (s) SDL_FreeSurface(s);
    return glyphs.emplace(key, std::move(glyph)).first->second;
  }

  // What an outlined label's pixels depend on: its colours and each glyph with its place from
  // the first glyph of the text, in whole pixels.
  void LabelKey(const DrawList& list, const TextRecord& text) {
    const glm::vec2 base = list.glyphs[text.firstGlyph + text.outlineGlyphs].pen;
    labelKey.clear();
    auto put = [&](const auto& value) { labelKey.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(text.color);
    put(text.outlineColor);
    put(text.outlineGlyphs);
    for (uint32_t i = 0; i < text.glyphCount; ++i) {
      const GlyphInstance& instance = list.glyphs[text.firstGlyph + i];
      put(instance.key);
      put(glm::ivec2(glm::round(instance.pen - base)));
    }
  }

  // Blends the copies and then the text into one image, premultiplied while it is built, so the
  // image drawn once gives what drawing them one after another gives (up to rounding).
  Label ComposeLabel(const DrawList& list, const TextRecord& text) {
    const glm::vec2 base = list.glyphs[text.firstGlyph + text.outlineGlyphs].pen;
    glm::ivec2 lo{INT32_MAX}, hi{INT32_MIN};
    for (uint32_t i = 0; i < text.glyphCount; ++i) {
      const GlyphInstance& instance = list.glyphs[text.firstGlyph + i];
      const Glyph& glyph = GlyphFor(*fonts, instance.key);
      if (glyph.texture.width == 0) continue;
      const glm::ivec2 at = glm::ivec2(glm::round(instance.pen - base)) + glm::ivec2(glyph.offsetX, 0);
      lo = glm::min(lo, at);
      hi = glm::max(hi, at + glm::ivec2(glyph.texture.width, glyph.texture.height));
    }
    Label label;
    if (lo.x >= hi.x || lo.y >= hi.y) return label;
    label.origin = lo;
    const glm::ivec2 size = hi - lo;
    std::vector<glm::vec4> premultiplied(size_t(size.x) * size_t(size.y), glm::vec4(0));
    // What one coverage value adds and keeps, worked out once a colour rather than once a
    // pixel; no coverage adds nothing and keeps all, so no pixel needs a branch.
    struct Blend {
      Color32 color{0, 0, 0, 0};
      bool made = false;
      glm::vec4 add[256];
      float keep[256];
      void Make(Color32 c) {
        const glm::vec3 rgb(c.r, c.g, c.b);
        for (int coverage = 0; coverage < 256; ++coverage) {
          const float a = float(c.a) * float(coverage) / (255.0f * 255.0f);
          add[coverage] = glm::vec4(rgb * a, a);
          keep[coverage] = 1 - a;
        }
        color = c;
        made = true;
      }
    };
    Blend blends[2];  // the outline's colour and the text's
    for (uint32_t i = 0; i < text.glyphCount; ++i) {
      const GlyphInstance& instance = list.glyphs[text.firstGlyph + i];
      const Glyph& glyph = GlyphFor(*fonts, instance.key);
      if (glyph.texture.width == 0) continue;
      const bool outline = i < text.outlineGlyphs;
      Blend& blend = blends[outline ? 0 : 1];
      if (!blend.made) blend.Make(outline ? text.outlineColor : text.color);
      const glm::ivec2 at = glm::ivec2(glm::round(instance.pen - base)) + glm::ivec2(glyph.offsetX, 0) - lo;
      for (int y = 0; y < glyph.texture.height; ++y) {
        const uint8_t* coverage = glyph.texture.alpha.data() + size_t(y) * size_t(glyph.texture.width);
        glm::vec4* p = premultiplied.data() + size_t(at.y + y) * size_t(size.x) + size_t(at.x);
        for (int x = 0; x < glyph.texture.width; ++x) p[x] = blend.add[coverage[x]] + p[x] * blend.keep[coverage[x]];
      }
    }
    label.image.width = size.x;
    label.image.height = size.y;
    label.image.argb.resize(premultiplied.size());
    for (size_t i = 0; i < premultiplied.size(); ++i) {
      const glm::vec4 p = premultiplied[i];
      if (p.w <= 0) {
        label.image.argb[i] = 0;
        continue;
      }
      auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
      label.image.argb[i] = (byte(p.w * 255) << 24) | (byte(p.x / p.w) << 16) | (byte(p.y / p.w) << 8) | byte(p.z / p.w);
    }
    return label;
  }

  const Label& LabelFor(const DrawList& list, const TextRecord& text) {
    LabelKey(list, text);
    auto it = labels.find(labelKey);
    if (it == labels.end()) it = labels.emplace(labelKey, ComposeLabel(list, text)).first;
    it->second.lastFrame = frame;
    return it->second;
  }

  // Labels not drawn this frame go once there are many (a fading label makes a new one a frame).
  void ForgetUnusedLabels() {
    constexpr size_t kKeep = 256;
    if (labels.size() <= kKeep) return;
    std::erase_if(labels, [&](const auto& entry) { return entry.second.lastFrame != frame; });
  }
};

SoftwareDrawExecutor::SoftwareDrawExecutor(std::shared_ptr<FontLibrary> fonts) : impl_(std::make_unique<Impl>()) {
  impl_->fonts = std::move(fonts);
}

SoftwareDrawExecutor::~SoftwareDrawExecutor() = default;

int SoftwareDrawExecutor::Draw(const DrawList& list, uint32_t* pixels, glm::ivec2 size, int pitchBytes) {
  SoftwareRasterizer raster(pixels, size.x, size.y, pitchBytes);
  raster.SetClip(nullptr);
  // A full-screen background of one colour is the clear itself, not a second fill.
  const BackgroundQuad background = FindBackgroundQuad(list, size);
  raster.Clear(background.indices ? background.color : list.clearColor.ToColor32());
  int clip = -1;
  for (const DrawCommand& cmd : list.commands) {
    if (cmd.clip != clip) {
      clip = cmd.clip;
      raster.SetClip(clip < 0 ? nullptr : &list.clips[clip]);
    }
    if (cmd.kind == DrawKind::Geometry) {
      const SoftwareTexture* texture = nullptr;
      if (cmd.image) {
        auto it = impl_->images.find(cmd.image);
        if (it == impl_->images.end()) continue;
        texture = &it->second;
      }
      const Vertex* v = list.vertices.data() + cmd.firstVertex;
      const uint32_t skip = &cmd == &list.commands.front() ? background.indices : 0;
      const int* idx = list.indices.data() + cmd.firstIndex + skip;
      if (!texture) {
        FillTriangles(raster, v, idx, cmd.indexCount - skip, cmd.blend);
        continue;
      }
      for (uint32_t i = 0; i + 2 < cmd.indexCount; i += 3)
        raster.FillTriangle(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], cmd.blend, texture);
      continue;
    }
    const TextRecord& text = list.texts[cmd.text];
    bool plain = text.transform.IsIdentity();
    // A textured quad at a pen in the text's own pixels, through its transform.
    auto quad = [&](glm::vec2 at, const SoftwareTexture& texture, Color32 color) {
      const float x0 = at.x, y0 = at.y, x1 = x0 + float(texture.width), y1 = y0 + float(texture.height);
      glm::vec2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
      static constexpr glm::vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      Vertex q[4];
      for (int k = 0; k < 4; ++k) q[k] = {plain ? p[k] : text.transform.Apply(p[k]), color, kUv[k]};
      raster.FillTriangle(q[0], q[1], q[2], cmd.blend, &texture);
      raster.FillTriangle(q[0], q[2], q[3], cmd.blend, &texture);
    };
    if (text.outlineGlyphs > 0 && text.outlineGlyphs < text.glyphCount && cmd.blend == BlendMode::Alpha) {
      // Five copies of every glyph cost five blends a pixel; the label put together once costs one.
      const Impl::Label& label = impl_->LabelFor(list, text);
      if (label.image.width == 0) continue;
      const glm::vec2 at = list.glyphs[text.firstGlyph + text.outlineGlyphs].pen + glm::vec2(label.origin);
      if (plain && at == glm::floor(at))
        raster.DrawImage(int(at.x), int(at.y), label.image, cmd.blend);
      else
        quad(at, label.image, {255, 255, 255, 255});
      continue;
    }
    for (uint32_t i = 0; i < text.glyphCount; ++i) {
      const GlyphInstance& instance = list.glyphs[text.firstGlyph + i];
      const Impl::Glyph& glyph = impl_->GlyphFor(*impl_->fonts, instance.key);
      if (glyph.texture.width == 0) continue;
      const Color32 color = i < text.outlineGlyphs ? text.outlineColor : text.color;
      if (plain && instance.pen == glm::floor(instance.pen)) {
        raster.DrawMask(int(instance.pen.x) + glyph.offsetX, int(instance.pen.y), glyph.texture, color, cmd.blend);
        continue;
      }
      quad(instance.pen + glm::vec2(float(glyph.offsetX), 0), glyph.texture, color);
    }
  }
  raster.SetClip(nullptr);
  impl_->ForgetUnusedLabels();
  ++impl_->frame;
  return int(list.commands.size());
}

bool SoftwareDrawExecutor::LoadImage(ImageId image, const std::string& path, glm::ivec2& size) {
  std::string error;
  SdlImages::Init(error);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    LogErrorF("image {} could not be loaded: {}", path, IMG_GetError());
    return false;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    LogErrorF("image {} could not be converted: {}", path, SDL_GetError());
    return false;
  }
  SoftwareTexture texture;
  texture.width = argb->w;
  texture.height = argb->h;
  texture.argb.resize(size_t(argb->w) * size_t(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + size_t(y) * argb->pitch);
    std::copy(row, row + argb->w, texture.argb.begin() + ptrdiff_t(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  size = {texture.width, texture.height};
  impl_->images[image] = std::move(texture);
  return true;
}

int SoftwareDrawExecutor::CachedGlyphs() const { return int(impl_->glyphs.size()); }

}  // namespace mg
