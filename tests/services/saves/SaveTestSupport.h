/*
 * Wires the real save system to a wallet, two small components and a clock that the test controls.
 * Start dispatches a signal that runs the load commands in order; after that, each LateUpdate lets
 * the scheduler take a save and the queue write it to the storage. The storage is passed in, so a
 * second SaveWorld on the same one acts as a restart of the game, and the shared test key lets it
 * open the files of the first. The static Describe methods name the fields that go into the file.
 */
#pragma once
// Small records, components and a wired save system for the save tests.
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/Currencies.h"
#include "core/logic/ISaveablesProvider.h"
#include "core/logic/LogicSignals.h"
#include "core/scenes/LoadingStage.h"
#include "platform/bson/Bson.h"
#include "platform/crypto/Bytes.h"
#include "platform/di/Injector.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/signals/CommandBinder.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/text/Hex.h"
#include "platform/time/TestClock.h"
#include "services/economy/IAccountFactory.h"
#include "services/economy/InjectingAccountFactory.h"
#include "services/economy/Wallet.h"
#include "services/saves/LocalSaveWorker.h"
#include "services/saves/ProcessSaveCommand.h"
#include "services/saves/SaveInjector.h"
#include "services/saves/SaveScheduler.h"
#include "services/saves/SaveSystemBindings.h"
#include "services/saves/SaveableComponent.h"
#include "services/saves/TryUnblockSavesCommand.h"
#include "services/saves/WaitAndApplySaveCommand.h"

namespace mg::test {

struct TestReward {
  // Virtual so that a reward can be deleted, and found again by dynamic_cast, through the base
  // type.
  virtual ~TestReward() = default;
  int gems = 0;
  static auto Describe() { return Fields(Field("gems", &TestReward::gems)); }
};
struct TestGemReward : TestReward {
  std::string info;
  // The base's fields are passed on explicitly, so `gems` is saved along with `info`.
  static auto Describe() { return Fields(TestReward::Describe(), Field("info", &TestGemReward::info)); }
};

struct ProgressSave : IComponentSave {
  // The name of the document member that holds this record.
  static constexpr std::string_view SaveName = "Game";
  int AdsWatched = 0;
  UtcTime FirstOpen{};
  // May be null. The concrete type travels in the file as a tag, which RegisterTestTypes makes
  // known.
  std::shared_ptr<TestReward> Pending;
  static auto Describe() {
    return Fields(Field("AdsWatched", &ProgressSave::AdsWatched), Field("FirstOpen", &ProgressSave::FirstOpen),
                  Field("Pending", &ProgressSave::Pending));
  }
};

struct FlagSave : IComponentSave {
  static constexpr std::string_view SaveName = "SMult";
  bool IsActive = false;
  static auto Describe() { return Fields(Field("IsActive", &FlagSave::IsActive)); }
};

inline void RegisterTestTypes() {
  // The type registry is global while a test may build several worlds, so a static initialiser
  // makes the registrations run once per process.
  static const bool done = [] {
    TypeRegistry::Global().Register<TestGemReward, TestReward>("Mergeguard.Tests.TestGemReward, Tests");
    SaveInjector::Register<WalletSaveData>();
    SaveInjector::Register<ProgressSave>();
    SaveInjector::Register<FlagSave>();
    return true;
  }();
  (void)done;
}

template <typename T>
class TestComponent : public SaveableComponent<T> {
 public:
  T Serialize() override { return record; }
  // Both failure switches act before the record is touched, so a refused or broken load leaves the
  // old value and the count as they were.
  bool Deserialize(const T& save, SaveTime) override {
    if (refuse) return false;
    if (throwOnLoad) throw std::runtime_error("broken record");
    record = save;
    ++loads;
    return true;
  }
  void PrepareInitial() override {
    record = T{};
    ++initials;
  }
  void OnPostLoad(TimeSpan since, SaveTime) override {
    ++postLoads;
    lastSince = since;
  }
  T record;
  bool refuse = false;
  bool throwOnLoad = false;
  int loads = 0;
  int initials = 0;
  int postLoads = 0;
  TimeSpan lastSince{};
};

class FakeSaveables : public ISaveablesProvider {
 public:
  std::vector<ISaveable*> Saveables() const override { return list; }
  // Plain pointers that own nothing; in SaveWorld they point at the world's own wallet and
  // components.
  std::vector<ISaveable*> list;
};

/// A signal the test's start sequence hangs on.
class TestStartSequence : public Signal<> {};

// The final newline is part of the password, so dropping it would give a different key.
inline const char* TestPassword() { return "mergeguard test password\n"; }
inline std::vector<std::uint8_t> TestSalt() { return HexDecode("0123456789abcdef"); }
inline std::shared_ptr<SavePacker> TestPacker() {
  return std::make_shared<SavePacker>(AsBytes(TestPassword()), TestSalt());
}

/// A save document as the game writes it: the header of `version`, then `members`.
inline Json Document(int version, Json members) {
  Json document = Json::object();
  document["header"] = {{"saveDate", BsonDateTime<Json>(1714564800000)}, {"serializationVersion", version}};
  // Members are copied after the header, so one named "header" would replace it.
  for (auto it = members.begin(); it != members.end(); ++it) document[it.key()] = it.value();
  return document;
}

/// The names of the files kept aside as "save.dat.<kind>-<UTC time>".
inline std::vector<std::string> KeptAside(IFileStorage& storage, const std::string& kind) {
  std::vector<std::string> names;
  for (const auto& name : storage.List())
    if (name.rfind(std::string(LocalSaveWorker::FileName) + "." + kind + "-", 0) == 0) names.push_back(name);
  return names;
}

/// One run of the game's save path: the wallet and two small components over a storage that
/// survives between runs.
class SaveWorld {
 public:
  // The storage is taken by reference and has to outlive the world.
  explicit SaveWorld(IFileStorage& storage, std::shared_ptr<const ISavePacker> packer = TestPacker())
      : binder(injector) {
    RegisterTestTypes();
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<LogicComponentStarted>().ToSingle();
    injector.Bind<LoadingStageProgressChanged>().ToSingle();
    injector.Bind<IClock>().ToValue(clock);
    injector.Bind<ISaveablesProvider>().ToValue(saveables);
    injector.Bind<MoneyFactory>().ToValue(money);
    auto config = std::make_shared<WalletConfig>();
    // The source of the 50 that the tests count from; free keys have no default here and start at
    // 0.
    config->Defaults.currencies = Json{{"Stars", 50}};
    injector.Bind<WalletConfig>().ToValue(config);
    injector.Bind<AccountValueChanged>().ToSingle();
    injector.Bind<IAccountFactory>().ToSingle<InjectingAccountFactory>();
    SaveSystemBindings::Bind(injector, storage, std::move(packer));
    SaveSystemBindings::BindCommands(binder);
    // Unblocking comes last, so that state not yet loaded cannot be written over the player's
    // file.
    binder.Bind<TestStartSequence>()
        .To<ProcessSaveCommand>()
        .To<WaitAndApplySaveCommand>()
        .To<TryUnblockSavesCommand>()
        .InSequence();
    wallet = std::make_shared<Wallet>();
    // The world makes these objects itself, so they are injected by hand, after the bindings they
    // draw on.
    injector.Inject(*wallet);
    injector.Inject(progress);
    injector.Inject(flag);
    saveables.list = {wallet.get(), &progress, &flag};
    scheduler = injector.Get<SaveScheduler>();
    queue = injector.Get<SaveWriteQueue>();
  }

  /// The start-up: read, apply, unblock and ask for the first save.
  void Start() { injector.Get<TestStartSequence>()->Dispatch(); }
  /// The end of one update: the save check, then the writes that are ready.
  void LateUpdate() {
    // Taking the save before pumping lets it go out in the same update; the other way round it
    // would wait for the next one.
    scheduler->CheckForSave();
    queue->Pump();
  }

  // Declared before `binder`, which is built from it in the initialiser list.
  Injector injector;
  CommandBinder binder;
  // Each world starts at the same instant, so times in saves do not depend on when the test runs.
  TestClock clock{UtcTime(std::chrono::milliseconds(1714564800123))};
  FakeSaveables saveables;
  std::shared_ptr<MoneyFactory> money = MoneyFactory::MakeDefault();
  std::shared_ptr<Wallet> wallet;
  TestComponent<ProgressSave> progress;
  TestComponent<FlagSave> flag;
  std::shared_ptr<SaveScheduler> scheduler;
  std::shared_ptr<SaveWriteQueue> queue;
};

}  // namespace mg::test
