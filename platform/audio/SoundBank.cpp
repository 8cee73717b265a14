#include "platform/audio/SoundBank.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace mg {

SoundBank::SoundBank(std::shared_ptr<const Resources> resources, int sampleRate)
    : resources_(std::move(resources)), sampleRate_(sampleRate > 0 ? sampleRate : 44100) {
  if (!resources_) throw std::invalid_argument("a sound bank needs the resources to read its sounds from");
}

std::filesystem::path SoundBank::FileOf(std::string_view path) const {
  const std::filesystem::path relative(path);
  // Resource paths come from designer data; they must not reach outside the resources folder.
  bool escapes = path.empty() || relative.is_absolute() || relative.has_root_name();
  for (const auto& part : relative) {
    if (part == "..") escapes = true;
  }
  if (escapes) throw SoundError(fmt::format("{}: not a sound path inside the resources folder", path));
  return resources_->Root() / (std::string(path) + ".json");
}

SoundBank::Entry& SoundBank::Get(std::string_view path) {
  const std::string key(path);
  auto found = entries_.find(key);
  if (found != entries_.end()) return *found->second;
  auto entry = std::make_unique<Entry>();
  const std::filesystem::path file = FileOf(path);
  const std::optional<std::string> text = resources_->TryLoadText(std::string(path) + ".json");
  if (!text) throw SoundError(fmt::format("{}: cannot be opened", file.string()));
  entry->Description = ParseSoundDescription(*text, file.string());
  return *entries_.emplace(key, std::move(entry)).first->second;
}

const SoundDescription& SoundBank::Description(std::string_view path) { return Get(path).Description; }

const SoundClip& SoundBank::Clip(std::string_view path) {
  Entry& entry = Get(path);
  if (!entry.Clip) entry.Clip = std::make_unique<SoundClip>(RenderSound(entry.Description, sampleRate_));
  return *entry.Clip;
}

const SoundDescription* SoundBank::TryDescription(std::string_view path) {
  try {
    return &Description(path);
  } catch (const SoundError& e) {
    if (reported_.emplace(path).second) LogErrorF("sound {} cannot be played: {}", path, e.what());
    return nullptr;
  }
}

const SoundClip* SoundBank::TryClip(std::string_view path) {
  try {
    return &Clip(path);
  } catch (const SoundError& e) {
    if (reported_.emplace(path).second) LogErrorF("sound {} cannot be played: {}", path, e.what());
    return nullptr;
  }
}

void SoundBank::SetSampleRate(int sampleRate) {
  if (sampleRate <= 0 || sampleRate == sampleRate_) return;
  sampleRate_ = sampleRate;
  for (auto& [path, entry] : entries_) entry->Clip.reset();
}

}  // namespace mg
