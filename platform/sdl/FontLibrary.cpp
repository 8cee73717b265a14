#include "platform/sdl/FontLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <unordered_map>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log/Log.h"

namespace mg {

struct FontLibrary::Sized final : IGlyphMetrics {
  TTF_Font* font = nullptr;  // null: approximate measures
  int size = 0;
  float lineSkip = 0, ascent = 0;
  std::array<float, 128> ascii{};
  std::array<bool, 128> asciiKnown{};
  std::unordered_map<char32_t, float> other;
  std::vector<int8_t> asciiKerning;  // 128 x 128, kUnknown until asked
  bool hasKerning = false;
  static constexpr int8_t kUnknown = -128;

  ~Sized() override {
    if (font) TTF_CloseFont(font);
  }

  float Measure(char32_t cp) {
    if (!font) {
      if (cp == U' ') return std::round(size * 0.32f);
      if (cp < 0x80 && (cp == 'i' || cp == 'l' || cp == '.' || cp == ',' || cp == '!')) return std::round(size * 0.3f);
      return std::round(size * 0.6f);
    }
    int advance = 0;
    if (TTF_GlyphMetrics32(font, Uint32(cp), nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    return float(advance);
  }

  float Advance(char32_t cp) override {
    if (cp < 128) {
      if (!asciiKnown[cp]) {
        ascii[cp] = Measure(cp);
        asciiKnown[cp] = true;
      }
      return ascii[cp];
    }
    auto it = other.find(cp);
    if (it != other.end()) return it->second;
    float a = Measure(cp);
    other.emplace(cp, a);
    return a;
  }

  float Kerning(char32_t previous, char32_t cp) override {
    if (!font || !hasKerning) return 0;
    if (previous < 128 && cp < 128) {
      int8_t& k = asciiKerning[previous * 128 + cp];
      if (k == kUnknown) {
        int v = TTF_GetFontKerningSizeGlyphs32(font, Uint32(previous), Uint32(cp));
        k = int8_t(std::clamp(v, -127, 127));
      }
      return k;
    }
    return float(TTF_GetFontKerningSizeGlyphs32(font, Uint32(previous), Uint32(cp)));
  }

  float LineSkip() const override { return lineSkip; }
  float Ascent() const override { return ascent; }
};

namespace {

// A font file mapped read-only: only the tables and glyphs a session uses come into memory
// (a few hundred KiB of the files' 1.4 MiB), and the page cache holds them once for every
// process. Font files are replaced, not rewritten in place, by package upgrades.
class MappedFontFile {
 public:
  MappedFontFile() = default;
  MappedFontFile(const MappedFontFile&) = delete;
  MappedFontFile& operator=(const MappedFontFile&) = delete;
  ~MappedFontFile() { clear(); }

  bool Open(const std::string& path) {
    clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
      void* at = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (at != MAP_FAILED) {
        bytes_ = static_cast<const unsigned char*>(at);
        size_ = size_t(info.st_size);
      }
    }
    ::close(fd);
    return !empty();
  }
  void clear() {
    if (bytes_) ::munmap(const_cast<unsigned char*>(bytes_), size_);
    bytes_ = nullptr;
    size_ = 0;
  }
  bool empty() const { return size_ == 0; }
  const unsigned char* data() const { return bytes_; }
  size_t size() const { return size_; }

 private:
  const unsigned char* bytes_ = nullptr;
  size_t size_ = 0;
};

}  // namespace

struct FontLibrary::Face {
  std::string name;
  std::string path;
  bool tried = false;
  MappedFontFile data;  // outlives every opened size
  std::unordered_map<int, std::unique_ptr<Sized>> sizes;
  Sized* lastSized = nullptr;

  bool Loaded() const { return !data.empty(); }
};

FontLibrary::FontLibrary(const RenderSettings& settings) {
  auto join = [&](const std::string& file) {
    if (file.empty() || file.front() == '/' || settings.fontDirectory.empty()) return file;
    return settings.fontDirectory + "/" + file;
  };
  Register("Regular", join(settings.regularFont));
  Register("Bold", join(settings.boldFont));
}

FontLibrary::~FontLibrary() {
  faces_.clear();  // closes every TTF font before SDL_ttf stops
  if (ttfStarted_) TTF_Quit();
}

FontId FontLibrary::Register(std::string_view name, const std::string& path) {
  FontId id = Find(name);
  if (id < 0) {
    id = FontId(faces_.size());
    faces_.push_back(std::make_unique<Face>());
    faces_.back()->name = std::string(name);
  }
  Face& face = *faces_[id];
  face.sizes.clear();
  face.lastSized = nullptr;
  face.data.clear();
  face.tried = false;
  face.path = path;
  return id;
}

FontId FontLibrary::Find(std::string_view name) const {
  for (size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i]->name == name) return FontId(i);
  return -1;
}

FontLibrary::Face& FontLibrary::FaceOf(FontId font) {
  if (font < 0 || size_t(font) >= faces_.size()) font = RegularFont;
  Face& face = *faces_[font];
  if (!face.tried) {
    face.tried = true;
    StartTtf();
    face.data.Open(face.path);
    if (face.data.empty() || !ttfStarted_) {
      face.data.clear();
      LogWarningF("font \"{}\" could not be read from {}; its text is measured approximately and not drawn",
                  face.name, face.path);
    }
  }
  return face;
}

// SDL_ttf starts with the first font read, not with the library: a run that measures no text
// (headless, or before the first frame) loads neither it nor SDL.
void FontLibrary::StartTtf() {
  if (ttfTried_) return;
  ttfTried_ = true;
  if (TTF_Init() == 0) {
    ttfStarted_ = true;
  } else {
    LogErrorF("SDL_ttf failed to start, text will be measured approximately: {}", TTF_GetError());
  }
}

bool FontLibrary::IsLoaded(FontId font) { return FaceOf(font).Loaded(); }

IGlyphMetrics& FontLibrary::Metrics(FontId font, int pixelSize) {
  Face& face = FaceOf(font);
  pixelSize = std::clamp(pixelSize, 1, 1023);
  if (face.lastSized && face.lastSized->size == pixelSize) return *face.lastSized;
  auto it = face.sizes.find(pixelSize);
  if (it == face.sizes.end()) {
    auto sized = std::make_unique<Sized>();
    sized->size = pixelSize;
    if (face.Loaded()) {
      SDL_RWops* rw = SDL_RWFromConstMem(face.data.data(), int(face.data.size()));
      sized->font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
      if (!sized->font) LogErrorF("font \"{}\" failed to open at size {}: {}", face.name, pixelSize, TTF_GetError());
    }
    if (sized->font) {
      sized->lineSkip = float(TTF_FontLineSkip(sized->font));
      sized->ascent = float(TTF_FontAscent(sized->font));
      sized->hasKerning = TTF_GetFontKerning(sized->font) != 0;
      sized->asciiKerning.assign(128 * 128, Sized::kUnknown);
    } else {
      sized->lineSkip = std::round(pixelSize * 1.17f);
      sized->ascent = std::round(pixelSize * 0.93f);
    }
    it = face.sizes.emplace(pixelSize, std::move(sized)).first;
  }
  face.lastSized = it->second.get();
  return *face.lastSized;
}

SDL_Surface* FontLibrary::RenderGlyph(FontId font, int pixelSize, char32_t codepoint, int& offsetX) {
  auto& sized = static_cast<Sized&>(Metrics(font, pixelSize));
  offsetX = 0;
  if (!sized.font) return nullptr;
  int minx = 0;
  if (TTF_GlyphMetrics32(sized.font, Uint32(codepoint), &minx, nullptr, nullptr, nullptr, nullptr) == 0)
    offsetX = std::min(0, minx);
  SDL_Surface* glyph = TTF_RenderGlyph32_Blended(sized.font, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
  if (!glyph) return nullptr;
  if (glyph->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyph);
    glyph = converted;
  }
  return glyph;
}

}  // namespace mg
