#pragma once
// The fonts a renderer draws with: TrueType files read once into memory and opened
// at each pixel size asked for, with cached glyph advances and kerning. Measuring
// needs no display, so the null renderer measures exactly like the drawing ones.
// Errors: none thrown; a font file that cannot be read is logged once and measures approximately.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/IFontMetrics.h"
#include "platform/render/RenderSettings.h"

struct SDL_Surface;

namespace mg {

class FontLibrary final : public IFontMetrics {
 public:
  /// Registers "Regular" and "Bold" from the settings (files are read on first use).
  explicit FontLibrary(const RenderSettings& settings = {});
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// Adds a face or points an existing name at another file (dropping its loaded sizes); the
  /// file is read on first use. Find gives -1 for an unknown name.
  FontId Register(std::string_view name, const std::string& path) override;
  FontId Find(std::string_view name) const override;
  /// As IFontMetrics; a font whose file cannot be read measures approximately (logged once).
  IGlyphMetrics& Metrics(FontId font, int pixelSize) override;
  bool IsLoaded(FontId font) override;

  /// For the SDL backends: one glyph, white on transparent (ARGB8888), to be drawn at the
  /// pen's x plus offsetX and at the line's top. Null for a font that is not loaded or a
  /// glyph with no pixels. The caller frees the surface.
  SDL_Surface* RenderGlyph(FontId font, int pixelSize, char32_t codepoint, int& offsetX);

 private:
  struct Face;
  struct Sized;
  Face& FaceOf(FontId font);
  void StartTtf();
  std::vector<std::unique_ptr<Face>> faces_;
  bool ttfTried_ = false;
  bool ttfStarted_ = false;
};

}  // namespace mg
