#include "platform/sdl/SharedLibrary.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "platform/log/Log.h"

namespace mg {

namespace {
#if defined(_WIN32)
void* OpenFile(const std::string& name, std::string& error) {
  void* handle = reinterpret_cast<void*>(LoadLibraryA(name.c_str()));
  if (handle == nullptr) error = name + ": error " + std::to_string(GetLastError());
  return handle;
}
void* FindIn(void* handle, const char* symbol) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), symbol));
}
#else
void* OpenFile(const std::string& name, std::string& error) {
  // Local: the library's names stay out of the global scope, where they would meet ours.
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    error = why != nullptr ? why : name;
  }
  return handle;
}
void* FindIn(void* handle, const char* symbol) { return dlsym(handle, symbol); }
#endif
}  // namespace

SharedLibrary::SharedLibrary(std::string title, std::initializer_list<const char*> names)
    : title_(std::move(title)), names_(names.begin(), names.end()) {}

bool SharedLibrary::Open() {
  // The handle is kept until the process ends: the library's threads may outlive any owner.
  std::call_once(once_, [this] {
    std::string tried;
    for (const std::string& name : names_) {
      std::string error;
      handle_ = OpenFile(name, error);
      if (handle_ != nullptr) return;
      tried += tried.empty() ? "" : "; ";
      tried += error;
    }
    failure_ = title_ + " is not installed or could not be loaded (" + tried + ")";
    LogErrorF("{}", failure_);
  });
  return handle_ != nullptr;
}

void* SharedLibrary::Find(const char* symbol) {
  if (!Open()) return nullptr;
  void* address = FindIn(handle_, symbol);
  if (address == nullptr) LogErrorF("{}", Failure(symbol));
  return address;
}

std::string SharedLibrary::Failure(const char* symbol) {
  if (!Open()) return failure_;
  return title_ + " has no function " + symbol;
}

}  // namespace mg
