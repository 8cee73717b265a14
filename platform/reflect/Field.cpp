#include "platform/reflect/Field.h"

#include <stdexcept>

namespace mg {

FieldMarkers FieldBuilderBase::Markers() const {
  FieldMarkers markers;
  markers.omitAtDefault = omitAtDefault_;
  markers.readOnly = readOnly_;
  markers.required = required_;
  if (hasConfigKey_) markers.configKey = std::string(configKey_);
  markers.multiConfig = multiConfig_;
  markers.priority = priority_;
  markers.postProcessor = std::string(postProcessor_);
  for (int i = 0; i < tagCount_; ++i) markers.tags.emplace_back(std::string(tags_[i][0]), std::string(tags_[i][1]));
  return markers;
}

void FieldBuilderBase::AddTag(StaticText name, StaticText value) {
  if (tagCount_ == kMaxTags)
    throw std::logic_error("field \"" + std::string(name_) + "\" carries more than " + std::to_string(kMaxTags) +
                           " tags");
  tags_[tagCount_][0] = name.View();
  tags_[tagCount_][1] = value.View();
  ++tagCount_;
}

}  // namespace mg
