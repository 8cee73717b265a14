#pragma once
// What a renderer is configured with. Fonts are found at run time (Debian's
// fonts-dejavu-core by default); a missing font file is logged and text is then
// measured approximately and not drawn.
// Errors: none here; a missing font file is logged by the renderer that reads it.
#include <string>

namespace mg {

/// How the game window draws. Automatic takes the graphics card when the machine has one (a
/// GPU render node) and otherwise our own software rasteriser, which needs no GL driver: on a
/// machine without a card the accelerated renderer would run GL on the processor anyway, at
/// more memory and start-up time than drawing the pixels ourselves.
enum class WindowDrawing { Automatic, Accelerated, Software };

struct RenderSettings {
  std::string fontDirectory = "/usr/share/fonts/truetype/dejavu";
  std::string regularFont = "DejaVuSans.ttf";   // registered as "Regular", id RegularFont
  std::string boldFont = "DejaVuSans-Bold.ttf";  // registered as "Bold", id BoldFont
  bool vsync = true;                              // window backend only
  WindowDrawing windowDrawing = WindowDrawing::Automatic;  // window backend only
};

}  // namespace mg
