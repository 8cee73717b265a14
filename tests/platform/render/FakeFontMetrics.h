#pragma once
// Fonts for the tests of the render model, which links no font backend: at pixel size s
// every glyph advances s/2 and lines are s apart, with no kerning. Names register like
// real fonts, but no file is read.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/IFontMetrics.h"

namespace mg::test {

class FakeFontMetrics final : public IFontMetrics {
 public:
  FakeFontMetrics() {
    Register("Regular", "");
    Register("Bold", "");
  }

  FontId Register(std::string_view name, const std::string&) override {
    const FontId known = Find(name);
    if (known >= 0) return known;
    names_.emplace_back(name);
    return FontId(names_.size() - 1);
  }
  FontId Find(std::string_view name) const override {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return FontId(i);
    return -1;
  }
  IGlyphMetrics& Metrics(FontId, int pixelSize) override { return sizes_.try_emplace(pixelSize, pixelSize).first->second; }
  bool IsLoaded(FontId) override { return false; }

 private:
  struct Glyphs final : IGlyphMetrics {
    explicit Glyphs(int pixelSize) : size(float(pixelSize)) {}
    float Advance(char32_t) override { return size / 2; }
    float Kerning(char32_t, char32_t) override { return 0; }
    float LineSkip() const override { return size; }
    float Ascent() const override { return size * 0.8f; }
    float size;
  };
  std::vector<std::string> names_;
  std::unordered_map<int, Glyphs> sizes_;
};

inline std::shared_ptr<IFontMetrics> FakeFonts() { return std::make_shared<FakeFontMetrics>(); }

}  // namespace mg::test
