// Libraries opened on first use: what opens, what is found, and the errors a caller reports.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SharedLibrary.h"

namespace mg::test {
namespace {

TEST(SharedLibraryTest, OpensTheFirstNameThatLoadsAndFindsItsFunctions) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> names;
    const char* symbol;
    bool opens;
    bool found;
  };
  const Case cases[] = {
      {"the only name", {"libm.so.6"}, "cos", true, true},
      {"a later name after one that does not exist", {"libmg-no-such-library.so.9", "libm.so.6"}, "cos", true, true},
      {"a function the library lacks", {"libm.so.6"}, "mg_no_such_function", true, false},
      {"no name that exists", {"libmg-no-such-library.so.9"}, "cos", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    SharedLibrary library("Maths", c.names);
    EXPECT_EQ(library.Open(), c.opens);
    EXPECT_EQ(library.Find(c.symbol) != nullptr, c.found);
    EXPECT_EQ(log.CountAt(LogLevel::Error), c.found ? 0 : 1) << "a failure is logged once, not per call";
  }
}

TEST(SharedLibraryTest, FailuresNameTheLibraryAndTheFunction) {
  LogCapture log;
  SharedLibrary missing("SDL2_nothing", {"libmg-no-such-library.so.9"});
  EXPECT_EQ(missing.Find("TTF_Init"), nullptr);
  EXPECT_EQ(missing.Find("TTF_Quit"), nullptr);
  EXPECT_EQ(log.Count("SDL2_nothing is not installed or could not be loaded"), 1) << "the open is tried once";
  EXPECT_NE(missing.Failure("TTF_Init").find("libmg-no-such-library.so.9"), std::string::npos)
      << "the reason names the file tried: " << missing.Failure("TTF_Init");

  SharedLibrary maths("Maths", {"libm.so.6"});
  EXPECT_EQ(maths.Failure("mg_no_such_function"), "Maths has no function mg_no_such_function");
}

// What an entry point does when its library is missing: the caller's usual SDL_GetError (or
// TTF_GetError, IMG_GetError...) says which library is missing instead of something stale.
TEST(SharedLibraryTest, AnUnavailableFunctionSetsSdlsError) {
  LogCapture log;
  SharedLibrary missing("SDL2_nothing", {"libmg-no-such-library.so.9"});
  SDL_SetError("an older error");
  SetSdlUnavailable(missing, "NOTHING_Init");
  EXPECT_NE(std::string(SDL_GetError()).find("SDL2_nothing is not installed"), std::string::npos) << SDL_GetError();
}

}  // namespace
}  // namespace mg::test
