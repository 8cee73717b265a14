// What a save costs. For a typical mid-game player: the main thread's part of taking a save (every
// component's record, and the document made from them) and the worker's packing. For a large save
// (1 MiB of BSON): packing throughput next to its floor, measured in the same run: one bare LZ4 block
// over the same bytes plus AES-128-CBC of the result.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/logic/ISaveablesProvider.h"
#include "core/logic/LogicSignals.h"
#include <lz4.h>

#include "core/contracts/Currencies.h"
#include "platform/bson/Bson.h"
#include "platform/compress/ChunkedLz4Writer.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Bytes.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/RandomBytes.h"
#include "platform/di/Injector.h"
#include "platform/text/Hex.h"
#include "platform/time/TestClock.h"
#include "services/economy/IAccountFactory.h"
#include "services/economy/InjectingAccountFactory.h"
#include "services/economy/Wallet.h"
#include "services/saves/ISaver.h"
#include "services/saves/SaveInjector.h"
#include "services/saves/SavePacker.h"
#include "services/saves/SaveParser.h"
#include "services/saves/SaveableComponent.h"
#include "services/saves/Saver.h"

namespace {

using namespace mg;

// A mid-game run: a 7x7 field of blocks, a few dozen defenders and counters, pending rewards.
struct BenchCell {
  int Column = 0;
  int Row = 0;
  std::int64_t HitPoints = 0;
  int Level = 0;
  std::string Kind;
  friend bool operator==(const BenchCell&, const BenchCell&) = default;
  // Pairs each stored name with its member. A member added to the struct but not listed here is
  // not part of this description.
  static auto Describe() {
    return Fields(Field("Column", &BenchCell::Column), Field("Row", &BenchCell::Row),
                  Field("HitPoints", &BenchCell::HitPoints), Field("Level", &BenchCell::Level),
                  Field("Kind", &BenchCell::Kind));
  }
};
struct BenchRunSave : IComponentSave {
  // LargeDocument puts its blocks under the same name.
  static constexpr std::string_view SaveName = "EndlessMode";
  int Wave = 0;
  std::int64_t Score = 0;
  std::vector<BenchCell> Blocks;
  std::vector<BenchCell> Defenders;
  std::vector<int> Counters;
  static auto Describe() {
    return Fields(Field("Wave", &BenchRunSave::Wave), Field("Score", &BenchRunSave::Score),
                  Field("Blocks", &BenchRunSave::Blocks), Field("Defenders", &BenchRunSave::Defenders),
                  Field("Counters", &BenchRunSave::Counters));
  }
};

// A component whose whole state is its record. Serialize returns it by value, so each call copies
// the vectors and their strings, and Deserialize accepts any save, ignoring its time.
class BenchRun final : public SaveableComponent<BenchRunSave> {
 public:
  BenchRunSave Serialize() override { return record; }
  bool Deserialize(const BenchRunSave& save, SaveTime) override {
    record = save;
    return true;
  }
  BenchRunSave record;
};

// Holds plain pointers and owns nothing; the components listed must outlive it.
class Provider final : public ISaveablesProvider {
 public:
  std::vector<ISaveable*> Saveables() const override { return list; }
  std::vector<ISaveable*> list;
};

// A small player's world: the bindings the saver and wallet are resolved from, plus two filled
// components. Its members are bound and listed by reference or address inside the constructor, so
// a World has to stay where it was built.
struct World {
  World() {
    // A function-local static runs its initialiser once per process, so the save types are
    // registered a single time however many Worlds the benchmarks build.
    static const bool registered = [] {
      SaveInjector::Register<WalletSaveData>();
      SaveInjector::Register<BenchRunSave>();
      return true;
    }();
    (void)registered;
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<LogicComponentStarted>().ToSingle();
    injector.Bind<IClock>().ToValue(clock);
    injector.Bind<ISaveablesProvider>().ToValue(provider);
    injector.Bind<MoneyFactory>().ToValue(MoneyFactory::MakeDefault());
    injector.Bind<WalletConfig>().ToValue(std::make_shared<WalletConfig>());
    injector.Bind<AccountValueChanged>().ToSingle();
    injector.Bind<SaveRequested>().ToSingle();
    injector.Bind<IAccountFactory>().ToSingle<InjectingAccountFactory>();
    injector.Bind<ISaver>().ToSingle<Saver>();
    // Injection follows the bindings, because the components' dependencies are looked up among
    // them, and comes before the wallet is given any money.
    injector.Inject(wallet);
    injector.Inject(run);
    auto money = injector.Get<MoneyFactory>();
    for (const auto* currency : money->Currencies()) wallet.Add(money->Create(*currency, Amount(1234)), "bench");
    run.record.Wave = 57;
    run.record.Score = 123456789;
    // 49 blocks fill the 7 x 7 field row by row: i = 10 gives column 3, row 1, 5000009770 hit
    // points and level 10. Hit points start above the int32 range, so they need 64-bit integers.
    for (int i = 0; i < 49; ++i) run.record.Blocks.push_back({i % 7, i / 7, 5000000000LL + i * 977, i % 13, "Armored"});
    // 21 defenders take the first three rows, with levels from 3 to 11.
    for (int i = 0; i < 21; ++i) run.record.Defenders.push_back({i % 7, i / 7, 0, 3 + i % 9, "Cannon"});
    for (int i = 0; i < 40; ++i) run.record.Counters.push_back(i * 31);
    provider.list = {&wallet, &run};
  }
  Injector injector;
  TestClock clock;
  Provider provider;
  Wallet wallet;
  BenchRun run;
  SaveParser parser;
};

// One packer shared by the benchmarks that call it, so the buffers it keeps carry over from one to
// the next.
SavePacker& Packer() {
  static SavePacker packer(AsBytes("benchmark password"), HexDecode("0011223344556677"));
  return packer;
}

// The world and the saver are set up before the loop; only taking the save and turning it into a
// document are timed.
void BM_TakeSaveMainThread(benchmark::State& state) {
  World world;
  auto saver = world.injector.Get<ISaver>();
  for (auto _ : state) {
    auto save = saver->CreateSave();
    Json document = world.parser.ToJson(*save->Result);
    benchmark::DoNotOptimize(document);
  }
}
BENCHMARK(BM_TakeSaveMainThread)->Unit(benchmark::kMicrosecond);

void BM_PackTypicalSave(benchmark::State& state) {
  World world;
  // The temporary save lives to the end of this statement, long enough for ToJson to read its
  // result. Building the document here keeps it out of the packing time.
  const Json document = world.parser.ToJson(*world.injector.Get<ISaver>()->CreateSave()->Result);
  for (auto _ : state) benchmark::DoNotOptimize(Packer().Pack(document));
  state.counters["bson_bytes"] = static_cast<double>(JsonToBson(document).size());
}
BENCHMARK(BM_PackTypicalSave)->Unit(benchmark::kMicrosecond);

// Builds a document of at least 1 MiB of BSON, the same on every run.
Json LargeDocument() {
  Json document;
  document["header"] = {{"saveDate", BsonDateTime<Json>(1714564800123)}, {"serializationVersion", 8}};
  // Nothing is added to document after this, so the reference stays valid while the array grows.
  Json& cells = document["EndlessMode"]["Blocks"] = Json::array();
  std::uint32_t seed = 2463534242u;
  // Xorshift from a fixed seed. The seed must not be zero, since zero would only ever yield zero.
  // Braced lists are evaluated left to right, so each draw goes to the same member every time.
  auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  // The size test encodes the whole document again, so cells are added 500 at a time to keep those
  // encodings few. The result overshoots 1048576 bytes by less than one batch.
  while (JsonToBson(document).size() < 1024 * 1024)
    for (int i = 0; i < 500; ++i)
      cells.push_back({{"Column", next() % 7}, {"Row", next() % 7}, {"HitPoints", 5000000000LL + next() % 100000},
                       {"Level", next() % 30}, {"Kind", (next() % 2) ? "Armored" : "Plain"}});
  return document;
}

void BM_PackLargeSave(benchmark::State& state) {
  const Json document = LargeDocument();
  const auto bytes = JsonToBson(document).size();
  for (auto _ : state) benchmark::DoNotOptimize(Packer().Pack(document));
  // Throughput is counted in BSON bytes going in, not packed bytes coming out, as in the other
  // large-save benchmarks, so their rates compare directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bson_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PackLargeSave)->Unit(benchmark::kMillisecond);

// The encoding step alone; set against BM_PackLargeSave it shows how much of a pack goes into
// making BSON.
void BM_LargeSaveBsonOnly(benchmark::State& state) {
  const Json document = LargeDocument();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto bson = JsonToBson(document);
    bytes = bson.size();
    benchmark::DoNotOptimize(bson);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LargeSaveBsonOnly)->Unit(benchmark::kMillisecond);

// The packer's stages after the BSON encoding: the chunked stream and the cipher, over the same bytes.
void BM_PackLargeSaveStreamAndCipher(benchmark::State& state) {
  const std::vector<std::uint8_t> bson = JsonToBson(LargeDocument());
  // Derived outside the loop, because password-based derivation is slow by design and would blur
  // the figures.
  const SecretBytes key = DeriveAes128Key(AsBytes("benchmark password"), HexDecode("0011223344556677"));
  for (auto _ : state) {
    const auto stream = ChunkedLz4Writer::Compress(bson);
    const auto iv = RandomIv();
    // The IV goes in front of the ciphertext, since decryption needs it. Stream and file are new
    // vectors in each iteration, so their allocation is timed too.
    std::vector<std::uint8_t> file(iv.begin(), iv.end());
    Aes128CbcEncryptAppend(key.Bytes(), iv, stream, file);
    benchmark::DoNotOptimize(file);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bson.size()));
}
BENCHMARK(BM_PackLargeSaveStreamAndCipher)->Unit(benchmark::kMillisecond);

// The packer's own stages after the BSON encoding (its chunked stream and cipher over buffers it
// keeps), run after the benchmarks above have churned the allocator: compare with the floor below.
void BM_PackLargeSaveEncoded(benchmark::State& state) {
  const std::vector<std::uint8_t> bson = JsonToBson(LargeDocument());
  for (auto _ : state) benchmark::DoNotOptimize(Packer().PackEncoded(bson, RandomIv()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bson.size()));
}
BENCHMARK(BM_PackLargeSaveEncoded)->Unit(benchmark::kMillisecond);

void BM_PackLargeSaveFloor(benchmark::State& state) {
  const std::vector<std::uint8_t> bson = JsonToBson(LargeDocument());
  const SecretBytes key = DeriveAes128Key(AsBytes("benchmark password"), HexDecode("0011223344556677"));
  // Sized to LZ4's worst case, so compression cannot fail for lack of room, and allocated once so
  // the loop reuses it.
  std::vector<std::uint8_t> compressed(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(bson.size()))));
  for (auto _ : state) {
    const int size = LZ4_compress_default(reinterpret_cast<const char*>(bson.data()), reinterpret_cast<char*>(compressed.data()),
                                          static_cast<int>(bson.size()), static_cast<int>(compressed.size()));
    const auto iv = RandomIv();
    // Only the bytes LZ4 wrote are encrypted; the rest of the buffer is spare room.
    benchmark::DoNotOptimize(Aes128CbcEncrypt(key.Bytes(), iv, std::span(compressed).first(static_cast<std::size_t>(size))));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bson.size()));
}
BENCHMARK(BM_PackLargeSaveFloor)->Unit(benchmark::kMillisecond);

}  // namespace
