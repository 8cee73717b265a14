#pragma once
// The SDL libraries the backends call, each opened the first time one of its functions runs
// (SharedLibrary.h says why). SdlEntryPoints.cpp defines the functions the backends use with
// the libraries' own names and signatures, so callers include the usual headers and call as
// usual; the game links none of the libraries.
// Errors: a function whose library or symbol is missing returns its failure value with SDL's
// error (SDL_GetError, and so TTF_GetError, IMG_GetError, Mix_GetError) naming the cause.
#include "platform/sdl/SharedLibrary.h"

namespace mg {

SharedLibrary& SdlCoreLibrary();
SharedLibrary& SdlTtfLibrary();
SharedLibrary& SdlImageLibrary();
SharedLibrary& SdlMixerLibrary();

/// Makes SDL's error say why `symbol` of `library` cannot be called.
void SetSdlUnavailable(SharedLibrary& library, const char* symbol);
/// The error SDL_GetError gives while SDL itself cannot be loaded.
const char* SdlLoadFailure();

}  // namespace mg

// Defines `Name` (declared by the library's own header) as a call of the library's function,
// found once; when the library or the function is missing it sets SDL's error and returns
// `failed` (empty for a void function).
#define MG_FORWARD_TO_LIBRARY(library, Result, Name, params, args, failed)              \
  Result Name params {                                                                  \
    static auto* const real = reinterpret_cast<decltype(&Name)>((library).Find(#Name)); \
    if (real == nullptr) {                                                              \
      mg::SetSdlUnavailable(library, #Name);                                            \
      return failed;                                                                    \
    }                                                                                   \
    return real args;                                                                   \
  }
