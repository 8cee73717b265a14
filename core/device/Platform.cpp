#include "core/device/Platform.h"

namespace mg {

void Platform::OpenStore() { urlOpener->OpenUrl(StoreUrl()); }

void Platform::MarkFileAsNonBackUpable(const std::string&) {}

void Platform::RequestReview() { OpenStore(); }

}  // namespace mg
