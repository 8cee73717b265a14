#pragma once
// The save file in the data folder. Replacing it never leaves the last good save as
// the only copy being overwritten or removed:
//
//   1. write "save.dat.tmp" whole and flush it;
//   2. give the current "save.dat" the second name "save.dat.bak" (a hard link);
//   3. rename "save.dat.tmp" over "save.dat" (atomic);
//   4. flush the folder.
//
// Before its first write it keeps aside what the last read could not use: an unreadable
// file as "save.dat.corrupt-<UTC time>", a save of a newer build as "save.dat.newer-<UTC time>",
// one too old to convert as "save.dat.older-<UTC time>" (never deleted), and a save taken from
// ".tmp" or ".bak" becomes "save.dat" first.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/storage/IFileStorage.h"
#include "services/saves/ISaveIoWorker.h"

namespace mg {

class LocalSaveWorker final : public ISaveIoWorker {
 public:
  static constexpr const char* FileName = "save.dat";

  /// Works on `storage`, which must outlive the worker; `now` names kept-aside files (UTC).
  explicit LocalSaveWorker(IFileStorage& storage, std::function<std::chrono::system_clock::time_point()> now = {});

  std::optional<std::vector<std::uint8_t>> Read(const std::string& key) override;
  std::vector<std::string> FallbackNames() const override;
  std::optional<std::vector<std::uint8_t>> ReadFallback(const std::string& name) override;
  void OnReadOutcome(const std::string& taken, const std::vector<std::string>& unreadable,
                     const std::string& keepTakenAs) override;
  bool Write(const std::string& key, std::span<const std::uint8_t> data) override;
  void KeepTakenAside(const std::string& reason) override;
  std::string Describe() const override { return "LocalSaveWorker"; }

  static std::string TmpName() { return std::string(FileName) + ".tmp"; }
  static std::string BakName() { return std::string(FileName) + ".bak"; }

 private:
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name);
  void KeepAside(const std::string& name, const std::string& kind);
  void PrepareFirstWrite();
  void Replace(std::span<const std::uint8_t> data);

  IFileStorage& storage_;
  std::function<std::chrono::system_clock::time_point()> now_;
  std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> keepAside_;  // file, kind
  std::string taken_;
  std::string promote_;                                         // a copy to make "save.dat" first
  bool prepared_ = false;
};

}  // namespace mg
