#include "platform/sdl/SdlLibraries.h"

#include <mutex>
#include <string>

namespace mg {

// File names by system: the run-time names (the unversioned ones come with the headers only).
SharedLibrary& SdlCoreLibrary() {
#if defined(_WIN32)
  static SharedLibrary library("SDL2", {"SDL2.dll"});
#elif defined(__APPLE__)
  static SharedLibrary library("SDL2", {"libSDL2-2.0.0.dylib", "libSDL2.dylib"});
#else
  static SharedLibrary library("SDL2", {"libSDL2-2.0.so.0", "libSDL2.so"});
#endif
  return library;
}

SharedLibrary& SdlTtfLibrary() {
#if defined(_WIN32)
  static SharedLibrary library("SDL2_ttf", {"SDL2_ttf.dll"});
#elif defined(__APPLE__)
  static SharedLibrary library("SDL2_ttf", {"libSDL2_ttf-2.0.0.dylib", "libSDL2_ttf.dylib"});
#else
  static SharedLibrary library("SDL2_ttf", {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"});
#endif
  return library;
}

SharedLibrary& SdlImageLibrary() {
#if defined(_WIN32)
  static SharedLibrary library("SDL2_image", {"SDL2_image.dll"});
#elif defined(__APPLE__)
  static SharedLibrary library("SDL2_image", {"libSDL2_image-2.0.0.dylib", "libSDL2_image.dylib"});
#else
  static SharedLibrary library("SDL2_image", {"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
#endif
  return library;
}

SharedLibrary& SdlMixerLibrary() {
#if defined(_WIN32)
  static SharedLibrary library("SDL2_mixer", {"SDL2_mixer.dll"});
#elif defined(__APPLE__)
  static SharedLibrary library("SDL2_mixer", {"libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer.dylib"});
#else
  static SharedLibrary library("SDL2_mixer", {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
#endif
  return library;
}

namespace {
std::mutex failureMutex;
std::string sdlFailure;  // guarded by failureMutex; written once, so the text handed out stays valid
}  // namespace

void SetSdlUnavailable(SharedLibrary& library, const char* symbol) {
  const std::string why = library.Failure(symbol);
  // SDL_SetError is variadic, so it is called directly rather than through an entry point.
  using SetError = int (*)(const char*, ...);
  if (auto setError = reinterpret_cast<SetError>(SdlCoreLibrary().Find("SDL_SetError"))) {
    setError("%s", why.c_str());
    return;
  }
  std::lock_guard lock(failureMutex);
  if (sdlFailure.empty()) sdlFailure = why;
}

const char* SdlLoadFailure() {
  std::lock_guard lock(failureMutex);
  if (sdlFailure.empty()) sdlFailure = SdlCoreLibrary().Failure("SDL_GetError");
  return sdlFailure.c_str();
}

}  // namespace mg
