/*
 * Checks the BSON writer and both readers, the one that keeps key order and the one that does not,
 * against bytes worked out by hand and against each other. Values that cannot be written raise
 * std::invalid_argument, while bytes that cannot be read raise CorruptDataError, and the tests
 * keep the two apart. Many cases patch encoded bytes directly, so they depend on the layout: a
 * 4-byte little-endian total length, then elements of type byte, NUL-ended key and value, then a
 * zero byte.
 */
#include "platform/bson/Bson.h"

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/compress/CorruptDataError.h"
#include "platform/text/Hex.h"

namespace mg::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using nlohmann::json;
using nlohmann::ordered_json;
using namespace std::string_literals;

// One of each element type, in a fixed order; bytes worked out by hand from the BSON layout.
const char* const EveryTypeHex =
    "4d000000"
    "09" "6400" "0100000000000000"          // "d": UTC date-time, 1 ms
    "02" "7300" "02000000" "7800"           // "s": "x"
    "08" "6200" "01"                        // "b": true
    "0a" "6e00"                             // "n": null
    "01" "6600" "000000000000f83f"          // "f": 1.5
    "12" "6c00" "0000000001000000"          // "l": 2^32 as int64
    "03" "6f00" "05000000" "00"             // "o": {}
    "04" "7200" "0c000000" "10300007000000" "00"  // "r": [7]
    "00";

// Members are added in the order of EveryTypeHex. The ordered type keeps that order, and the byte
// comparison fails if either side is rearranged.
ordered_json EveryTypeJson() {
  ordered_json doc = ordered_json::object();
  doc["d"] = BsonDateTime<ordered_json>(1);
  doc["s"] = "x";
  doc["b"] = true;
  doc["n"] = nullptr;
  doc["f"] = 1.5;
  doc["l"] = 4294967296LL;
  doc["o"] = ordered_json::object();
  doc["r"] = ordered_json::array({7});
  return doc;
}

TEST(Bson, WritesEachTypeAsItsBsonElement) {
  EXPECT_EQ(HexEncode(JsonToBson(EveryTypeJson())), EveryTypeHex);
  EXPECT_EQ(BsonToOrderedJson(HexDecode(EveryTypeHex)), EveryTypeJson());
  // The length 0x0c is 12: 4 for itself, 1 type, 2 for the key and its NUL, 4 for the int32 and 1
  // terminator.
  EXPECT_EQ(HexEncode(JsonToBson(json{{"a", 1}})), "0c000000" "10" "6100" "01000000" "00");
  EXPECT_EQ(HexEncode(JsonToBson(json::object())), "0500000000");
}

TEST(Bson, RoundTripsASaveShapedDocument) {
  ordered_json doc = ordered_json::parse(R"({
    "header": {"serializationVersion": 8},
    "Rewarder": {"DelayRewards": {"0f8fad5b-d9cb-469f-a165-70867728950e": {
        "$type": "Wallet.CurrencyRewardData, Wallet", "currencyType": "Gems", "currencyAmount": 150.0}}},
    "Wallet": {"accounts": [{"currency": "Gems", "amount": 12.5, "spent": 0.0}, {"currency": "Keys", "amount": 3e300}]},
    "EndlessMode": {"Damage": 9223372036854775807, "Low": -9223372036854775808, "Min32": -2147483648,
                    "Max32": 2147483647, "Negative": -1, "Zero": 0, "Flags": [true, false, null],
                    "Nested": [[1, [2, [3]]], {}, []]},
    "Texts": {"empty": "", "accents": "d\u00e9fense", "emoji": "\ud83d\udee1", "nul": "a\u0000b"}
  })");
  doc["header"]["saveDate"] = BsonDateTime<ordered_json>(1714564800123);
  // A negative date-time lies before 1970; this one is a day and a millisecond earlier, so it also
  // catches reading the value as unsigned.
  doc["LevelTimer"] = {{"FirstOpen", BsonDateTime<ordered_json>(-86400001)}, {"PlayTime", -0.25}};

  const Bytes bytes = JsonToBson(doc);
  const ordered_json back = BsonToOrderedJson(bytes);
  EXPECT_EQ(back, doc);
  EXPECT_EQ(back.begin().key(), "header") << "stored order is kept";
  EXPECT_EQ(BsonDateTimeMs(back["header"]["saveDate"]), 1714564800123);
  EXPECT_EQ(BsonDateTimeMs(back["LevelTimer"]["FirstOpen"]), -86400001);
  // 150.0 has no fraction, yet it must come back as a double and not be narrowed to an integer.
  EXPECT_TRUE(back["Rewarder"]["DelayRewards"].begin()->at("currencyAmount").is_number_float());
  // The s suffix keeps the text after the embedded NUL; a plain literal would end at "a".
  EXPECT_EQ(back["Texts"]["nul"].get<std::string>(), "a\0b"s);

  // The unordered form holds the same values.
  EXPECT_EQ(BsonToJson(bytes), json::parse(doc.dump()));
  // Only the sizes are compared: the unordered form sorts its keys, so the elements move but their
  // total length stays the same.
  EXPECT_EQ(JsonToBson(BsonToJson(bytes)).size(), bytes.size());

  // JSON text has no infinity, so this value is checked on its own and not through parse or dump.
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(BsonToJson(JsonToBson(json{{"x", -infinity}}))["x"].get<double>(), -infinity);
}

TEST(Bson, IntegersTakeTheNarrowestBsonWidth) {
  struct Case {
    json value;
    std::uint8_t type;
  };
  // The int32 limits take type 0x10 and one step beyond them, 2147483648 and -2147483649, takes
  // 0x12. Unsigned input follows the same ranges, and 2.0 stays a double (0x01) although it is
  // whole.
  const Case cases[] = {
      {0, 0x10},
      {2147483647, 0x10},
      {-2147483648LL, 0x10},
      {2147483648LL, 0x12},
      {-2147483649LL, 0x12},
      {json(std::uint64_t{5}), 0x10},
      {json(std::uint64_t{9223372036854775807ULL}), 0x12},
      {2.0, 0x01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    const Bytes bytes = JsonToBson(json{{"n", c.value}});
    // The first element's type byte comes right after the 4-byte length.
    EXPECT_EQ(bytes[4], c.type);
    EXPECT_EQ(BsonToJson(bytes)["n"], c.value);
  }
}

TEST(Bson, ValuesWithNoBsonFormAreRefused) {
  json tooDeep = json::object();
  // The innermost object counts as a level, so this makes BsonMaxDepth + 1 documents, one too
  // many; the loop below stops one earlier and lands exactly on the limit.
  for (int i = 0; i < BsonMaxDepth; ++i) tooDeep = json{{"a", tooDeep}};
  json deepEnough = json::object();
  for (int i = 0; i < BsonMaxDepth - 1; ++i) deepEnough = json{{"a", deepEnough}};

  // The root must be an object, and one of the form {"$date": n} counts as a date-time value, so
  // it is refused as a root too. A NUL in a key is refused because BSON keys end at their first
  // NUL; in string values it is allowed, since those carry a length.
  const std::pair<const char*, json> cases[] = {
      {"array root", json::array({1})},
      {"string root", "text"},
      {"date-time root", BsonDateTime(5)},
      {"binary value", json{{"b", json::binary({1, 2})}}},
      {"invalid UTF-8 text", json{{"s", "\xff\xfe"}}},
      {"invalid UTF-8 key", json{{"\xc3", 1}}},
      {"NUL in a key", json{{"a\0b"s, 1}}},
      {"text date-time", json{{"d", {{"$date", "2024-05-01"}}}}},
      {"fractional date-time", json{{"d", {{"$date", 1.5}}}}},
      {"unsigned above int64", json{{"n", std::numeric_limits<std::uint64_t>::max()}}},
      {"nested too deeply", tooDeep},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(JsonToBson(value), std::invalid_argument);
  }
  EXPECT_NO_THROW(BsonToJson(JsonToBson(deepEnough)));
  // "$date" beside other members is an ordinary object member.
  EXPECT_EQ(BsonToJson(JsonToBson(json{{"o", {{"$date", 1}, {"x", 2}}}}))["o"]["x"], 2);
}

// {"a": {"a": ... {}}} with `depth` documents in all, built front to back.
Bytes Nested(int depth) {
  Bytes doc;
  for (int level = depth - 1; level >= 1; --level) {
    // An empty document takes 5 bytes and each wrapper adds 8: 4 length, 1 type, 2 key and 1
    // terminator. Nested(3) therefore declares 21, 13 and 5.
    const auto size = static_cast<std::uint32_t>(5 + 8 * level);
    doc.insert(doc.end(), {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                           static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24), 0x03, 'a', 0});
  }
  doc.insert(doc.end(), {5, 0, 0, 0, 0});
  // One terminator for each wrapper; the innermost document already has its own.
  doc.insert(doc.end(), static_cast<std::size_t>(depth - 1), 0);
  return doc;
}

TEST(Bson, CorruptDocumentsAreErrors) {
  // The 12-byte {"a": 1} is the base of the size cases, declared once as 13 and once as 11. From
  // "last byte not zero" onwards the outer length matches the data, so a reader that checked only
  // that length would let these through.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"shorter than a document", "05000000"},
      {"declared size above the data", "0d000000" "10" "6100" "01000000" "00"},
      {"declared size below the data", "0b000000" "10" "6100" "01000000" "00"},
      {"trailing bytes", "0c000000" "10" "6100" "01000000" "00" "00"},
      {"negative declared size", "ffffffff" "10" "6100" "01000000" "00"},
      {"last byte not zero", "0c000000" "10" "6100" "01000000" "01"},
      {"terminator before the end", "0c000000" "00" "6100" "01000000" "00"},
      {"int32 cut short", "0a000000" "10" "6100" "0100" "00"},
      {"key runs to the end", "08000000" "10" "616161"},
      {"string length past the end", "0e000000" "02" "7300" "03000000" "7800" "00"},
      {"string length zero", "0e000000" "02" "7300" "00000000" "7800" "00"},
      {"string without its NUL", "0e000000" "02" "7300" "02000000" "7841" "00"},
      {"string not UTF-8", "0e000000" "02" "7300" "02000000" "ff00" "00"},
      {"key not UTF-8", "0c000000" "10" "ff00" "01000000" "00"},
      {"inner document longer than its room", "0d000000" "03" "6f00" "06000000" "00" "00"},
      {"inner document shorter than an empty one", "0d000000" "03" "6f00" "04000000" "00" "00"},
      {"inner document without its terminator", "0d000000" "03" "6f00" "05000000" "01" "00"},
      {"inner array without its terminator", "0d000000" "04" "7200" "05000000" "01" "00"},
      {"inner terminator before its end", "0f000000" "03" "6f00" "07000000" "00" "4100" "00"},
      {"bool that is neither 0 nor 1", "09000000" "08" "6200" "02" "00"},
      {"binary element", "0e000000" "05" "6200" "01000000" "00" "41" "00"},
      {"object id element", "14000000" "07" "6f00" "000102030405060708090a0b" "00"},
      {"unknown type byte", "0c000000" "7e" "6100" "01000000" "00"},
  };
  for (const auto& [name, hex] : cases) {
    SCOPED_TRACE(name);
    // Both readers get each input, since they build different trees and must agree on what is
    // corrupt.
    EXPECT_THROW(BsonToJson(HexDecode(hex)), CorruptDataError);
    EXPECT_THROW(BsonToOrderedJson(HexDecode(hex)), CorruptDataError);
  }
}

// Deep nesting must stop at the depth cap, long before any recursion could exhaust the stack.
TEST(Bson, NestingIsCappedWhenReading) {
  EXPECT_EQ(BsonToJson(Nested(3)), json::parse(R"({"a":{"a":{}}})"));
  EXPECT_NO_THROW(BsonToJson(Nested(BsonMaxDepth)));
  EXPECT_THROW(BsonToJson(Nested(BsonMaxDepth + 1)), CorruptDataError);
  // About 1.6 MB of nested headers; the error has to come at the cap and not after the whole depth
  // has been entered.
  EXPECT_THROW(BsonToJson(Nested(200000)), CorruptDataError);
}

TEST(Bson, DuplicateKeysFollowTheChosenRule) {
  // Three int32 elements, a = 1, b = 2, a = 3: 4 + 3 * 7 + 1 = 26 bytes, which is the 0x1a in
  // front.
  const Bytes doc = HexDecode("1a000000" "10610001000000" "10620002000000" "10610003000000" "00");
  const ordered_json kept = BsonToOrderedJson(doc);
  // By default the last value wins but the key keeps its first place, so "a" holds 3 and still
  // comes before "b".
  EXPECT_EQ(kept.dump(), R"({"a":3,"b":2})");
  EXPECT_THROW(BsonToOrderedJson(doc, {BsonDuplicateKeys::Reject}), CorruptDataError);
  EXPECT_THROW(BsonToJson(doc, {BsonDuplicateKeys::Reject}), CorruptDataError);
  // The same with enough keys that lookups go through an index: k0..k19, then k3 again.
  ordered_json many = ordered_json::object();
  for (int i = 0; i < 20; ++i) many["k" + std::to_string(i)] = i;
  Bytes manyBytes = JsonToBson(many);
  const Bytes again = HexDecode("106b330063000000");  // "k3": 99
  // The new element goes before the final zero byte, which must stay last.
  manyBytes.insert(manyBytes.end() - 1, again.begin(), again.end());
  // The document is now 183 bytes, so rewriting the lowest length byte is enough; from 256 on, all
  // four would need it, as done further down.
  manyBytes[0] = static_cast<std::uint8_t>(manyBytes.size());
  const ordered_json manyKept = BsonToOrderedJson(manyBytes);
  EXPECT_EQ(manyKept.size(), 20u);
  EXPECT_EQ(manyKept["k3"], 99);
  // The repeated key keeps its original position, the fourth, instead of moving to the end.
  EXPECT_EQ(std::next(manyKept.begin(), 3).key(), "k3");
  EXPECT_EQ(BsonToJson(manyBytes)["k3"], 99);
  EXPECT_THROW(BsonToOrderedJson(manyBytes, {BsonDuplicateKeys::Reject}), CorruptDataError);
  EXPECT_THROW(BsonToJson(manyBytes, {BsonDuplicateKeys::Reject}), CorruptDataError);

  // Thousands of keys (a pending rewards map), long ones, the repeat far in.
  ordered_json rewards = ordered_json::object();
  for (int i = 0; i < 5000; ++i) rewards["reward-" + std::to_string(i * 7919) + "-0123456789abcdef"] = i;
  ordered_json repeated = rewards;
  Bytes rewardBytes = JsonToBson(rewards);
  // Rejecting duplicates must not mistake any of the 5000 distinct keys for another, although they
  // share long prefixes and endings.
  EXPECT_EQ(BsonToOrderedJson(rewardBytes, {BsonDuplicateKeys::Reject}), rewards);
  const Bytes tail = JsonToBson(ordered_json{{"reward-" + std::to_string(4321 * 7919) + "-0123456789abcdef", -1}});
  // Dropping the 4 length bytes and the terminator leaves the bare element, ready to be spliced
  // into the larger document.
  rewardBytes.insert(rewardBytes.end() - 1, tail.begin() + 4, tail.end() - 1);  // its one element
  const auto total = static_cast<std::uint32_t>(rewardBytes.size());
  // Little-endian, lowest byte first; the total is far above 255, so all four bytes are rewritten.
  for (int i = 0; i < 4; ++i) rewardBytes[i] = static_cast<std::uint8_t>(total >> (8 * i));
  EXPECT_THROW(BsonToOrderedJson(rewardBytes, {BsonDuplicateKeys::Reject}), CorruptDataError);
  repeated["reward-" + std::to_string(4321 * 7919) + "-0123456789abcdef"] = -1;
  EXPECT_EQ(BsonToOrderedJson(rewardBytes), repeated);

  // Array keys are positions, never duplicates.
  EXPECT_EQ(BsonToJson(JsonToBson(json{{"r", {1, 1}}}), {BsonDuplicateKeys::Reject})["r"], json({1, 1}));
}

// Keys are found and checked a word at a time, so every length, every place of a multi-byte
// character and every place of a bad byte matters, most of all at the very end of the input.
TEST(Bson, KeysOfEveryLengthAndPlaceReadBack) {
  // Starts at the empty key, which is legal. With eight-byte words, 24 reaches three full words
  // and passes through each partial length on the way.
  for (std::size_t length = 0; length <= 24; ++length) {
    SCOPED_TRACE(length);
    std::string key(length, 'k');
    // Distinct letters, 'a' up to 'x' at length 24, so a byte read from the wrong place changes
    // the key.
    for (std::size_t i = 0; i < length; ++i) key[i] = static_cast<char>('a' + i);
    // The key on its own (its NUL then lies just before the input's last byte), and first of two.
    const ordered_json alone = {{key, 1}};
    EXPECT_EQ(BsonToOrderedJson(JsonToBson(alone)), alone);
    const ordered_json first = {{key, 1}, {"z", 2}};
    EXPECT_EQ(BsonToOrderedJson(JsonToBson(first)), first);
    // Shorter keys have no room for a two-byte character, and with a single letter the first and
    // last variants below would both be "Z".
    if (length < 2) continue;
    // A two-byte character (é) at every place, and a stray continuation byte at every place.
    for (std::size_t at = 0; at + 2 <= length; ++at) {
      std::string wide = key;
      // Two letters give way to two bytes, so the key's length in bytes stays as it was.
      wide.replace(at, 2, "\xc3\xa9");
      const ordered_json doc = {{wide, true}};
      EXPECT_EQ(BsonToOrderedJson(JsonToBson(doc)), doc) << "at " << at;
      Bytes bytes = JsonToBson(ordered_json{{key, true}});
      bytes[4 + 1 + at] = 0x80;  // past the length and the type byte
      EXPECT_THROW(BsonToOrderedJson(bytes), CorruptDataError) << "at " << at;
      EXPECT_THROW(BsonToJson(bytes), CorruptDataError) << "at " << at;
    }
    // Keys of one length that differ only in their first or only in their last byte are distinct;
    // the same key twice is a duplicate.
    std::string firstDiffers = key, lastDiffers = key;
    firstDiffers.front() = 'Z';
    lastDiffers.back() = 'Z';
    const ordered_json distinct = {{key, 1}, {firstDiffers, 2}, {lastDiffers, 3}};
    EXPECT_EQ(BsonToOrderedJson(JsonToBson(distinct), {BsonDuplicateKeys::Reject}), distinct);
    Bytes twice = JsonToBson(ordered_json{{key, 1}, {lastDiffers, 2}});
    // Skips the length (4), type (1), first key with its NUL (length + 1), int32 (4) and second
    // type (1), then goes to the last byte of the second key. For length 2 that is offset 14. Only
    // a key byte changes, so the declared size stays right.
    twice[4 + 1 + length + 1 + 4 + 1 + length - 1] = static_cast<std::uint8_t>(key.back());  // lastDiffers -> key
    EXPECT_THROW(BsonToOrderedJson(twice, {BsonDuplicateKeys::Reject}), CorruptDataError);
  }
}

// A document freed with FreeDocument ends null with every node released (the sanitiser build
// reports anything left over), however deep it is.
TEST(Bson, FreeDocumentReleasesTreesOfAnyDepth) {
  // Wraps a leaf in alternating arrays and objects, each with an extra integer beside the nested
  // value, so freeing has to deal with siblings as well as depth in both container kinds.
  auto deep = [](int levels) {
    ordered_json value = "leaf";
    for (int i = 0; i < levels; ++i)
      value = i % 2 ? ordered_json{{"a", std::move(value)}, {"b", i}} : ordered_json::array({std::move(value), i});
    return value;
  };
  ordered_json saveShaped = BsonToOrderedJson(JsonToBson(EveryTypeJson()));
  for (int i = 0; i < 50; ++i) saveShaped["cells"].push_back(EveryTypeJson());
  // The deepest tree is built in memory because the reader would refuse it as bytes; freeing must
  // not depend on the reader's cap.
  const std::pair<const char*, ordered_json> cases[] = {
      {"decoded save", saveShaped},
      {"empty object", ordered_json::object()},
      {"scalar", ordered_json("text")},
      {"at the depth limit", deep(BsonMaxDepth)},
      {"far past the depth limit", deep(5 * BsonMaxDepth)},
  };
  for (const auto& [name, document] : cases) {
    SCOPED_TRACE(name);
    // FreeDocument empties its argument, so it is given a copy and the original stays intact for
    // the unordered pass below.
    ordered_json ordered = document;
    FreeDocument(ordered);
    EXPECT_TRUE(ordered.is_null());
    json unordered = document;
    FreeDocument(unordered);
    EXPECT_TRUE(unordered.is_null());
  }
}

TEST(Bson, RandomDamageIsAnErrorOrADecodeNeverACrash) {
  const Bytes good = HexDecode(EveryTypeHex);
  // A fixed seed gives the same damage on each run, so a failing round can be repeated.
  std::mt19937 engine(99);
  int errors = 0;
  for (int round = 0; round < 5000; ++round) {
    Bytes damaged = good;
    // One round in four cuts the data short. The remainder is always below the full 77 bytes, so
    // the declared length no longer fits and these 1250 rounds must all be errors.
    if (round % 4 == 0) {
      damaged.resize(engine() % damaged.size());
    } else {
      // Writes one to three random bytes, depending on the round.
      for (int n = 0; n <= round % 3; ++n) damaged[engine() % damaged.size()] = static_cast<std::uint8_t>(engine());
    }
    try {
      // Damage may still leave a readable document, such as one with a different integer, so
      // success is allowed; an exception other than CorruptDataError would escape and fail the
      // test.
      BsonToOrderedJson(damaged);
    } catch (const CorruptDataError&) {
      ++errors;
    }
  }
  // The cut rounds supply 1250 errors, so at least 751 must come from overwritten bytes, which
  // shows that such damage is really noticed.
  EXPECT_GT(errors, 2000);
}

}  // namespace
}  // namespace mg::test
