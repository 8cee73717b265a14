#include "core/windows/DefaultFader.h"

namespace mg {

void DefaultFader::FadeIn(std::function<void()> onFinished) {
  if (onFinished) onFinished();
}

void DefaultFader::FadeOut(std::function<void()> onFinished) {
  if (onFinished) onFinished();
}

}  // namespace mg
