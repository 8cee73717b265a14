// Every sample window, in every language of the text table and at a large and a small phone
// screen, opens during a run and shows each of its labels whole: measured at the size it is
// drawn at, the text fits its box, its masks and the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/screens/LabelFit.h"
#include "app/screens/ScreenGallery.h"
#include "app/screens/ViewSamples.h"
#include "app/screens/WindowSamples.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"

namespace mg::test {
namespace {

/// The language columns of the packaged table's header, as the game names them.
std::vector<std::string> TableLanguages() {
  std::ifstream in(std::string(MG_RESOURCES_DIR) + "/Lockit.csv");
  std::string header;
  std::getline(in, header);
  if (!header.empty() && header.back() == '\r') header.pop_back();
  std::vector<std::string> languages;
  std::stringstream columns(header);
  std::string column;
  std::getline(columns, column, ',');  // the key column
  while (std::getline(columns, column, ',')) languages.push_back(column);
  return languages;
}

struct Screen {
  std::string language;
  glm::ivec2 size;
};
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.language << " " << screen.size.x << "x" << screen.size.y;
}

std::vector<Screen> Screens() {
  std::vector<Screen> screens;
  for (const std::string& language : TableLanguages())
    for (glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{540, 960}}) screens.push_back({language, size});
  return screens;
}

class EverySampleWindow : public ::testing::TestWithParam<Screen> {};

TEST_P(EverySampleWindow, OpensOverARunWithEveryLabelWhole) {
  const Screen& screen = GetParam();
  ScreenGalleryOptions options;
  options.resources = MG_RESOURCES_DIR;
  options.lang = screen.language;
  options.size = screen.size;
  options.turns = 1;
  ScreenGallery gallery(options);
  std::string why;
  ASSERT_TRUE(gallery.Start(why)) << why;

  const std::string where = fmt::format("{} at {}x{}", screen.language, screen.size.x, screen.size.y);
  int checked = 0;
  for (const WindowSample& sample : WindowSamples()) {
    SCOPED_TRACE(sample.type);
    if (!gallery.Show(sample, why)) {
      ADD_FAILURE() << why << " (" << where << ")";
      continue;
    }
    for (const LabelFault& fault : gallery.LabelFaults())
      ADD_FAILURE() << sample.type << ": label " << fault.path << " \"" << fault.text << "\" " << fault.why << " ("
                    << where << ")";
    ++checked;
  }
  for (const ViewSample& sample : ViewSamples()) {
    SCOPED_TRACE(sample.type);
    if (!gallery.ShowView(sample, why)) {
      ADD_FAILURE() << why << " (" << where << ")";
      continue;
    }
    for (const LabelFault& fault : gallery.LabelFaults())
      ADD_FAILURE() << sample.type << ": label " << fault.path << " \"" << fault.text << "\" " << fault.why << " ("
                    << where << ")";
    ++checked;
  }
  EXPECT_EQ(checked, int(WindowSamples().size() + ViewSamples().size()));
}

std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
  return fmt::format("{}_{}x{}", info.param.language, info.param.size.x, info.param.size.y);
}

INSTANTIATE_TEST_SUITE_P(Table, EverySampleWindow, ::testing::ValuesIn(Screens()), ScreenName);

// The check itself, on a label of known size: a text too long for its box, one the mask cuts
// and one off the screen are faults; the same text in a wide box, or shrunk by best fit, is not.
class LabelFitCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenGalleryOptions options;
    options.resources = MG_RESOURCES_DIR;
    options.size = {540, 960};
    options.turns = 0;
    gallery = std::make_unique<ScreenGallery>(options);
    std::string why;
    ASSERT_TRUE(gallery->Start(why)) << why;
    SceneManager& scenes = gallery->GetHost().Scenes();
    root = &scenes.CreateGameObject("Fixture");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
  }
  Text& Label(const std::string& name, glm::vec2 size, glm::vec2 position, const std::string& text) {
    GameObject& object = gallery->GetHost().Scenes().CreateGameObject(name);
    object.transform().SetParent(&root->transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    Text& label = object.AddComponent<Text>();
    label.SetFontSize(32);
    label.SetText(text);
    return label;
  }
  std::vector<std::string> FaultyPaths() {
    std::vector<std::string> paths;
    for (const LabelFault& fault : FindLabelFaults(gallery->GetHost().Ui(), gallery->GetHost().GetRenderer(), *root))
      paths.push_back(fault.path);
    return paths;
  }

  std::unique_ptr<ScreenGallery> gallery;
  GameObject* root = nullptr;
};

TEST_F(LabelFitCheck, NamesTheLabelsThatDoNotShowTheirWholeText) {
  const std::string longText = "Destroy every block of the bottom row";
  Label("Wide", {900, 60}, {0, -300}, longText);
  Label("Narrow", {200, 60}, {0, -200}, longText);
  Text& shrunk = Label("Shrunk", {200, 60}, {0, -100}, longText);
  shrunk.SetBestFit(true, 6, 40);
  Text& tooSmallToShrink = Label("FloorTooHigh", {200, 60}, {0, 0}, longText);
  tooSmallToShrink.SetBestFit(true, 24, 40);
  Text& wrapped = Label("Wrapped", {300, 90}, {0, 100}, longText);
  wrapped.SetWrap(true);
  Label("OffScreen", {400, 60}, {400, 200}, "Play");
  Label("Empty", {10, 10}, {0, 300}, "");

  EXPECT_EQ(FaultyPaths(), (std::vector<std::string>{"Narrow", "FloorTooHigh", "Wrapped", "OffScreen"}));
}

}  // namespace
}  // namespace mg::test
