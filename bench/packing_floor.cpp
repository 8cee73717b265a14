// What packing a save costs at the least: LZ4 over the whole buffer plus AES-128-CBC of the
// result (the floor), next to the chunked stream plus AES that the save format needs, and the
// reverse direction. Input: 1 MiB of BSON made from save-like records. The save itself also pays
// for turning its JSON into BSON, so that is measured alone (against the libbson-built writer it
// replaced) and together with the packing.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <lz4.h>

#include "platform/bson/Bson.h"
#include "platform/compress/ChunkedLz4Reader.h"
#include "platform/compress/ChunkedLz4Writer.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Bytes.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/RandomBytes.h"
#include "bench/LibbsonReferenceWriter.h"
#include "platform/text/Hex.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using nlohmann::ordered_json;

constexpr std::size_t TargetSize = 1024 * 1024;

ordered_json SaveLikeDocument() {
  ordered_json doc;
  doc["header"] = {{"saveDate", mg::BsonDateTime<ordered_json>(1714564800123)}, {"serializationVersion", 8}};
  doc["Rewarder"]["DelayRewards"] = ordered_json::object();
  doc["EndlessMode"]["gameField"]["Cells"] = ordered_json::array();
  // Taken after both members exist: an ordered object moves its members when it grows.
  ordered_json& rewards = doc["Rewarder"]["DelayRewards"];
  ordered_json& cells = doc["EndlessMode"]["gameField"]["Cells"];
  std::uint32_t state = 2463534242u;
  auto next = [&] {  // xorshift: varied but repeatable values
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  for (int i = 0; mg::JsonToBson(doc).size() < TargetSize; ++i) {
    for (int j = 0; j < 200; ++j, ++i) {
      if (i % 4 == 0) {
        rewards[mg::HexEncode(mg::RandomIv())] = {{"$type", "Wallet.CurrencyRewardData, Wallet"},
                                                  {"currencyType", i % 8 == 0 ? "Gems" : "Stars"},
                                                  {"currencyAmount", static_cast<double>(next() % 5000) / 4.0}};
      } else {
        cells.push_back({{"Column", i % 7},
                         {"Row", (i / 7) % 10},
                         {"Level", next() % 12},
                         {"HitPoints", static_cast<std::int64_t>(next()) * 1000},
                         {"Alive", next() % 2 == 0},
                         {"SpawnedAt", mg::BsonDateTime<ordered_json>(1714564800000 + i * 250)}});
      }
    }
  }
  return doc;
}

const Bytes& Input() {
  static const Bytes bson = [] {
    Bytes bytes = mg::JsonToBson(SaveLikeDocument());
    bytes.resize(std::min(bytes.size(), TargetSize));  // exactly 1 MiB; the tail cut does not matter here
    return bytes;
  }();
  return bson;
}

const mg::SecretBytes& Key() {
  static const mg::SecretBytes key = mg::DeriveAes128Key(mg::AsBytes("benchmark password"), mg::HexDecode("0011223344556677"));
  return key;
}

void Report(benchmark::State& state, std::size_t outputSize) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Input().size()));
  state.counters["ratio"] = static_cast<double>(outputSize) / static_cast<double>(Input().size());
}

// One LZ4 block over the whole input, then the cipher: no framing, no chunking.
Bytes FloorPack(const Bytes& input, const mg::SecretBytes& key) {
  Bytes compressed(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(input.size()))));
  const int size = LZ4_compress_default(reinterpret_cast<const char*>(input.data()),
                                        reinterpret_cast<char*>(compressed.data()), static_cast<int>(input.size()),
                                        static_cast<int>(compressed.size()));
  compressed.resize(static_cast<std::size_t>(size));
  const auto iv = mg::RandomIv();
  Bytes file(iv.begin(), iv.end());
  mg::Aes128CbcEncryptAppend(key.Bytes(), iv, compressed, file);
  return file;
}

Bytes FramedPack(const Bytes& input, const mg::SecretBytes& key) {
  const Bytes stream = mg::ChunkedLz4Writer::Compress(input);
  const auto iv = mg::RandomIv();
  Bytes file(iv.begin(), iv.end());
  mg::Aes128CbcEncryptAppend(key.Bytes(), iv, stream, file);
  return file;
}

void BM_FloorLz4Only(benchmark::State& state) {
  const Bytes& input = Input();
  Bytes compressed(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(input.size()))));
  int size = 0;
  for (auto _ : state) {
    size = LZ4_compress_default(reinterpret_cast<const char*>(input.data()), reinterpret_cast<char*>(compressed.data()),
                                static_cast<int>(input.size()), static_cast<int>(compressed.size()));
    benchmark::DoNotOptimize(size);
  }
  Report(state, static_cast<std::size_t>(size));
}
BENCHMARK(BM_FloorLz4Only);

void BM_FloorAesOnly(benchmark::State& state) {
  const Bytes& input = Input();
  const auto iv = mg::RandomIv();
  Bytes out;
  for (auto _ : state) {
    out.clear();
    mg::Aes128CbcEncryptAppend(Key().Bytes(), iv, input, out);
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, out.size());
}
BENCHMARK(BM_FloorAesOnly);

void BM_FloorPack(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const Bytes file = FloorPack(Input(), Key());
    size = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  Report(state, size);
}
BENCHMARK(BM_FloorPack);

void BM_FramedPack(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const Bytes file = FramedPack(Input(), Key());
    size = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  Report(state, size);
}
BENCHMARK(BM_FramedPack);

void BM_FramedUnpack(benchmark::State& state) {
  const Bytes file = FramedPack(Input(), Key());
  const std::span<const std::uint8_t> view(file);
  for (auto _ : state) {
    const Bytes plain = mg::ChunkedLz4Reader::Decompress(
        mg::Aes128CbcDecrypt(Key().Bytes(), view.first(mg::AesBlockSize), view.subspan(mg::AesBlockSize)));
    benchmark::DoNotOptimize(plain.data());
  }
  Report(state, file.size());
}
BENCHMARK(BM_FramedUnpack);

// The document behind Input(), as a save holds it in memory (read back, so its layout is the
// reader's, not the builder's).
const ordered_json& InputDocument() {
  static const ordered_json doc = mg::BsonToOrderedJson(mg::JsonToBson(SaveLikeDocument()));
  return doc;
}

void ReportEncode(benchmark::State& state, std::size_t size) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_BsonEncode(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const Bytes bson = mg::JsonToBson(InputDocument());
    size = bson.size();
    benchmark::DoNotOptimize(bson.data());
  }
  ReportEncode(state, size);
}
BENCHMARK(BM_BsonEncode)->Unit(benchmark::kMillisecond);

// The same document through libbson's append calls, as the writer was before.
void BM_BsonEncodeLibbson(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const Bytes bson = mg::reference::LibbsonJsonToBson(InputDocument());
    size = bson.size();
    benchmark::DoNotOptimize(bson.data());
  }
  ReportEncode(state, size);
}
BENCHMARK(BM_BsonEncodeLibbson)->Unit(benchmark::kMillisecond);

// A whole save: JSON to BSON, chunked LZ4, AES. Compare with BM_FloorPack, which starts from the
// BSON bytes (about 1 MiB here too).
void BM_SavePack(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const Bytes file = FramedPack(mg::JsonToBson(InputDocument()), Key());
    size = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["vsFloorBytes"] = static_cast<double>(mg::JsonToBson(InputDocument()).size()) /
                                   static_cast<double>(Input().size());
  Report(state, size);
}
BENCHMARK(BM_SavePack);

// Decoding, and freeing the document as the save loader does once it has read its records.
void BM_BsonDecode(benchmark::State& state) {
  const Bytes bson = mg::JsonToBson(SaveLikeDocument());
  for (auto _ : state) {
    ordered_json doc = mg::BsonToOrderedJson(bson);
    benchmark::DoNotOptimize(&doc);
    mg::FreeDocument(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bson.size()));
}
BENCHMARK(BM_BsonDecode)->Unit(benchmark::kMillisecond);

// The same with the document left to its destructor, to show what freeing costs that way.
void BM_BsonDecodeDestructorFree(benchmark::State& state) {
  const Bytes bson = mg::JsonToBson(SaveLikeDocument());
  for (auto _ : state) {
    const ordered_json doc = mg::BsonToOrderedJson(bson);
    benchmark::DoNotOptimize(&doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bson.size()));
}
BENCHMARK(BM_BsonDecodeDestructorFree)->Unit(benchmark::kMillisecond);

}  // namespace
