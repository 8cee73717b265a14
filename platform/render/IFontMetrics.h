#pragma once
// The fonts a renderer lays text out with: font files registered by name and, per font
// and pixel size, the measures of their glyphs. The render model only measures; the
// backend that reads the files (platform/sdl's FontLibrary) is handed in by whoever
// makes the renderer. Failures are never thrown: an unreadable font measures approximately.
// Errors: none thrown; an unreadable font is logged and measures approximately.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/render/TextLayout.h"

namespace mg {

class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;

  /// Registers a font file under a name; a name already registered is pointed at the new file. Its id.
  virtual FontId Register(std::string_view name, const std::string& path) = 0;
  /// The id of a registered name, or -1.
  virtual FontId Find(std::string_view name) const = 0;
  /// Measures for a font at a pixel size (clamped to 1-1023); an unknown id measures as Regular.
  virtual IGlyphMetrics& Metrics(FontId font, int pixelSize) = 0;
  /// True when the font's file was read and it draws real glyphs.
  virtual bool IsLoaded(FontId font) = 0;

  /// The whole pixel size a style's size is measured and drawn at (1-1023).
  static int ClampSize(float size) { return std::clamp(int(std::lround(size)), 1, 1023); }
};

}  // namespace mg
