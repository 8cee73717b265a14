#pragma once
// Which way the game window draws when the settings leave it to the machine: the accelerated
// renderer when a GPU render node (/dev/dri/renderD*) is there, our own software rasteriser
// when none is (any GL would then be a software rasteriser too, at the cost of its driver).
// Errors: none; a device folder that cannot be read counts as no card.
#include <string>

#include "platform/render/RenderSettings.h"

namespace mg {

/// Whether `deviceDir` holds a render node ("renderD" followed by its number).
bool HasGpuRenderNode(const std::string& deviceDir = "/dev/dri");
/// `asked` itself unless it is Automatic; then Accelerated with a render node in `deviceDir`,
/// else Software.
WindowDrawing ChooseWindowDrawing(WindowDrawing asked, const std::string& deviceDir = "/dev/dri");

}  // namespace mg
