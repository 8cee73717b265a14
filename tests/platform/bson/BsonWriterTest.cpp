// The direct writer against the libbson-built one it replaced: generated documents of every shape
// must come out byte for byte the same, and be refused in the same cases.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bson/Bson.h"
#include "platform/compress/CorruptDataError.h"
#include "platform/crypto/Bytes.h"
#include "bench/LibbsonReferenceWriter.h"
#include "platform/text/Hex.h"
#include "platform/text/Utf8.h"

namespace mg {
namespace {

using Bytes = std::vector<std::uint8_t>;
using nlohmann::json;
using nlohmann::ordered_json;
using namespace std::string_literals;

template <typename Json>
std::string Describe(const Json& doc) {
  std::string text = doc.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
  if (text.size() > 400) text = text.substr(0, 400) + "...";
  return text;
}

// Both writers accept `doc` and write the same bytes, or both refuse it. Returns the bytes if any.
template <typename Json>
std::optional<Bytes> ExpectSameAsLibbson(const Json& doc) {
  std::optional<Bytes> expected;
  try {
    expected = reference::LibbsonJsonToBson(doc);
  } catch (const std::invalid_argument&) {
  }
  std::optional<Bytes> actual;
  try {
    actual = JsonToBson(doc);
  } catch (const std::invalid_argument&) {
  }
  if (expected.has_value() != actual.has_value()) {
    ADD_FAILURE() << (expected ? "refused by the direct writer only: " : "refused by libbson only: ") << Describe(doc);
    return std::nullopt;
  }
  if (expected && *expected != *actual) {
    std::size_t at = 0;
    while (at < expected->size() && at < actual->size() && (*expected)[at] == (*actual)[at]) ++at;
    ADD_FAILURE() << "bytes differ from offset " << at << " (sizes " << expected->size() << " and " << actual->size()
                  << "): " << Describe(doc);
  }
  return actual;
}

// Random documents made to reach the writer's edges: index keys of every width, int32/int64
// bounds, doubles with special bit patterns, text of every UTF-8 width with NULs, dates, the
// nesting limit, and (in hostile documents) each value the writer must refuse.
template <typename Json>
class DocumentMaker {
 public:
  explicit DocumentMaker(std::uint64_t seed) : rng_(seed) {}

  Json Document(bool hostile) {
    hostile_ = hostile;
    Json doc = Json::object();
    const int members = Below(8);
    for (int i = 0; i < members; ++i) doc[Key()] = Value(1);
    return doc;
  }

 private:
  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  // A rare invalid value, only in hostile documents.
  bool Spoil() { return hostile_ && OneIn(40); }

  Json Value(int depth) {
    switch (Below(14)) {
      case 0:
      case 1:
        return depth < BsonMaxDepth ? Object(depth + 1) : Json(nullptr);
      case 2:
        return depth < BsonMaxDepth ? Array(depth + 1) : Json(true);
      case 3:
        return OneIn(12) ? Chain(depth) : Date();
      case 4:
      case 5:
        return Text();
      case 6:
        return Signed();
      case 7:
        return Unsigned();
      case 8:
      case 9:
        return Double();
      case 10:
        return Json(Below(2) == 0);
      case 11:
        return Json(nullptr);
      case 12: {  // "$date" beside other members is an ordinary object
        Json object = Json::object();
        object[BsonDateKey] = Below(2) ? Json(Signed()) : Text();
        object[Key()] = Signed();
        return object;
      }
      default:
        if (Spoil()) return Json::binary({1, 2, 3});
        return Signed();
    }
  }

  Json Object(int depth) {
    Json object = Json::object();
    const int members = Below(depth > 6 ? 3 : 7);
    for (int i = 0; i < members; ++i) object[Key()] = Value(depth);
    return object;
  }

  Json Array(int depth) {
    Json array = Json::array();
    // Now and then a long run of scalars, so that index keys grow to four and five digits.
    const int size = OneIn(40) ? 9 + Below(12000) : Below(depth > 6 ? 3 : 12);
    for (int i = 0; i < size; ++i) array.push_back(size > 20 ? Scalar() : Value(depth));
    return array;
  }

  Json Scalar() {
    switch (Below(4)) {
      case 0: return Signed();
      case 1: return Double();
      case 2: return Text();
      default: return Date();
    }
  }

  // Documents and arrays nested down to the limit, sometimes one past it; a date at the bottom
  // is a value, not a level.
  Json Chain(int depth) {
    const int levels = BsonMaxDepth - depth + (hostile_ && OneIn(2) ? 1 : 0);
    Json value = OneIn(2) ? Date() : Json(1);
    for (int i = 0; i < levels; ++i) {
      if (OneIn(2)) {
        Json object = Json::object();
        object["a"] = std::move(value);
        value = std::move(object);
      } else {
        value = Json::array({std::move(value)});
      }
    }
    return value;
  }

  Json Date() {
    Json date = Json::object();
    if (Spoil()) {
      const Json bad[] = {Json(1.5), Json("2024-05-01"), Json(std::numeric_limits<std::uint64_t>::max()), Json(nullptr)};
      date[BsonDateKey] = bad[Below(4)];
    } else if (OneIn(5)) {
      date[BsonDateKey] = std::uint64_t{rng_() >> 1};
    } else {
      date[BsonDateKey] = Signed();
    }
    return date;
  }

  Json Signed() {
    constexpr std::int64_t edges[] = {0,
                                      1,
                                      -1,
                                      std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int32_t>::min(),
                                      std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1,
                                      std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1,
                                      std::numeric_limits<std::int64_t>::max(),
                                      std::numeric_limits<std::int64_t>::min()};
    if (OneIn(2)) return Json(edges[Below(std::size(edges))]);
    return Json(static_cast<std::int64_t>(rng_()) >> Below(64));  // every magnitude
  }

  Json Unsigned() {
    constexpr std::uint64_t edges[] = {0,
                                       5,
                                       std::uint64_t{std::numeric_limits<std::int32_t>::max()},
                                       std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1,
                                       std::numeric_limits<std::uint32_t>::max(),
                                       std::uint64_t{std::numeric_limits<std::int64_t>::max()}};
    if (Spoil()) return Json(std::uint64_t{std::numeric_limits<std::int64_t>::max()} + 1 + (rng_() >> 1));
    if (OneIn(2)) return Json(edges[Below(std::size(edges))]);
    return Json(std::uint64_t{rng_() >> (1 + Below(63))});
  }

  Json Double() {
    const double specials[] = {0.0,
                               -0.0,
                               std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::signaling_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::epsilon(),
                               1.5,
                               2.0};
    if (OneIn(2)) return Json(specials[Below(std::size(specials))]);
    const std::uint64_t bits = rng_();  // any pattern, NaN payloads included
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return Json(value);
  }

  // UTF-8 of one code point from a random width class.
  void AppendCodePoint(std::string& out) {
    std::uint32_t c = 0;
    switch (Below(4)) {
      case 0: c = 0x80 + Below(0x800 - 0x80); break;
      case 1:
        do c = 0x800 + Below(0x10000 - 0x800);
        while (c >= 0xD800 && c <= 0xDFFF);
        break;
      case 2: c = 0x10000 + Below(0x110000 - 0x10000); break;
      default: c = 0x20 + Below(0x5F); break;
    }
    AppendUtf8(out, c);
  }

  std::string Characters(int count, bool nul) {
    std::string text;
    const bool unicode = OneIn(3);
    for (int i = 0; i < count; ++i) {
      if (nul && OneIn(20)) {
        text += OneIn(3) ? "\xC0\x80"s : "\0"s;
      } else if (unicode && OneIn(2)) {
        AppendCodePoint(text);
      } else {
        text += static_cast<char>('a' + Below(26));
      }
    }
    return text;
  }

  Json Text() {
    const int length = OneIn(30) ? Below(5000) : Below(40);
    std::string text = Characters(length, true);
    if (Spoil()) text.insert(text.size() / 2, std::string(1, static_cast<char>(0x80 + Below(0x80))));
    return Json(std::move(text));
  }

  std::string Key() {
    if (OneIn(20)) return BsonDateKey;
    std::string key = Characters(1 + Below(OneIn(10) ? 60 : 12), false);
    if (Spoil()) key.insert(key.size() / 2, OneIn(2) ? "\0"s : "\xFF"s);
    return key;
  }

  std::mt19937_64 rng_;
  bool hostile_ = false;
};

template <typename Json>
void CompareGeneratedDocuments(std::uint64_t seed, int count, Json (*reader)(std::span<const std::uint8_t>,
                                                                             const BsonReadOptions&)) {
  DocumentMaker<Json> maker(seed);
  int written = 0;
  int refused = 0;
  for (int i = 0; i < count; ++i) {
    const Json doc = maker.Document(i % 3 == 0);
    const std::optional<Bytes> bytes = ExpectSameAsLibbson(doc);
    if (!bytes) {
      ++refused;
      continue;
    }
    ++written;
    // What is read back writes the same bytes again (NaN payloads and -0.0 included).
    EXPECT_EQ(JsonToBson(reader(*bytes, {})), *bytes) << Describe(doc);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(written, count / 2);
  EXPECT_GT(refused, count / 20) << "hostile documents should be refused now and then";
}

TEST(BsonWriter, GeneratedDocumentsMatchTheLibbsonWriter) {
  CompareGeneratedDocuments<ordered_json>(1, 600, &BsonToOrderedJson);
  CompareGeneratedDocuments<json>(2, 400, &BsonToJson);
}

TEST(BsonWriter, BigAndEdgeDocumentsMatchTheLibbsonWriter) {
  ordered_json doc = ordered_json::object();
  doc["long text"] = std::string(300000, 'x') + "\xE2\x82\xAC" + std::string(5, '\0');
  ordered_json& list = doc["indices"] = ordered_json::array();
  for (int i = 0; i < 100001; ++i) list.push_back(i);  // index keys up to six digits
  doc[std::string(200, 'k')] = ordered_json::array({ordered_json::object(), ordered_json::array()});
  doc["date at the bottom"] = BsonDateTime<ordered_json>(-1);
  const std::optional<Bytes> bytes = ExpectSameAsLibbson(doc);
  ASSERT_TRUE(bytes);
  EXPECT_GT(bytes->size(), 300000u + 100001u * 7);
  EXPECT_EQ(BsonToOrderedJson(*bytes), doc);

  // Nesting counts documents and arrays alike; a date at the last level adds none.
  for (const bool arrays : {false, true}) {
    SCOPED_TRACE(arrays ? "arrays" : "documents");
    ordered_json deepest = BsonDateTime<ordered_json>(7);
    for (int level = 1; level < BsonMaxDepth; ++level)
      deepest = arrays ? ordered_json::array({deepest}) : ordered_json{{"a", deepest}};
    ordered_json root{{"a", deepest}};
    EXPECT_TRUE(ExpectSameAsLibbson(root));
    EXPECT_THROW(JsonToBson(ordered_json{{"a", ordered_json::array({deepest})}}), std::invalid_argument);
  }

  // A root "$date" that is no date-time is an ordinary member.
  EXPECT_TRUE(ExpectSameAsLibbson(json{{"$date", "text"}}));
  EXPECT_THROW(JsonToBson(json{{"$date", 5}}), std::invalid_argument);
}

// Byte strings built to trip a UTF-8 check: truncated, overlong and surrogate sequences, values
// past U+10FFFF, the two-byte NUL, placed at every offset of an eight-byte word.
std::vector<std::string> TrickyTexts() {
  std::vector<std::string> texts;
  for (int a = 0; a < 256; ++a) texts.push_back(std::string(1, static_cast<char>(a)));
  // Every lead byte with every second byte, alone and followed by enough continuation bytes.
  for (int a = 0xC0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      texts.push_back({static_cast<char>(a), static_cast<char>(b)});
      texts.push_back({static_cast<char>(a), static_cast<char>(b), '\x80', '\xBF'});
    }
  }
  const unsigned char pool[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5,
                                0xF7, 0xF8, 0xFB, 0xFC, 0xFE, 0xFF};
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    std::string text(rng() % 10, 'p');  // shifts the sequence across word boundaries
    const int length = 1 + static_cast<int>(rng() % 6);
    for (int j = 0; j < length; ++j) text += static_cast<char>(pool[rng() % std::size(pool)]);
    text.append(rng() % 12, 's');
    texts.push_back(std::move(text));
  }
  return texts;
}

bool Writes(const std::string& key, const std::string& text) {
  json doc = json::object();
  doc[key] = text;
  try {
    JsonToBson(doc);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

bool Reads(const Bytes& bytes) {
  try {
    BsonToJson(bytes);
    return true;
  } catch (const CorruptDataError&) {
    return false;
  }
}

void PutLength(Bytes& out, std::size_t length) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(length >> shift));
}

// {"k": text} or {key: 1}, written by hand so that the reader sees exactly these bytes.
Bytes WithText(const std::string& text) {
  Bytes out;
  PutLength(out, 4 + 1 + 2 + 4 + text.size() + 1 + 1);
  out.insert(out.end(), {0x02, 'k', 0});
  PutLength(out, text.size() + 1);
  out.insert(out.end(), text.begin(), text.end());
  out.insert(out.end(), {0, 0});
  return out;
}

Bytes WithKey(const std::string& key) {
  Bytes out;
  PutLength(out, 4 + 1 + key.size() + 1 + 4 + 1);
  out.push_back(0x10);
  out.insert(out.end(), key.begin(), key.end());
  out.insert(out.end(), {0, 1, 0, 0, 0, 0});
  return out;
}

TEST(BsonWriter, TextIsAcceptedExactlyWhereLibbsonAcceptsIt) {
  int accepted = 0;
  for (const std::string& text : TrickyTexts()) {
    const bool textValid = reference::LibbsonValidUtf8(text, true);
    const bool keyValid = text.find('\0') == std::string::npos && reference::LibbsonValidUtf8(text, false);
    accepted += textValid;
    EXPECT_EQ(Writes("k", text), textValid) << HexEncode(AsBytes(text));
    EXPECT_EQ(Writes(text, "v"), keyValid) << HexEncode(AsBytes(text));
    EXPECT_EQ(Reads(WithText(text)), textValid) << HexEncode(AsBytes(text));
    if (text.find('\0') == std::string::npos) {
      EXPECT_EQ(Reads(WithKey(text)), keyValid) << HexEncode(AsBytes(text));
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(accepted, 1000) << "the sample should hold valid text too";
}

}  // namespace
}  // namespace mg
