#pragma once
// A component that notes its update and late update, for tests of the frame order.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace mg::test {

class FrameProbe : public Component {
 public:
  explicit FrameProbe(std::vector<std::string>& order) : order_(&order) {}

 protected:
  void Update() override { order_->push_back("component update"); }
  void LateUpdate() override { order_->push_back("component late"); }

 private:
  std::vector<std::string>* order_;
};

}  // namespace mg::test
