/*
 * Looks through a device folder for a numbered render node and turns an automatic choice into a
 * definite one.
 */
#include "platform/sdl/WindowDrawingChoice.h"

#include <filesystem>
#include <system_error>

namespace mg {

bool HasGpuRenderNode(const std::string& deviceDir) {
  std::error_code error;
  std::filesystem::directory_iterator it(deviceDir, error), end;
  for (; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // More than seven characters means something follows the prefix: renderD128 counts, a bare
    // renderD does not.
    if (name.rfind("renderD", 0) == 0 && name.size() > 7) return true;
  }
  return false;
}

WindowDrawing ChooseWindowDrawing(WindowDrawing asked, const std::string& deviceDir) {
  if (asked != WindowDrawing::Automatic) return asked;
  return HasGpuRenderNode(deviceDir) ? WindowDrawing::Accelerated : WindowDrawing::Software;
}

}  // namespace mg
