#pragma once
// The key-value preferences store: strings, ints and floats by key, kept in one
// JSON file in the data folder. Changes live in memory until Save() writes the
// file atomically. A file that cannot be read is logged, kept aside under a name
// that is never deleted ("<file>.corrupt-<UTC time>") and the store starts empty.
// Main thread only.
// Errors: none thrown; an unreadable file is logged and kept aside, and a failed Save returns false
// and logs.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/IFileStorage.h"

namespace mg {

class PreferencesStore {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  /// Loads `fileName` from the storage (which must outlive the store). `utcNow` names the kept-aside
  /// copy of an unreadable file; the system clock when not given.
  explicit PreferencesStore(IFileStorage& storage, std::string fileName = "prefs.json", Clock utcNow = {});

  /// The value stored under `key`, or the default when there is none or it is of another kind.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;

  /// Stores a value, replacing any value of any kind under the key; the value it already holds
  /// changes nothing (nothing for the next Save to write).
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  /// Whether a value of any kind is stored under `key`.
  bool HasKey(std::string_view key) const;
  /// Removes one key, or every key; the file changes at the next Save.
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the file when something changed (temporary file, flush, rename, folder flush). On failure
  /// logs the error, keeps the changes for the next Save and returns false. Inside a SaveBatch it
  /// only asks for the batch's one write and returns true.
  bool Save();
  /// As Save, but written before it returns even inside a batch: for a value that must survive a
  /// crash right after (a flag saying an event went out).
  bool Flush();

  /// Saves asked for while one is alive (they nest) become one write when the outermost ends: a
  /// start-up burst asks several times within one update, and each write waits for the disk
  /// twice. The write happens before the batch's end returns.
  class SaveBatch {
   public:
    explicit SaveBatch(PreferencesStore& store) : store_(store) { ++store_.batchDepth_; }
    /// Never throws (it may end while an exception unwinds): a failed write is logged and kept.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    PreferencesStore& store_;
  };
  /// True when a change has not reached the file yet (a failed Save keeps it true).
  bool HasUnsavedChanges() const { return dirty_; }
  /// The file's name in the storage.
  const std::string& FileName() const { return fileName_; }

 private:
  using Value = std::variant<int, float, std::string>;
  /// Stores a value; one equal to the stored one (same kind and value) is no change.
  void Put(std::string_view key, Value value);
  void Load();
  void KeepAside(const std::string& reason);

  IFileStorage& storage_;
  std::string fileName_;
  Clock utcNow_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  int batchDepth_ = 0;
  bool saveWanted_ = false;  // a Save inside the open batch
};

}  // namespace mg
