// The UI keeps its layout and element list between frames: every kind of change must still show in
// the very next frame, exactly as a UI system that builds everything afresh sees it.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/SafeArea.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/RectMask.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/render/FakeFontMetrics.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace mg::test {
namespace {

// A window-like tree: a grid of cells (rounded image and best-fit label), a column of rows under a
// canvas group, a masked box, a safe-area bar, a nested canvas, and one inactive cell.
struct Tree {
  // The members are already initialised, so this only fills the scene. Pointers to the parts that
  // the change cases alter are kept along the way.
  Tree() {
    manager.ProvideService(resources);
    manager.CreateScene("Test");
    ui.SetScreenSize({1080, 1920});
    GameObject& root = manager.CreateGameObject("Canvas");
    root.AddComponent<RectTransform>();
    canvas = &root.AddComponent<Canvas>();

    grid = &Child(root, "Grid", {0, 0}, {1, 0}, {0, 400}, {0, 200}).AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 120};
    grid->spacing = {10, 10};
    for (int i = 0; i < 4; ++i) {
      // The cell keeps the default anchors of Child; its size and place come from the grid.
      GameObject& cell = Child(grid->gameObject(), "Cell" + std::to_string(i));
      Image& image = cell.AddComponent<Image>();
      image.SetShape(ImageShape::RoundedRectangle);
      image.SetCornerRadius(16);
      image.SetOutline(colors::Black, 3);
      cells.push_back(&image);
      Text& label = Child(cell, "Label").AddComponent<Text>();
      label.SetText("Cell " + std::to_string(i));
      label.SetBestFit(true, 10, 80);
      labels.push_back(&label);
    }
    // Hidden only after it is complete, so that activating it later has an image and a label to
    // bring into view.
    cells[3]->gameObject().SetActive(false);

    GameObject& column = Child(root, "Column", {0, 0.5f}, {0, 0.5f}, {400, 10}, {150, 0});
    group = &column.AddComponent<CanvasGroup>();
    list = &column.AddComponent<VerticalLayoutGroup>();
    list->spacing = 8;
    fitter = &column.AddComponent<ContentSizeFitter>();
    // The column's height follows its rows instead of the 10 given above, so a change to a row's
    // size or the spacing also reaches the column.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
      GameObject& row = Child(column, "Row" + std::to_string(i), {0, 0}, {0, 0}, {300, 60});
      row.AddComponent<Image>().SetColor(colors::Red);
      rows.push_back(&row);
    }
    // Sits on the middle row, so taking it out of the layout moves the row after it as well.
    element = &rows[1]->AddComponent<LayoutElement>();

    GameObject& box = Child(root, "Box", {0.5f, 1}, {0.5f, 1}, {400, 200}, {0, -200});
    box.AddComponent<Image>();
    box.AddComponent<RectMask>();
    // At 600 wide this is larger than the 400 wide box, so the mask has something to cut off.
    Child(box, "Inside", {0, 0}, {0, 0}, {600, 100}, {300, 50}).AddComponent<Image>();

    Child(root, "Bar").AddComponent<SafeArea>();
    Child(root.transform().Find("Bar")->gameObject(), "BarImage", {0, 0}, {1, 0}, {0, 100}, {0, 50})
        .AddComponent<Image>();

    GameObject& popup = Child(root, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 500});
    // The nested canvas starts with its sorting untouched; one of the changes gives it an order of
    // its own.
    nested = &popup.AddComponent<Canvas>();
    popup.AddComponent<Image>().SetColor(colors::Blue);
  }

  // With the defaults a child stretches over its whole parent: anchors from corner to corner and
  // no extra size. Equal anchors make the size argument the child's actual size.
  GameObject& Child(GameObject& parent, const std::string& name, glm::vec2 anchorMin = {0, 0},
                    glm::vec2 anchorMax = {1, 1}, glm::vec2 size = {0, 0}, glm::vec2 position = {0, 0}) {
    GameObject& object = manager.CreateGameObject(name, &parent.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
  }
  RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

  Resources resources{MG_TEST_DATA_DIR "/ui"};
  // Declared before ui, which is built on it, and so destroyed after it.
  SceneManager manager;
  UiSystem ui{manager};
  // These point into the scene, which the manager owns. A change that destroys an object leaves
  // its pointer here unusable, so a tree serves one change only.
  Canvas* canvas = nullptr;
  Canvas* nested = nullptr;
  GridLayoutGroup* grid = nullptr;
  VerticalLayoutGroup* list = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* element = nullptr;
  CanvasGroup* group = nullptr;
  std::vector<Image*> cells;
  std::vector<Text*> labels;
  std::vector<GameObject*> rows;
};

using ElementKey = std::tuple<const Graphic*, float, float, float, float, float, float, Rect, float, bool, Rect, bool,
                              bool, int>;

// Brings the UI up to date and copies each element's fields into a plain value. The copy stays as
// it was when the UI later rebuilds its list, which makes a before and after comparison possible.
// Graphics are compared by address, so both sides must look at the same scene.
std::vector<ElementKey> Elements(UiSystem& ui) {
  std::vector<ElementKey> keys;
  for (const UiElement& e : ui.CollectElements())
    keys.emplace_back(e.graphic, e.toScreen.a, e.toScreen.b, e.toScreen.c, e.toScreen.d, e.toScreen.tx,
                      e.toScreen.ty, e.localRect, e.alpha, e.clipped, e.clip, e.blocksRaycasts, e.visible,
                      e.sortingOrder);
  return keys;
}

// What a frame hands the backend: every vertex and every laid-out text.
struct Drawn {
  std::vector<std::tuple<float, float, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>> vertices;
  std::vector<int> indices;
  std::vector<std::tuple<std::string, int, float, float>> texts;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// Uses a new renderer every time, so two results differ only if the UI drew something different.
// The renderer takes its size from the UI, which matters after the screen size has been changed.
Drawn Draw(UiSystem& ui) {
  NullRenderer renderer(glm::ivec2(ui.ScreenSize()), std::make_shared<FakeFontMetrics>());
  renderer.BeginFrame();
  ui.Draw(renderer);
  renderer.EndFrame();
  Drawn drawn;
  for (const Vertex& v : renderer.Frame().vertices)
    drawn.vertices.emplace_back(v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a);
  drawn.indices = renderer.Frame().indices;
  for (const TextRecord& t : renderer.Frame().texts) drawn.texts.emplace_back(t.text, t.pixelSize, t.box.x, t.box.y);
  return drawn;
}

// One change to make to a settled tree; the name appears in the failure message.
struct ChangeCase {
  const char* name;
  std::function<void(Tree&)> change;
};

// Each case goes through the same steps: settle a new tree, prove that it is idle, make one
// change, and compare the next frame with that of a UI system that has nothing cached.
TEST(UiCache, EveryKindOfChangeShowsInTheNextFrameAsAFreshBuildSeesIt) {
  const ChangeCase cases[] = {
      {"size of a rectangle", [](Tree& t) { t.RectOf(*t.rows[0]).SetSizeDelta({300, 90}); }},
      {"anchored position", [](Tree& t) { t.RectOf(t.nested->gameObject()).SetAnchoredPosition({40, -30}); }},
      {"anchors", [](Tree& t) { t.RectOf(t.grid->gameObject()).SetAnchorMax({0.5f, 0}); }},
      {"pivot", [](Tree& t) { t.RectOf(t.nested->gameObject()).SetPivot({0, 0}); }},
      {"transform scale", [](Tree& t) { t.nested->transform().SetLocalScale({0.5f, 0.5f, 1}); }},
      {"transform rotation", [](Tree& t) { t.nested->transform().SetLocalEulerAngles({0, 0, 30}); }},
      {"display scale (a pressed button)", [](Tree& t) { t.RectOf(t.cells[0]->gameObject()).SetDisplayScale(0.9f); }},
      {"object deactivated", [](Tree& t) { t.rows[2]->SetActive(false); }},
      {"object activated", [](Tree& t) { t.cells[3]->gameObject().SetActive(true); }},
      {"parent deactivated", [](Tree& t) { t.list->gameObject().SetActive(false); }},
      {"graphic disabled", [](Tree& t) { t.cells[1]->SetEnabled(false); }},
      {"child added", [](Tree& t) { t.Child(t.grid->gameObject(), "Extra").AddComponent<Image>(); }},
      {"graphic added", [](Tree& t) { t.RectOf(*t.rows[0]).AddComponent<Text>().SetText("new"); }},
      {"object destroyed", [](Tree& t) { Destroy(t.rows[0]); }},
      {"graphic destroyed", [](Tree& t) { Destroy(t.cells[2]); }},
      {"sibling order", [](Tree& t) { t.rows[2]->transform().SetAsFirstSibling(); }},
      {"reparented", [](Tree& t) { t.rows[0]->transform().SetParent(&t.grid->transform(), false); }},
      {"canvas group alpha", [](Tree& t) { t.group->SetAlpha(0.25f); }},
      {"canvas group stops raycasts", [](Tree& t) { t.group->SetBlocksRaycasts(false); }},
      {"nested canvas sorts on its own", [](Tree& t) {
         t.nested->SetOverrideSorting(true);
         t.nested->SetSortingOrder(5);
       }},
      {"canvas reference resolution", [](Tree& t) { t.canvas->SetReferenceResolution({720, 1280}); }},
      {"mask added", [](Tree& t) { t.list->AddComponent<RectMask>(); }},
      {"screen size", [](Tree& t) { t.ui.SetScreenSize({720, 1280}); }},
      {"safe area", [](Tree& t) { t.ui.SetSafeArea({0, 80, 1080, 1760}); }},
      {"grid cell size field", [](Tree& t) { t.grid->cellSize = {150, 150}; }},
      {"list spacing field", [](Tree& t) { t.list->spacing = 30; }},
      {"layout element field", [](Tree& t) { t.element->ignoreLayout = true; }},
      {"size fitter field", [](Tree& t) { t.fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize; }},
      // What elements draw is read every frame: no rebuild is needed, but the frame must show it.
      {"text", [](Tree& t) { t.labels[0]->SetText("A much longer label than before"); }},
      {"image colour", [](Tree& t) { t.cells[0]->SetColor(colors::Green); }},
      {"corner radius", [](Tree& t) { t.cells[1]->SetCornerRadius(40); }},
      {"outline width", [](Tree& t) { t.cells[1]->SetOutline(colors::Black, 8); }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so changes do not add up and destroyed objects do not affect later
    // cases.
    Tree tree;
    Elements(tree.ui);  // the first frame builds; the one after it settles what that layout moved
    Elements(tree.ui);
    const auto before = Elements(tree.ui);
    const Drawn drawnBefore = Draw(tree.ui);
    // Counted after the list and the drawing have both been taken, so the next call has no reason
    // to rebuild.
    const auto rebuilds = tree.ui.RebuildCount();
    EXPECT_EQ(Elements(tree.ui), before);
    EXPECT_EQ(tree.ui.RebuildCount(), rebuilds) << "an unchanged frame is served from the cache";

    c.change(tree);
    // Nothing marks the UI dirty by hand between the change and this call; it has to notice the
    // change itself, even a plain field such as cellSize.
    const auto after = Elements(tree.ui);
    const Drawn drawnAfter = Draw(tree.ui);
    // Either difference is enough. A new text or colour may leave the element list as it was, and
    // a group that stops blocking raycasts alters the list but not the drawing. Without this check
    // a case whose change had no effect would pass.
    EXPECT_TRUE(after != before || !(drawnAfter == drawnBefore)) << "the change is not visible at all";

    // Works on the same scene but starts without a cache. The results of the kept system were
    // taken before this, so laying the scene out again cannot influence them.
    UiSystem fresh{tree.manager};
    // Screen size and safe area belong to the UI system, not the scene, so they must be carried
    // over; otherwise the two cases that change them would compare different screens.
    fresh.SetScreenSize(tree.ui.ScreenSize());
    fresh.SetSafeArea(tree.ui.SafeArea());
    EXPECT_EQ(after, Elements(fresh));
    EXPECT_TRUE(drawnAfter == Draw(fresh));
  }
}

// Covers the opposite risk, a cache that is correct but rebuilt needlessly: drawing, raycasts and
// the scene's own passes must all leave the rebuild count alone.
TEST(UiCache, AnIdleFrameNeitherLaysOutNorRebuildsAndRaycastsUseTheKeptList) {
  Tree tree;
  Draw(tree.ui);
  // The second draw lets anything the first layout moved settle before counting starts.
  Draw(tree.ui);
  const auto rebuilds = tree.ui.RebuildCount();
  for (int frame = 0; frame < 5; ++frame) {
    Draw(tree.ui);
    EXPECT_TRUE(tree.ui.IsOverUi({540, 960}));  // the popup
    // The scene's passes run as in a real frame, but nothing in this tree changes, so they must
    // not cause a rebuild either.
    tree.manager.UpdatePass();
    tree.manager.LateUpdatePass();
    tree.manager.EndOfFrame();
  }
  EXPECT_EQ(tree.ui.RebuildCount(), rebuilds);
  tree.ui.MarkDirty();
  Draw(tree.ui);
  // Marking dirty forces a rebuild although nothing changed, and exactly one. This also shows that
  // the count does move, which gives the unchanged count above its meaning.
  EXPECT_EQ(tree.ui.RebuildCount(), rebuilds + 1);
}

}  // namespace
}  // namespace mg::test
