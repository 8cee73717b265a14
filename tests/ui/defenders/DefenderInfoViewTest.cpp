// The defender info panel as the game screen builds it from its layout: what a tap on the
// board shows, when it shows nothing, and when it goes away.
#include "ui/defenders/DefenderInfoView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../core/components/HostFixture.h"
#include "board/defenders/DefenderComponents.h"
#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/guns/SimpleGunView.h"
#include "core/context/ContextViews.h"
#include "platform/di/Injector.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"
#include "platform/world/Animator.h"
#include "platform/world/WorldComponents.h"
#include "services/localization/L10n.h"
#include "services/localization/Localization.h"
#include "ui/defenders/DefenderInfoComponents.h"

namespace mg::test {
namespace {

using Type = DefenderModel::DefenderType;

class DefenderInfoViewTest : public HostFixture {
 protected:
  // The order matters: component types are registered, texts installed and signals bound before
  // the layout is instantiated, since the view takes them from there. One frame then lets it
  // start. The lookup passes `true` because the panel is expected to be inactive by then.
  DefenderInfoViewTest() {
    RegisterUiComponents();
    RegisterWorldComponents();
    RegisterDefenderComponents();
    RegisterDefenderInfoComponents();
    L10n::Install(std::make_shared<Localization>(PackagedResources()));
    L10n::Prepare();
    injector.Bind<DefenderTap>().ToValue(tap);
    injector.Bind<DefenderTapEnd>().ToValue(tapEnd);
    injector.Bind<DefenderEndDrag>().ToValue(endDrag);
    injector.Bind<DefenderViewConfig>().ToValue(config);
    ContextViews::Of(host.Scenes()).SetInjector(&injector);
    root = &host.Scenes().Instantiate("UI/DefenderInfoView");
    Frames(1);
    view = root->GetComponentInChildren<DefenderInfoView>(true);
    view->Bindable().PropertyChanged.AddListener(listening, *this, &DefenderInfoViewTest::OnChanged);
  }
  ~DefenderInfoViewTest() override {
    // The view goes first, while the injector is still attached, and the frame lets the
    // destruction take effect. Only then is the injector detached: it is a member and dies right
    // after this body, so the scenes must not keep a pointer to it. The installed localization is
    // global and is taken down too.
    host.Scenes().Destroy(*root);
    Frames(1);
    ContextViews::Of(host.Scenes()).SetInjector(nullptr);
    L10n::Install(nullptr);
  }

  /// A slot with a defender of that type and level whose guns deal damage × shots each.
  DefenderPlaceholder& Slot(Type type, int level, std::vector<std::pair<std::int64_t, int>> guns,
                            bool locked = false) {
    DefenderPlaceholder& slot = EmptySlot();
    // Hides the fixture's `root` inside this method: here it is the defender's own object, and the
    // guns become its children.
    GameObject& root = Make("Defender");
    DefenderView& defender = root.AddComponent<DefenderView>();
    for (const auto& [damage, shots] : guns) {
      SimpleGunView& gun = Make("Gun", &root).AddComponent<SimpleGunView>();
      gun.bulletPrefab = SimpleGunView::kDefaultBullet;
      gun.SetDamage(damage, shots);
      defender.guns.emplace_back(&gun);
    }
    // Differs from the 0 which the tests expect in the price text, so an unlocked defender's
    // "Price: 0" cannot be this field shown by mistake.
    defender.price = 4;
    defender.InitModel(DefenderModel(type, level, locked), false);
    slot.SetDefender(&defender);
    return slot;
  }
  DefenderPlaceholder& EmptySlot() { return Make("Slot").AddComponent<DefenderPlaceholder>(); }

  // A null slot is allowed and travels as an empty handle. The wait lets the panel fade in, since
  // `Shown` asks for nearly full opacity.
  void Tap(DefenderPlaceholder* slot) {
    tap->Dispatch(Handle<DefenderPlaceholder>(slot));
    Seconds(0.3);
  }
  // Being active is not enough: during a fade the panel is active but not yet, or no longer,
  // opaque. The tests for a panel that must never have appeared look at `ActiveSelf` instead.
  bool Shown() const {
    const GameObject& panel = view->gameObject();
    return panel.ActiveInHierarchy() && panel.GetComponent<CanvasGroup>()->Alpha() > 0.99f;
  }
  // A missing or inactive label gives "<hidden>", which keeps it apart from an active label whose
  // text is empty. The shots label of a single-shot defender is the second kind, the price of an
  // unlocked one the first.
  std::string Label(const std::string& name) const {
    const Transform* child = view->transform().Find(name);
    if (child == nullptr || !child->gameObject().ActiveInHierarchy()) return "<hidden>";
    return child->gameObject().GetComponent<Text>()->GetText();
  }
  // Keeps the names in the order raised, so a test can compare the exact sequence and also see
  // which property stayed quiet.
  void OnChanged(const std::string& name) { changes.push_back(name); }

  Injector injector;
  std::shared_ptr<DefenderTap> tap = std::make_shared<DefenderTap>();
  std::shared_ptr<DefenderTapEnd> tapEnd = std::make_shared<DefenderTapEnd>();
  std::shared_ptr<DefenderEndDrag> endDrag = std::make_shared<DefenderEndDrag>();
  // Shared with the injector, so a test can switch `ShowDamage` here after the view has been
  // built.
  std::shared_ptr<DefenderViewConfig> config = std::make_shared<DefenderViewConfig>();
  GameObject* root = nullptr;
  DefenderInfoView* view = nullptr;
  std::vector<std::string> changes;
  // Declared last and therefore destroyed first, which ends the subscription while `changes` still
  // exists.
  Lifetime listening;
};

// Each refused tap must leave no trace: the panel stays inactive, no property change is raised and
// the damage text stays empty. The last case uses an unlocked defender with a gun, so only the
// `ShowDamage` setting can be what keeps the panel away.
TEST_F(DefenderInfoViewTest, StartsHiddenAndShowsNothingForLockedEmptyOrSelfLabelledDefenders) {
  EXPECT_FALSE(view->gameObject().ActiveSelf()) << "hidden at start";
  struct Case {
    const char* name;
    bool showDamage;
    DefenderPlaceholder* slot;
  };
  DefenderPlaceholder& locked = Slot(Type::Triple, 4, {{5, 3}}, true);
  DefenderPlaceholder& empty = EmptySlot();
  DefenderPlaceholder& ready = Slot(Type::Simple, 2, {{10, 1}});
  const Case cases[] = {
      {"a locked defender", false, &locked},
      {"an empty slot", false, &empty},
      {"no slot at all", false, nullptr},
      {"defenders showing their damage", true, &ready},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config->Data.ShowDamage = c.showDamage;
    Tap(c.slot);
    EXPECT_FALSE(view->gameObject().ActiveSelf());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(view->DamageText(), "");
  }
}

TEST_F(DefenderInfoViewTest, ATapShowsTheDefendersFiguresAndShotsOnlyWhenThereAreSeveral) {
  // Damage is summed over the guns, 40 × 3 + 20 × 3 = 180, but shots are not: two guns with three
  // shots each still read "x3", not "x6".
  DefenderPlaceholder& triple = Slot(Type::Triple, 7, {{40, 3}, {20, 3}});
  Tap(&triple);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Label("Damage"), "Damage: 180");
  EXPECT_EQ(view->DefenderDamage(), 180);
  EXPECT_EQ(Label("Shots"), "x3");
  EXPECT_EQ(Label("Type"), "Type: Triple");
  EXPECT_EQ(Label("Level"), "Level 7");
  EXPECT_EQ(Label("Price"), "<hidden>") << "an unlocked defender has no price to show";
  // The text is filled in even though its label is hidden.
  EXPECT_EQ(view->PriceText(), "Price: 0");

  DefenderPlaceholder& single = Slot(Type::Explode, 3, {{25, 1}});
  Tap(&single);
  // One shot gives an empty text on a label that stays active; otherwise `Label` would return
  // "<hidden>".
  EXPECT_EQ(Label("Shots"), "");
  EXPECT_EQ(Label("Damage"), "Damage: 25");
}

TEST_F(DefenderInfoViewTest, ASecondTapReplacesEveryTextAndLiftingTheFingerHidesThePanel) {
  Tap(&Slot(Type::Triple, 9, {{100, 3}}));
  // Drops the first tap's notifications, so the list below holds only what the second tap changed.
  changes.clear();
  // Type, level, damage and shots all differ from the first defender's, so each of their
  // properties has to be raised again: 300 becomes 14000, "x3" becomes "x2" and level 9 becomes
  // 12. The price text is the same for both, so it must be missing from the list.
  Tap(&Slot(Type::Cumulative, 12, {{7000, 2}}));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Label("Damage"), "Damage: 14000");
  EXPECT_EQ(Label("Shots"), "x2");
  EXPECT_EQ(Label("Type"), "Type: Piercing");
  EXPECT_EQ(Label("Level"), "Level 12");
  EXPECT_EQ(changes, (std::vector<std::string>{"DamageText", "DefenderDamage", "ShotsAmountText", "EffectText",
                                               "LevelText"}))
      << "the price stays 0 and hidden";

  // The end of a tap and the end of a drag are separate signals, and each must hide the panel by
  // itself. The tap between them brings it back, so that the second one has something to hide.
  tapEnd->Dispatch();
  Seconds(0.5);
  EXPECT_FALSE(Shown());
  Tap(&Slot(Type::Simple, 1, {{1, 1}}));
  EXPECT_TRUE(Shown()) << "it comes back at the next tap";
  endDrag->Dispatch();
  Seconds(0.5);
  EXPECT_FALSE(Shown());
}

TEST_F(DefenderInfoViewTest, TheTextsFollowTheLanguage) {
  // The switch comes before the tap, so the test covers texts built at the tap, not a panel
  // already open when the language changes.
  L10n::SwitchLanguageTo(HostLanguage::Russian);
  Tap(&Slot(Type::Explode, 5, {{30, 2}}));
  EXPECT_EQ(Label("Damage"), "Урон: 60");
  EXPECT_EQ(Label("Type"), "Тип: Взрывной");
  EXPECT_EQ(Label("Level"), "Уровень 5");
}

}  // namespace
}  // namespace mg::test
