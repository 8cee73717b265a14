#pragma once
// A system library opened on first use rather than at start. SDL and its image, font and
// sound libraries bring some eighty shared libraries with them (display servers, the sound
// server, the desktop bus, codecs), several MiB resident; a headless run, which opens no
// window, sound device, font or image, should load none of them. The forwarding entry points
// (SdlEntryPoints.cpp) call through one of these.
// Errors: Find gives null (the reason logged once, and kept in Failure()).
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace mg {

class SharedLibrary {
 public:
  /// `names`: the file names to try, in order (the first that opens is kept).
  SharedLibrary(std::string title, std::initializer_list<const char*> names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Opens the library once (thread-safe); false when none of the names opens.
  bool Open();
  /// The address of `symbol`, opening the library first; null (logged) when either fails.
  void* Find(const char* symbol);
  /// A sentence saying why `symbol` cannot be called from this library.
  std::string Failure(const char* symbol);
  const std::string& Title() const { return title_; }

 private:
  std::string title_;
  std::vector<std::string> names_;
  std::once_flag once_;
  void* handle_ = nullptr;
  std::string failure_;
};

}  // namespace mg
