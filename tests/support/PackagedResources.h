#pragma once
// The resources folder the build was made from, as a host or a reader in a test gets it.
#include <filesystem>
#include <memory>

#include "platform/scene/Resources.h"

namespace mg::test {

/// A Resources over the build's own resources/ folder.
inline std::shared_ptr<Resources> PackagedResources() { return std::make_shared<Resources>(MG_RESOURCES_DIR); }

}  // namespace mg::test
