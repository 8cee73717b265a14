/*
 * Checks a cached asset list against a loader that reads an in-memory map, then the injected
 * provider against the packaged resources. The fixture's loader counts its calls by full path, so
 * a test tells a cache hit from a fresh load by the count alone. Changing the map between two
 * requests plays the part of an asset that turns up later.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/kits/resources/LocalAssetLoader.h"
#include "core/kits/resources/LocalResourcesProvider.h"
#include "tests/core/kits/KitsFixture.h"
#include "tests/support/PackagedResources.h"

namespace mg::test {
namespace {

struct Picture {
  std::string name;
};

class ResourcesListTest : public KitsTest {
 protected:
  using List = ResourcesList<std::string, Picture>;
  List::Loader Loader() {
    // The lambda captures the fixture, so a list built with it must not outlive the test; the
    // lists here are locals of the test bodies.
    return [this](const std::string& path) -> List::Asset {
      // Counting comes before the lookup, so a miss is a load too: "gem" ends at 2 after one miss
      // and one hit.
      ++loads[path];
      if (!onDisk.contains(path)) return nullptr;
      return std::make_shared<const Picture>(Picture{onDisk[path]});
    };
  }
  std::map<std::string, std::string> onDisk{{"Content/coin", "a coin"}, {"Content/7", "seven"}};
  std::map<std::string, int> loads;
};

TEST_F(ResourcesListTest, LoadsAreCachedUntilDroppedAndMissingAssetsAreTriedAgain) {
  List list(*root, "Content/", Loader());
  Task<List::Asset> first = list.GetAsync("coin");
  ASSERT_TRUE(first.IsCompleted());  // the host's loads finish at once: no update is waited for
  EXPECT_EQ(first.Result()->name, "a coin");
  Task<List::Asset> second = list.GetAsync("coin");
  EXPECT_EQ(second.Result(), first.Result());
  EXPECT_EQ(list.Get("coin"), first.Result());
  EXPECT_EQ(loads["Content/coin"], 1);

  list.Drop();
  EXPECT_EQ(list.Cached(), 0u);
  EXPECT_EQ(list.GetAsync("coin").Result()->name, "a coin");
  EXPECT_EQ(loads["Content/coin"], 2);

  EXPECT_EQ(list.GetAsync("gem").Result(), nullptr);
  onDisk["Content/gem"] = "a gem";  // shipped after all: the next request finds it
  EXPECT_EQ(list.GetAsync("gem").Result()->name, "a gem");
  EXPECT_EQ(loads["Content/gem"], 2);
}

TEST_F(ResourcesListTest, UncachedLookupsLoadEveryTime) {
  List list(*root, "Content/", Loader());
  // Get uses what GetAsync has cached but adds nothing itself: with no GetAsync before them, two
  // calls load twice and Cached() stays 0.
  EXPECT_EQ(list.Get("coin")->name, "a coin");
  EXPECT_EQ(list.Get("coin")->name, "a coin");
  EXPECT_EQ(loads["Content/coin"], 2);
  // The number becomes the last part of the path: 7 matches the "Content/7" entry, and 8 has none.
  EXPECT_TRUE(list.Exists(7));
  EXPECT_FALSE(list.Exists(8));
  EXPECT_EQ(list.Cached(), 0u);
}

TEST_F(ResourcesListTest, TheProviderReadsThePackagedResourcesUnderContent) {
  std::shared_ptr<Resources> packaged = PackagedResources();
  injector.Bind<Resources>().ToValue(packaged);
  injector.Bind<ILocalResourcesProvider>().ToSingle<LocalResourcesProvider>();
  auto provider = injector.Get<ILocalResourcesProvider>();
  EXPECT_EQ(provider->GetSpriteAsync("no such sprite").Result(), nullptr);
  EXPECT_EQ(provider->GetTemplateAsync("../Settings/AppSettingsData").Result(), nullptr);  // never outside "Content/"
  provider->DropCache();
  EXPECT_EQ(provider->GetTemplateAsync("no such template").Result(), nullptr);

  auto window = LocalAssetLoader::LoadTemplate(*packaged, "UI/ExitWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Path, "UI/ExitWindow");
  EXPECT_TRUE(window->Node->is_object());
  EXPECT_EQ(LocalAssetLoader::LoadSprite(*packaged, "UI/ExitWindow")->Path, "UI/ExitWindow");
}

}  // namespace
}  // namespace mg::test
