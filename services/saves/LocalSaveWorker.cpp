#include "services/saves/LocalSaveWorker.h"

#include <fmt/chrono.h>

#include "platform/log/Log.h"

namespace mg {

LocalSaveWorker::LocalSaveWorker(IFileStorage& storage, std::function<std::chrono::system_clock::time_point()> now)
    : storage_(storage), now_(now ? std::move(now) : [] { return std::chrono::system_clock::now(); }) {}

std::optional<std::vector<std::uint8_t>> LocalSaveWorker::ReadFile(const std::string& name) {
  // A read error may be passing (a busy device): one more try before the copy counts as unreadable.
  for (int attempt = 0;; ++attempt) {
    try {
      if (!storage_.Exists(name)) return std::nullopt;
      return storage_.Read(name);
    } catch (const StorageError& error) {
      if (error.IsNotFound()) return std::nullopt;
      if (attempt >= 1) throw;
      LogWarningF("Reading {} failed, trying once more: {}", name, error.what());
    }
  }
}

std::optional<std::vector<std::uint8_t>> LocalSaveWorker::Read(const std::string&) { return ReadFile(FileName); }

std::vector<std::string> LocalSaveWorker::FallbackNames() const { return {TmpName(), BakName()}; }

std::optional<std::vector<std::uint8_t>> LocalSaveWorker::ReadFallback(const std::string& name) {
  if (name != TmpName() && name != BakName()) return std::nullopt;
  return ReadFile(name);
}

void LocalSaveWorker::OnReadOutcome(const std::string& taken, const std::vector<std::string>& unreadable,
                                    const std::string& keepTakenAs) {
  std::lock_guard lock(mutex_);
  keepAside_.clear();
  promote_.clear();
  taken_ = taken;
  prepared_ = false;
  for (const std::string& name : unreadable) {
    // A torn ".tmp" is what a write cut short leaves; it never held a committed save.
    if (name == FileName || name == BakName()) keepAside_.emplace_back(name, "corrupt");
  }
  if (!keepTakenAs.empty() && !taken.empty()) keepAside_.emplace_back(taken, keepTakenAs);
  if (!taken.empty() && taken != FileName) promote_ = taken;
}

void LocalSaveWorker::KeepAside(const std::string& name, const std::string& kind) {
  if (!storage_.Exists(name)) return;
  const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", std::chrono::floor<std::chrono::seconds>(now_()));
  std::string target = fmt::format("{}.{}-{}", FileName, kind, stamp);
  for (int n = 1; storage_.Exists(target); ++n) target = fmt::format("{}.{}-{}-{}", FileName, kind, stamp, n);
  storage_.HardLink(name, target);
  storage_.FsyncFolder();
  LogWarningF("Kept {} aside as {}", name, target);
}

void LocalSaveWorker::PrepareFirstWrite() {
  if (prepared_) return;
  for (const auto& [name, kind] : keepAside_) KeepAside(name, kind);
  if (!promote_.empty() && storage_.Exists(promote_)) {
    // The save in use must be "save.dat" before ".tmp" is rewritten or ".bak" relinked.
    storage_.HardLink(promote_, FileName);
    storage_.FsyncFolder();
    LogInfoF("Restored {} from {}", FileName, promote_);
  }
  keepAside_.clear();
  promote_.clear();
  prepared_ = true;
}

void LocalSaveWorker::Replace(std::span<const std::uint8_t> data) {
  const std::string tmp = TmpName();
  storage_.Write(tmp, data);
  if (storage_.Exists(FileName)) storage_.HardLink(FileName, BakName());
  storage_.Move(tmp, FileName);
  storage_.FsyncFolder();
}

void LocalSaveWorker::KeepTakenAside(const std::string& reason) {
  std::lock_guard lock(mutex_);
  if (taken_.empty()) return;
  keepAside_.emplace_back(taken_, reason);
  prepared_ = false;
}

bool LocalSaveWorker::Write(const std::string&, std::span<const std::uint8_t> data) {
  std::lock_guard lock(mutex_);
  try {
    PrepareFirstWrite();
    Replace(data);
    return true;
  } catch (const std::exception& error) {
    LogErrorF("Writing the save failed: {}", error.what());
    return false;
  }
}

}  // namespace mg
