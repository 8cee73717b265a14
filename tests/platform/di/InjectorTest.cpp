/*
 * Exercises the injector from binding to destruction: keys are bound to single, new or existing
 * objects, then resolved by Get, TryGet, Make or Inject, which also fill the members listed in
 * MG_INJECT and run PostConstruct. Most tests build their own injector and small local types, and
 * compare addresses, ids or counters to tell which object was served. Others look at error
 * messages, captured log records and the order of destruction. Counted keeps static totals, so a
 * test that uses it has to reset them first.
 */
#include "platform/di/Injector.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/di/LazyInject.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

// Two interfaces on one object, so that a key's cast has to adjust the pointer.
struct ILogic {
  virtual ~ILogic() = default;
  virtual int Logic() const = 0;
};
struct ISaveables {
  virtual ~ISaveables() = default;
  virtual int Saveables() const = 0;
};
struct Guard : ILogic, ISaveables {
  int Logic() const override { return 1; }
  int Saveables() const override { return 2; }
};

// Types derived from this share one pair of totals, so the expected numbers are sums over them.
// Only default construction is counted in made; a copy would raise destroyed alone.
struct Counted {
  Counted() { ++made; }
  ~Counted() { ++destroyed; }
  static inline int made = 0;
  static inline int destroyed = 0;
  static void Reset() { made = destroyed = 0; }
};

TEST(Injector, EachBindingKindServesItsObject) {
  Counted::Reset();
  Injector injector;
  struct Single : Counted {};
  struct Fresh : Counted {};
  struct Shared {};
  struct Referenced {};
  auto shared = std::make_shared<Shared>();
  Referenced referenced;

  injector.Bind<Single>().ToSingle();
  injector.Bind<Fresh>().ToNew();
  injector.Bind<Shared>().ToValue(shared);
  injector.Bind<Referenced>().ToValue(referenced);
  EXPECT_EQ(Counted::made, 0) << "a single instance is made on first injection, not when bound";

  EXPECT_EQ(injector.Get<Single>(), injector.Get<Single>());
  EXPECT_EQ(Counted::made, 1);
  EXPECT_NE(injector.Get<Fresh>(), injector.Get<Fresh>());
  // One Single plus the two Fresh objects from the line above.
  EXPECT_EQ(Counted::made, 3);
  // Both Fresh temporaries died at the end of the comparison statement, while the Single is still
  // held by the injector.
  EXPECT_EQ(Counted::destroyed, 2) << "new instances belong to whoever received them";
  EXPECT_EQ(injector.Get<Shared>(), shared);
  // The same address shows that a value bound by reference is served in place and not copied.
  EXPECT_EQ(injector.Get<Referenced>().get(), &referenced);
}

TEST(Injector, OneObjectUnderSeveralKeys) {
  Injector injector;
  injector.Bind<Guard, ILogic, ISaveables>().ToSingle<Guard>();
  std::shared_ptr<Guard> guard = injector.Get<Guard>();
  std::shared_ptr<ISaveables> saveables = injector.Get<ISaveables>();
  EXPECT_EQ(injector.Get<ILogic>().get(), static_cast<ILogic*>(guard.get()));
  // ISaveables is the second base, so its part of the object normally has another address than the
  // Guard itself. An unadjusted pointer would fail here and call through the wrong table below.
  EXPECT_EQ(saveables.get(), static_cast<ISaveables*>(guard.get()));
  EXPECT_EQ(saveables->Saveables(), 2);

  Guard platform;
  // Rebinds two of the three keys as a group; the Guard key is not named and so is not part of
  // this binding.
  injector.Bind<ILogic, ISaveables>().ToValue(platform);
  EXPECT_EQ(injector.Get<ILogic>().get(), static_cast<ILogic*>(&platform));
  EXPECT_EQ(injector.Get<ISaveables>().get(), static_cast<ISaveables*>(&platform));
}

TEST(Injector, WeakBindingsGiveWayToExplicitOnes) {
  struct Value {
    int id;
  };
  auto weak1 = std::make_shared<Value>(Value{1});
  auto weak2 = std::make_shared<Value>(Value{2});
  auto strong3 = std::make_shared<Value>(Value{3});
  auto strong4 = std::make_shared<Value>(Value{4});
  // Bindings are applied in the order listed, and expected is the id of the one that should win.
  struct Case {
    const char* what;
    std::vector<std::pair<std::shared_ptr<Value>, bool>> bindings;  // value, weak
    int expected;
  };
  const std::vector<Case> cases = {
      {"explicit replaces weak", {{weak1, true}, {strong3, false}}, 3},
      {"weak never replaces explicit", {{strong3, false}, {weak1, true}}, 3},
      {"a later weak replaces a weak", {{weak1, true}, {weak2, true}}, 2},
      {"the last explicit binding wins", {{strong3, false}, {strong4, false}}, 4},
  };
  for (const Case& c : cases) {
    // A new capture and a new injector for each case keep one case's bindings and records out of
    // the next.
    LogCapture log;
    Injector injector;
    for (const auto& [value, weak] : c.bindings) {
      if (weak) {
        injector.Bind<Value>().Weak().ToValue(value);
      } else {
        injector.Bind<Value>().ToValue(value);
      }
    }
    EXPECT_EQ(injector.Get<Value>()->id, c.expected) << c.what;
    EXPECT_EQ(log.Records().size(), 0u) << c.what << ": replacing is silent";
  }
}

enum class FetcherOrigin { Remote = 0, Local = 1 };
// Shares the numbers 0 and 1 with FetcherOrigin, so only the enumeration type can tell their keys
// apart.
enum class OtherEnum { Zero = 0, One = 1 };

TEST(Injector, NamedKeysByTextAndEnumValue) {
  struct Fetcher {
    int id = 0;
  };
  Injector injector;
  // Each id is the number expected back from its key below. Local, One and the text "1" are three
  // keys that a lookup by bare number or text would mix up.
  Fetcher plain{0}, offline{1}, remote{2}, local{3}, other{4}, text{5};
  injector.Bind<Fetcher>().ToValue(plain);
  injector.Bind<Fetcher>().Named("Offline").ToValue(offline);
  injector.Bind<Fetcher>().Named(FetcherOrigin::Remote).ToValue(remote);
  injector.Bind<Fetcher>().Named(FetcherOrigin::Local).ToValue(local);
  injector.Bind<Fetcher>().Named(OtherEnum::One).ToValue(other);
  injector.Bind<Fetcher>().Named("1").ToValue(text);

  EXPECT_EQ(injector.Get<Fetcher>()->id, 0);
  EXPECT_EQ(injector.Get<Fetcher>("Offline")->id, 1);
  EXPECT_EQ(injector.Get<Fetcher>(FetcherOrigin::Remote)->id, 2);
  EXPECT_EQ(injector.Get<Fetcher>(FetcherOrigin::Local)->id, 3);
  EXPECT_EQ(injector.Get<Fetcher>(OtherEnum::One)->id, 4) << "the same value of another enumeration is another key";
  EXPECT_EQ(injector.Get<Fetcher>(std::string("1"))->id, 5) << "a text never matches an enumeration value";
  // Remote is bound and also has the value 0, but that must not make Zero look bound.
  EXPECT_FALSE(injector.IsBound<Fetcher>(OtherEnum::Zero));

  struct Worker {};
  injector.Bind<Worker>().Named("Offline").ToNew();
  // Both objects are alive during the comparison, so different addresses really mean two
  // instances.
  EXPECT_NE(injector.Get<Worker>("Offline"), injector.Get<Worker>("Offline"));
  EXPECT_FALSE(injector.IsBound<Worker>());
}

TEST(Injector, UnbindAndRebindLeaveEarlierInjectionsAlone) {
  struct View {
    int id;
  };
  struct User {
    Inject<View> view;
    MG_INJECT(view)
  };
  Injector injector;
  View first{1}, second{2};
  injector.Bind<View>().CrossContext().ToValue(first);
  EXPECT_TRUE(injector.IsCrossContext<View>());
  std::shared_ptr<User> before = injector.Make<User>();

  injector.Unbind<View>();
  EXPECT_FALSE(injector.IsBound<View>());
  // TryGet reports an unbound key as null, where Get throws.
  EXPECT_EQ(injector.TryGet<View>(), nullptr);
  EXPECT_THROW(injector.Get<View>(), UnboundKeyError);

  injector.Bind<View>().ToValue(second);
  // The cross-context mark belongs to the binding, so a new binding of the same key starts without
  // it.
  EXPECT_FALSE(injector.IsCrossContext<View>());
  // The member was filled when the User was made and is not looked up again; a User made now gets
  // the second View.
  EXPECT_EQ(before->view->id, 1);
  EXPECT_EQ(injector.Make<User>()->view->id, 2);
}

// Two single instances that refer to each other through their members.
struct Beta;
struct Alpha {
  Inject<Beta> beta;
  Inject<ILogic> logic;
  MG_INJECT(beta, logic)
  std::vector<std::string>* hooks = nullptr;
  bool sawMembers = false;
  // Defined after Beta, because the body reads a member of Beta, which is still incomplete here.
  void PostConstruct();
};
struct Beta {
  Inject<Alpha> alpha;
  MG_INJECT(alpha)
  bool sawAlpha = false;

 private:
  // A private hook is found too: MG_INJECT makes the injector a friend.
  void PostConstruct() { sawAlpha = alpha.Pointer() != nullptr; }
};
// The last condition needs Beta's own member to be filled before Alpha's hook runs, not just Beta
// to exist.
void Alpha::PostConstruct() { sawMembers = beta && logic && beta->alpha.Pointer() == this; }

TEST(Injector, SingleInstancesMayReferToEachOther) {
  Injector injector;
  injector.Bind<Alpha>().ToSingle();
  injector.Bind<Beta>().ToSingle();
  injector.Bind<ILogic>().ToSingle<Guard>();
  // Making Alpha needs Beta, and filling Beta needs Alpha again. This ends only if the unfinished
  // Alpha is already available as the single instance.
  std::shared_ptr<Alpha> alpha = injector.Get<Alpha>();
  std::shared_ptr<Beta> beta = injector.Get<Beta>();
  EXPECT_EQ(alpha->beta.Pointer(), beta.get());
  EXPECT_EQ(beta->alpha.Pointer(), alpha.get());
  EXPECT_TRUE(alpha->sawMembers) << "the hook runs after every member is filled";
  EXPECT_TRUE(beta->sawAlpha);
  // Leak-checked under the sanitizers: members do not co-own, so the cycle is freed.
}

TEST(Injector, HooksRunAfterMembersBaseMembersFirst) {
  std::vector<std::string> order;
  struct Dependency {};
  struct Base {
    Inject<Dependency> baseMember;
    MG_INJECT(baseMember)
  };
  struct Derived : Base {
    Inject<Dependency> ownMember;
    // Names the base so that its list is filled as well; ownMember alone would leave baseMember
    // empty.
    MG_INJECT_DERIVED(Base, ownMember)
    std::vector<std::string>* order = nullptr;
    void PostConstruct() {
      order->push_back(std::string("hook base=") + (baseMember ? "filled" : "empty") +
                       " own=" + (ownMember ? "filled" : "empty"));
    }
  };
  Injector injector;
  injector.Bind<Dependency>().ToSingle();
  Derived made;
  // A local class cannot use the test's local vector directly, so the hook writes through this
  // pointer, which has to be set before Inject runs it.
  made.order = &order;
  injector.Inject(made);
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order[0], "hook base=filled own=filled");
}

TEST(Injector, InjectableIsInjectedOnceEvenThroughABaseReference) {
  struct Dependency {};
  struct Window : Injectable {
    Inject<Dependency> builder;
    MG_INJECT(builder)
    int hooks = 0;
    void PostConstruct() override { ++hooks; }
  };
  struct ShopWindow : Window {
    Inject<Dependency> wallet;
    MG_INJECT_DERIVED(Window, wallet)
    void PostConstruct() override {
      // The override replaces the base hook, so without this call hooks would stay at 0.
      Window::PostConstruct();
      ++ownHooks;
    }
    int ownHooks = 0;
  };
  Injector injector;
  injector.Bind<Dependency>().ToSingle();
  ShopWindow window;
  Window& asWindow = window;
  // The static type here is Window, yet wallet, declared in ShopWindow, has to be filled too.
  injector.Inject(asWindow);  // the builder injects the window...
  injector.Inject(window);    // ...and the window registers again when it starts
  EXPECT_TRUE(window.IsInjected());
  EXPECT_TRUE(window.builder && window.wallet) << "derived members are filled through a base reference";
  // Two Inject calls but one run of each hook: the second call finds the object already injected.
  EXPECT_EQ(window.hooks, 1);
  EXPECT_EQ(window.ownHooks, 1);
}

struct ISaver {
  virtual ~ISaver() = default;
};
struct LogicGuard {
  Inject<ILogic> logic;
  // The key is fixed where the member is declared: type ISaver with the enumeration value 1 as its
  // name.
  Inject<ISaver> saver{FetcherOrigin::Local};
  MG_INJECT(logic, saver)
};

TEST(Injector, UnboundKeyMessageNamesTypeNameAndMember) {
  Injector injector;
  // With ILogic bound, LogicGuard can only fail on saver, which is the member the second message
  // has to name.
  injector.Bind<ILogic>().ToSingle<Guard>();
  try {
    injector.Get<ISaver>("Offline");
    FAIL() << "expected UnboundKeyError";
  } catch (const UnboundKeyError& error) {
    // The type is printed without its leading mg:: namespace, and a text name appears in quotes.
    EXPECT_STREQ(error.what(), "No binding for test::(anonymous namespace)::ISaver named \"Offline\"") << error.what();
  }
  try {
    injector.Make<LogicGuard>();
    FAIL() << "expected UnboundKeyError";
  } catch (const UnboundKeyError& error) {
    std::string message = error.what();
    // An enumeration name is printed as its type followed by the number, here 1 for Local.
    EXPECT_NE(message.find("ISaver named \"test::(anonymous namespace)::FetcherOrigin(1)\""), std::string::npos) << message;
    EXPECT_NE(message.find("needed by test::(anonymous namespace)::LogicGuard::saver"), std::string::npos) << message;
  }
  // Built without the injector, so its members are empty. Using one throws an error that points to
  // MG_INJECT instead of following a null pointer.
  LogicGuard unfilled;
  try {
    unfilled.logic->Logic();
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("MG_INJECT"), std::string::npos) << error.what();
  }
}

TEST(Injector, LazyInjectReportsNoneUntilBoundThenKeepsItsObject) {
  struct EffectsView {
    int id;
  };
  struct Effects {
    LazyInject<EffectsView> view;
    MG_INJECT(view)
  };
  Injector injector;
  // Succeeds although EffectsView is unbound; a plain Inject member would make this throw.
  std::shared_ptr<Effects> effects = injector.Make<Effects>();
  EXPECT_FALSE(effects->view.HasValue());
  EXPECT_EQ(effects->view.Value(), nullptr);
  EXPECT_THROW(*effects->view, UnboundKeyError);

  EffectsView first{1}, second{2};
  injector.Bind<EffectsView>().ToValue(first);
  // This check already finds and stores the first view, which is why the unbind and rebind that
  // follow do not change the result.
  EXPECT_TRUE(effects->view.HasValue());
  injector.Unbind<EffectsView>();
  injector.Bind<EffectsView>().ToValue(second);
  EXPECT_EQ(effects->view->id, 1) << "the first object found is kept";

  LazyInject<EffectsView> neverInjected;
  // With no injector to ask, the question itself is an error, not a "no".
  EXPECT_THROW(neverInjected.HasValue(), std::logic_error);
}

TEST(Injector, FailedSingleInstanceIsMadeAgainOnceItsNeedsAreBound) {
  Counted::Reset();
  struct Missing {};
  struct Service : Counted {
    Inject<Missing> missing;
    MG_INJECT(missing)
  };
  {
    Injector injector;
    injector.Bind<Service>().ToSingle();
    // The Service is constructed before its member is found to be unbound, so this failed attempt
    // already counts as one made.
    EXPECT_THROW(injector.Get<Service>(), UnboundKeyError);
    injector.Bind<Missing>().ToSingle();
    std::shared_ptr<Service> service = injector.Get<Service>();
    EXPECT_TRUE(service->missing);
    EXPECT_EQ(injector.Get<Service>(), service);
    // One from the failed attempt and one from the retry.
    EXPECT_EQ(Counted::made, 2);
    EXPECT_EQ(Counted::destroyed, 0) << "the half-made one is kept: something may refer to it";
  }
  // Both go at the end of the block: the local pointer is released first, then the injector with
  // what it kept.
  EXPECT_EQ(Counted::destroyed, 2);
}

// Each new Loop would need another new Loop, without end. Single instances can close such a cycle
// because the second request gets the same object.
TEST(Injector, CycleOfNewInstancesThrowsInsteadOfRecursing) {
  struct Loop {
    Inject<Loop> next;
    MG_INJECT(next)
  };
  Injector injector;
  injector.Bind<Loop>().ToNew();
  EXPECT_THROW(injector.Get<Loop>(), std::logic_error);
}

TEST(Injector, OwnsWhatItMadeAndDestroysDependentsFirst) {
  // Static because destructors of local classes cannot reach an automatic local. It is cleared
  // first so that a repeated run in the same process starts empty.
  static std::vector<std::string> destroyed;
  destroyed.clear();
  struct Service {
    ~Service() { destroyed.push_back("Service"); }
  };
  struct Client {
    Inject<Service> service;
    MG_INJECT(service)
    ~Client() { destroyed.push_back("Client"); }
  };
  struct External {
    ~External() { destroyed.push_back("External"); }
  };
  External external;
  {
    Injector injector;
    injector.Bind<Service>().ToSingle();
    injector.Bind<Client>().ToSingle();
    injector.Bind<External>().ToValue(external);
    // Makes both objects, since Client needs Service; unbinding Client afterwards removes the key
    // but not the instance.
    injector.Get<Client>();
    injector.Unbind<Client>();
    EXPECT_TRUE(destroyed.empty()) << "an unbound single instance lives on until the container goes";
  }
  // Client goes first, so its destructor could still use Service. External is missing because the
  // injector does not own it; it outlives this check.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Client", "Service"}));
}

TEST(Injector, ReplacingAMadeSingleInstanceWarnsUnlessUnboundFirst) {
  struct Holder {};
  Injector injector;
  injector.Bind<Holder>().Weak().ToSingle();
  injector.Bind<Holder>().ToSingle();  // nothing made yet: a silent replacement
  // Holding the first instance keeps its address from being reused, which makes the later
  // comparison meaningful.
  std::shared_ptr<Holder> first = injector.Get<Holder>();
  {
    LogCapture log;
    injector.Bind<Holder>().ToSingle();
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Holder")) << "the warning names the key";
  }
  EXPECT_NE(injector.Get<Holder>(), first);
  LogCapture log;
  // The Get above made another instance, so this would warn again without the Unbind.
  injector.Unbind<Holder>();
  injector.Bind<Holder>().ToSingle();
  EXPECT_EQ(log.Records().size(), 0u);
}

TEST(Injector, BindingWithoutTargetIsLogged) {
  LogCapture log;
  Injector injector;
  struct Forgotten {};
  // The chain ends before any To call, so the key stays unbound and one error is logged.
  injector.Bind<Forgotten>().Named("x");
  EXPECT_FALSE(injector.IsBound<Forgotten>("x"));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

}  // namespace
}  // namespace mg::test
