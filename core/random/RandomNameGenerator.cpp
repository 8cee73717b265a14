#include "core/random/RandomNameGenerator.h"

#include "platform/scene/Resources.h"

#include <stdexcept>
#include <vector>

namespace mg {

RandomNameGenerator::RandomNameGenerator(std::string fileName, const Resources& resources, IRandomSource& source)
    : RandomNameGenerator(
          std::move(fileName), [&resources](const std::string& name) { return LoadResourceText(resources, name); },
          source) {}

RandomNameGenerator::RandomNameGenerator(std::string fileName, TextLoader loader, IRandomSource& source)
    : fileName_(std::move(fileName)), loader_(std::move(loader)), source_(source) {}

std::optional<std::string> RandomNameGenerator::LoadResourceText(const Resources& resources, const std::string& name) {
  // Resources refuses paths that leave its folder.
  return resources.TryLoadText(name);
}

std::string RandomNameGenerator::Generate() {
  const std::optional<std::string> text = loader_ ? loader_(fileName_) : std::nullopt;
  if (!text) throw std::runtime_error("no text resource named \"" + fileName_ + "\"");
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text->size()) {
    const std::size_t end = text->find('\n', start);
    const std::size_t stop = end == std::string::npos ? text->size() : end;
    if (stop > start) lines.push_back(text->substr(start, stop - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (lines.empty()) throw std::runtime_error("text resource \"" + fileName_ + "\" has no line");
  return lines[std::size_t(source_.Range(0, int(lines.size())))];
}

}  // namespace mg
