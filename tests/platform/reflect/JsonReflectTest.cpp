/*
 * Checks how described structs are read from and written to JSON. A struct lists its fields in a
 * static Describe function, and that list drives writing in order, reading by name and lookup of
 * single fields. Polymorphic pointers also need a registry that ties type tags to classes; tests
 * pass the fixture's registry through the options, or leave it out to use the global one. An
 * ordinary read gathers errors with their paths and carries on, so the tests look at both the
 * filled values and the error list.
 */
#include "platform/reflect/JsonReflect.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ReflectTestTypes.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;

// googletest builds a new fixture for each test, so a type that one test adds to this registry is
// gone in the next. The options hold the registry's address and must not outlive the fixture.
class JsonReflect : public ::testing::Test {
 protected:
  JsonReflect() { RegisterTestTypes(registry); }
  ReadOptions Reading() const { return {&registry}; }
  WriteOptions Writing() const { return {&registry}; }
  TypeRegistry registry;
};

// Compares whole paths: an error at "inners[2].level" does not count as one at "inners[2]".
bool HasErrorAt(const ReadResult& result, const std::string& path) {
  for (const auto& error : result.errors)
    if (error.path == path) return true;
  return false;
}

Everything FullSample() {
  Everything value;
  value.flag = true;
  value.i8 = std::numeric_limits<std::int8_t>::min();
  value.u8 = std::numeric_limits<std::uint8_t>::max();
  value.i16 = -12345;
  value.u16 = 54321;
  value.i32 = std::numeric_limits<std::int32_t>::min();
  value.u32 = std::numeric_limits<std::uint32_t>::max();
  value.i64 = std::numeric_limits<std::int64_t>::min();
  value.u64 = std::numeric_limits<std::uint64_t>::max();
  value.f = 0.1f;
  value.d = 1.0 / 3.0;
  value.s = "text with \"quotes\" and ünïcödé";
  value.tier = Tier::Gold;
  value.numbers = {3, 1, 2};
  value.inners = {{2, "a"}, {3, "b"}};
  value.byName = {{"x", {4, "x"}}, {"y", {5, "y"}}};
  value.byTier = {{Tier::Silver, 7}, {Tier::Gold, 9}};
  value.byNumber = {{-3, "minus three"}, {10, "ten"}};
  // A present zero, which must stay distinct from an optional that holds nothing.
  value.maybe = 0;
  value.maybeInner = Inner{8, "opt"};
  value.nested = {6, "nested"};
  auto reward = std::make_shared<CurrencyReward>();
  reward->id = "r1";
  reward->currency = "Gems";
  reward->amount = 50;
  value.reward = reward;
  auto chest = std::make_unique<ChestReward>();
  chest->chests = 3;
  value.owned = std::move(chest);
  value.pending["7d3c"] = reward;
  value.pending["plain"] = std::make_shared<Reward>();
  auto goal = std::make_shared<ReachTurnGoal>();
  goal->turn = 25;
  value.goals = {goal};
  value.when = FromUnixMilliseconds(1714564800123);
  value.raw = Json::parse(R"({"any":[1,"two",null]})");
  value.SetHidden(42);
  return value;
}

TEST_F(JsonReflect, EveryFieldKindSurvivesATextRoundTrip) {
  const Everything original = FullSample();
  const std::string text = WriteJsonText(original, -1, Writing());

  Everything copy;
  const ReadResult result = ReadJsonText(text, copy, Reading());
  ASSERT_TRUE(result.Ok()) << result.ToString();

  EXPECT_EQ(copy.flag, original.flag);
  EXPECT_EQ(copy.i8, original.i8);
  EXPECT_EQ(copy.u8, original.u8);
  EXPECT_EQ(copy.i16, original.i16);
  EXPECT_EQ(copy.u16, original.u16);
  EXPECT_EQ(copy.i32, original.i32);
  EXPECT_EQ(copy.u32, original.u32);
  EXPECT_EQ(copy.i64, original.i64);
  EXPECT_EQ(copy.u64, original.u64);
  EXPECT_EQ(copy.f, original.f);
  EXPECT_EQ(copy.d, original.d);
  EXPECT_EQ(copy.s, original.s);
  EXPECT_EQ(copy.tier, original.tier);
  EXPECT_EQ(copy.numbers, original.numbers);
  EXPECT_EQ(copy.inners, original.inners);
  EXPECT_EQ(copy.byName, original.byName);
  EXPECT_EQ(copy.byTier, original.byTier);
  EXPECT_EQ(copy.byNumber, original.byNumber);
  EXPECT_EQ(copy.maybe, original.maybe);
  EXPECT_EQ(copy.maybeInner, original.maybeInner);
  EXPECT_EQ(copy.nested, original.nested);
  // The declared type is only the base, so the cast succeeds only if the tag in the text led to
  // the derived class.
  auto reward = std::dynamic_pointer_cast<CurrencyReward>(copy.reward);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->id, "r1");
  EXPECT_EQ(reward->currency, "Gems");
  EXPECT_EQ(reward->amount, 50);
  auto* chest = dynamic_cast<ChestReward*>(copy.owned.get());
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->chests, 3);
  ASSERT_EQ(copy.pending.size(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<CurrencyReward>(copy.pending["7d3c"]), nullptr);
  ASSERT_NE(copy.pending["plain"], nullptr);
  // typeid of the dereferenced pointer gives the actual class, which shows that the untagged entry
  // became a plain Reward and not a class derived from it.
  EXPECT_EQ(typeid(*copy.pending["plain"]), typeid(Reward));
  ASSERT_EQ(copy.goals.size(), 1u);
  EXPECT_EQ(copy.goals[0]->Target(), 25);
  EXPECT_EQ(copy.when, original.when);
  EXPECT_EQ(copy.raw, original.raw);
  EXPECT_EQ(copy.GetHidden(), 42);

  // A second write of the copy is the same text: nothing drifts.
  EXPECT_EQ(WriteJsonText(copy, -1, Writing()), text);
}

TEST_F(JsonReflect, WrittenFormHasNamesTagsFirstAndNoNulls) {
  Everything value = FullSample();
  // Emptied so that the checks below can show that the three members are left out altogether,
  // rather than written as null.
  value.maybe.reset();
  value.maybeInner.reset();
  value.owned.reset();
  const Json json = WriteJson(value, Writing());

  EXPECT_EQ(json["tier"], "Gold");
  EXPECT_EQ(json["byTier"], Json::parse(R"({"Silver":7,"Gold":9})"));
  // JSON object keys are strings, so the number -3 is written as text; it comes first because the
  // map is ordered by number.
  EXPECT_EQ(json["byNumber"].begin().key(), "-3");
  EXPECT_FALSE(json.contains("maybe"));
  EXPECT_FALSE(json.contains("maybeInner"));
  EXPECT_FALSE(json.contains("owned"));
  // Widened to double, 0.1f would print as 0.10000000149011612. The shortest text that gives the
  // same float back is expected instead.
  EXPECT_EQ(json["f"].dump(), "0.1");
  EXPECT_EQ(json["when"], "2024-05-01T12:00:00.123Z");
  EXPECT_EQ(json["i64"].dump(), "-9223372036854775808");
  EXPECT_EQ(json["u64"].dump(), "18446744073709551615");

  const Json& reward = json["reward"];
  EXPECT_EQ(reward.begin().key(), "$type");
  EXPECT_EQ(reward["$type"], "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet");
  // Comparing the text checks the order of members as well as their values, and shows that the
  // JSON names currencyType and currencyAmount differ from the C++ names currency and amount.
  EXPECT_EQ(reward.dump(),
            R"({"$type":"Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet","id":"r1",)"
            R"("currencyType":"Gems","currencyAmount":50.0})");
  // The declared type itself carries no tag.
  EXPECT_FALSE(json["pending"]["plain"].contains("$type"));

  // Fields come in declaration order.
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys.front(), "flag");
  EXPECT_EQ(keys.back(), "hidden");
}

TEST_F(JsonReflect, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  Everything value;
  value.s = "kept";
  value.nested = {9, "kept too"};
  value.numbers = {1, 2};
  const ReadResult result =
      ReadJsonText(R"({"unknownMember": 5, "nested": {"name": "renamed", "extra": true}, "i32": 4})", value, Reading());
  ASSERT_TRUE(result.Ok()) << result.ToString();
  EXPECT_EQ(value.s, "kept");
  EXPECT_EQ(value.numbers, (std::vector<int>{1, 2}));
  // The nested object is filled in place: the text gives only its name, so the level of 9 set
  // before the read stays.
  EXPECT_EQ(value.nested.level, 9);
  EXPECT_EQ(value.nested.name, "renamed");
  EXPECT_EQ(value.i32, 4);
}

TEST_F(JsonReflect, NullsLeaveTheDefault) {
  Everything value;
  value.s = "kept";
  // Not a default but a value set before the read. A null member keeps whatever the object held,
  // so the optional stays 3 instead of becoming empty, and the reward pointer below stays set.
  value.maybe = 3;
  value.reward = std::make_shared<Reward>();
  const ReadResult result = ReadJsonText(R"({"s": null, "maybe": null, "reward": null, "nested": null})", value);
  ASSERT_TRUE(result.Ok()) << result.ToString();
  EXPECT_EQ(value.s, "kept");
  EXPECT_EQ(value.maybe, 3);
  EXPECT_NE(value.reward, nullptr);

  // Inside an array, a null is an empty pointer, and an error for a plain value.
  Everything list;
  const ReadResult listResult =
      ReadJsonText(R"({"goals": [null, {"$type": "Game.ReachTurnGoal, Game"}], "numbers": [1, null, 3]})", list,
                   Reading());
  ASSERT_EQ(list.goals.size(), 2u);
  EXPECT_EQ(list.goals[0], nullptr);
  EXPECT_EQ(list.goals[1]->Target(), 10);
  // The refused null takes no slot, so 3 moves up to index 1, while the error path counts
  // positions in the JSON array.
  EXPECT_EQ(list.numbers, (std::vector<int>{1, 3}));
  EXPECT_TRUE(HasErrorAt(listResult, "numbers[1]"));
}

// Two of the names differ only in case, so a match that ignores case cannot tell them apart and
// the exact spelling has to decide.
struct Cased {
  int level = 0;
  int Level = 0;
  int speed = 0;
  static auto Describe() {
    return Fields(Field("level", &Cased::level), Field("Level", &Cased::Level), Field("speed", &Cased::speed));
  }
};

TEST_F(JsonReflect, NamesMatchExactlyFirstThenIgnoringCase) {
  struct Case {
    const char* json;
    int level, Level, speed;
  };
  // In the last case both fields find their exact names, so "LEVEL" goes to neither; as an unknown
  // member it is ignored without an error.
  const Case cases[] = {
      {R"({"SPEED": 3})", 0, 0, 3},                     // a differently spelt name fills the field
      {R"({"Speed": 1, "speed": 2})", 0, 0, 2},         // the exact spelling wins wherever it stands
      {R"({"speed": 2, "SPEED": 1})", 0, 0, 2},
      {R"({"Level": 7})", 0, 7, 0},                     // the exact name of another field is not borrowed
      {R"({"LEVEL": 5})", 5, 5, 0},                     // no exact match for either: both take it
      {R"({"level": 1, "Level": 2, "LEVEL": 3})", 1, 2, 0},
  };
  for (const auto& c : cases) {
    Cased value;
    ASSERT_TRUE(ReadJsonText(c.json, value).Ok()) << c.json;
    EXPECT_EQ(value.level, c.level) << c.json;
    EXPECT_EQ(value.Level, c.Level) << c.json;
    EXPECT_EQ(value.speed, c.speed) << c.json;
  }
}

TEST_F(JsonReflect, EnumsReadByNameOrNumber) {
  struct Case {
    Json json;
    bool ok;
    Tier expected;
  };
  // A number must be the value of a named entry: 5 is Gold and 1 is Silver, but 2 is refused
  // although it lies between them. Refused cases expect Bronze because that is what a new
  // Everything holds.
  const Case cases[] = {
      {"Gold", true, Tier::Gold},      {"gOLD", true, Tier::Gold},    {5, true, Tier::Gold},
      {1, true, Tier::Silver},         {2, false, Tier::Bronze},      {"Platinum", false, Tier::Bronze},
      {true, false, Tier::Bronze},     {1.5, false, Tier::Bronze},    {"", false, Tier::Bronze},
  };
  for (const auto& c : cases) {
    Everything value;
    // A braced list holding one pair that starts with a string becomes an object, so this builds
    // {"tier": ...} and not an array.
    const ReadResult result = ReadJson(Json{{"tier", c.json}}, value);
    EXPECT_EQ(result.Ok(), c.ok) << c.json.dump();
    EXPECT_EQ(value.tier, c.expected) << c.json.dump();
    if (!c.ok) {
      EXPECT_TRUE(HasErrorAt(result, "tier")) << c.json.dump();
    }
  }
  EXPECT_EQ(EnumToName(Tier::Silver), "Silver");
  EXPECT_EQ(WriteJson(static_cast<Tier>(3)), 3) << "a value without a name is written as its number";
}

TEST_F(JsonReflect, TypeTagsResolveOnlyThroughTheRegistry) {
  Everything value;
  // The pending entries cover a full tag, an alias placed after another member, tags that must be
  // refused and an entry without a tag. The last member shows that reading goes on after all these
  // errors.
  const ReadResult result = ReadJsonText(R"({
      "pending": {
        "known":   {"$type": "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet",
                    "currencyType": "Gems", "currencyAmount": 5},
        "alias":   {"currencyAmount": 6, "$type": "CurrencyRewardData"},
        "unknown": {"$type": "System.IO.FileInfo, mscorlib", "currencyAmount": 7},
        "stranger":{"$type": "Game.Stranger, Game"},
        "untagged":{"id": "base"},
        "badTag":  {"$type": 12}
      },
      "goals": [{"Turn": 3}, {"$type": "Game.ReachTurnGoal, Game", "Turn": 4}],
      "s": "still read"
    })",
                                         value, Reading());

  ASSERT_EQ(value.pending.count("known"), 1u);
  auto known = std::dynamic_pointer_cast<CurrencyReward>(value.pending["known"]);
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->currency, "Gems");
  EXPECT_EQ(known->amount, 5);
  auto alias = std::dynamic_pointer_cast<CurrencyReward>(value.pending["alias"]);
  ASSERT_NE(alias, nullptr) << "an alias is accepted, and the tag need not come first";
  EXPECT_EQ(alias->amount, 6);
  ASSERT_NE(value.pending["untagged"], nullptr) << "a concrete declared type needs no tag";
  EXPECT_EQ(value.pending["untagged"]->id, "base");

  // A refused entry leaves no key behind. count is used because operator[] would itself insert an
  // empty entry.
  EXPECT_EQ(value.pending.count("unknown"), 0u);
  EXPECT_EQ(value.pending.count("stranger"), 0u);
  EXPECT_EQ(value.pending.count("badTag"), 0u);
  EXPECT_TRUE(HasErrorAt(result, "pending.unknown"));
  EXPECT_TRUE(HasErrorAt(result, "pending.stranger"));
  EXPECT_TRUE(HasErrorAt(result, "pending.badTag"));
  EXPECT_NE(result.ToString().find("unknown type \"System.IO.FileInfo, mscorlib\""), std::string::npos);

  // An abstract declared type cannot be made without a tag.
  ASSERT_EQ(value.goals.size(), 1u);
  // The untagged goal was dropped, so the tagged one, second in the JSON, is now at index 0.
  EXPECT_EQ(value.goals[0]->Target(), 4);
  EXPECT_TRUE(HasErrorAt(result, "goals[0]"));

  EXPECT_EQ(value.s, "still read");
  // Three errors come from pending and one from goals. The exact count also shows that the
  // accepted entries reported nothing.
  EXPECT_EQ(result.errors.size(), 4u) << result.ToString();
}

TEST_F(JsonReflect, TagsFromAnotherRegistryAreUnknown) {
  Everything value;
  const ReadResult result =
      ReadJsonText(R"({"reward": {"$type": "Game.ChestReward, Game", "chests": 2}})", value);  // global registry
  EXPECT_TRUE(HasErrorAt(result, "reward"));
  // With the tag unresolved nothing is created: the reader does not fall back to a plain Reward,
  // which would silently lose the derived members.
  EXPECT_EQ(value.reward, nullptr);
}

TEST_F(JsonReflect, WritingWhatCouldNotBeReadBackFails) {
  struct Unlisted : Reward {};
  Everything value;
  value.reward = std::make_shared<Unlisted>();
  // No tag is known for this local class. Written without one, it would come back as a plain
  // Reward, so the writer throws instead.
  EXPECT_THROW(WriteJson(value, Writing()), std::logic_error);

  struct NotAsReward : Reward {};
  registry.Register<NotAsReward>("NotAsReward");  // registered, but not as a Reward
  value.reward = std::make_shared<NotAsReward>();
  EXPECT_THROW(WriteJson(value, Writing()), std::logic_error);
}

TEST_F(JsonReflect, AWrongValueIsReportedAndTheOthersStillFill) {
  Everything value;
  // Set before the read, so that the checks can tell a value left alone from one reset to its
  // default.
  value.i32 = 11;
  value.u8 = 12;
  // Values are refused rather than converted: 300 does not fit in the 8-bit field, and 1 is not
  // accepted as a bool. The good members between the bad ones must still be filled.
  const ReadResult result = ReadJsonText(R"({
      "i32": "abc", "u8": 300, "s": "ok", "d": 1.5, "numbers": [1, "x", 3],
      "inners": [{"level": 2}, 5, {"level": "high", "name": "n"}],
      "byName": {"a": {"level": 1}, "b": []},
      "flag": 1, "when": "yesterday", "nested": [1]
    })",
                                         value);
  EXPECT_EQ(value.i32, 11);
  EXPECT_EQ(value.u8, 12);
  EXPECT_EQ(value.s, "ok");
  EXPECT_EQ(value.d, 1.5);
  EXPECT_EQ(value.numbers, (std::vector<int>{1, 3}));
  // The element 5 is not an object and is dropped, so the third JSON element becomes inners[1]
  // here, while its error is still reported under inners[2].level.
  ASSERT_EQ(value.inners.size(), 2u);
  EXPECT_EQ(value.inners[1].level, 1) << "the bad member keeps its default, the element's other members fill";
  EXPECT_EQ(value.inners[1].name, "n");
  EXPECT_EQ(value.byName.count("a"), 1u);
  EXPECT_EQ(value.byName.count("b"), 0u);
  EXPECT_FALSE(value.flag);

  for (const char* path : {"i32", "u8", "numbers[1]", "inners[1]", "inners[2].level", "byName.b", "flag", "when",
                           "nested"})
    EXPECT_TRUE(HasErrorAt(result, path)) << path << "\n" << result.ToString();
  // Nine is the number of paths listed above. An error inside an element is therefore reported
  // once, at the innermost path, and not again for the element or list around it.
  EXPECT_EQ(result.errors.size(), 9u) << result.ToString();
}

TEST_F(JsonReflect, NumbersAreCheckedAgainstTheFieldType) {
  struct Case {
    const char* member;
    Json json;
    bool ok;
  };
  // What counts is whether the value fits without loss: 150.0 is whole and passes for an int, but
  // 1.5 is not. 9223372036854775808 is 2^63, one more than a signed 64-bit field holds, and 1e39
  // is beyond the largest float, about 3.4e38. Text is refused for a number, "12" included, except
  // for a special value such as "NaN".
  const Case cases[] = {
      {"i32", 150.0, true},
      {"i32", 1.5, false},
      {"i32", 2147483648LL, false},
      {"i32", -2147483648LL, true},
      {"u32", -1, false},
      {"u8", 255, true},
      {"u8", 256, false},
      {"i8", -129, false},
      {"i64", 9223372036854775808ULL, false},
      {"u64", 18446744073709551615ULL, true},
      {"i64", 1e300, false},
      {"f", 1e39, false},
      {"f", 3, true},
      {"d", "NaN", true},
      {"d", "12", false},
      {"s", 12, false},
      {"flag", "true", false},
  };
  for (const auto& c : cases) {
    Everything value;
    const ReadResult result = ReadJson(Json{{c.member, c.json}}, value);
    EXPECT_EQ(result.Ok(), c.ok) << c.member << " = " << c.json.dump() << ": " << result.ToString();
  }
}

TEST_F(JsonReflect, FloatsAreWrittenShortAndSpecialValuesSurvive) {
  Everything value;
  value.f = 1.1f;
  value.d = std::numeric_limits<double>::infinity();
  const Json json = WriteJson(value);
  EXPECT_EQ(json["f"].dump(), "1.1");
  // JSON has no number for infinity or NaN, so they travel as strings and the reader turns them
  // back into numbers.
  EXPECT_EQ(json["d"], "Infinity");
  Everything copy;
  ASSERT_TRUE(ReadJson(json, copy).Ok());
  EXPECT_EQ(copy.f, 1.1f);
  EXPECT_TRUE(std::isinf(copy.d));

  value.d = std::nan("");
  // copy still holds infinity from the read above, so finding NaN afterwards proves that the
  // member was written again. NaN is unequal to itself, which is why isnan is used instead of a
  // comparison.
  ASSERT_TRUE(ReadJson(WriteJson(value), copy).Ok());
  EXPECT_TRUE(std::isnan(copy.d));
}

// Mixes defaults that are zero with ones that are not. Turn alone lacks the marker, so it is
// written whatever its value.
struct Snapshot {
  int StartSpawnLevel = 3;
  bool CollectKeys = true;
  int AlreadyCollectedKeys = 0;
  std::vector<int> Rows;
  int Turn = 0;
  static auto Describe() {
    return Fields(Field("StartSpawnLevel", &Snapshot::StartSpawnLevel).OmitAtDefault(),
                  Field("CollectKeys", &Snapshot::CollectKeys).OmitAtDefault(),
                  Field("AlreadyCollectedKeys", &Snapshot::AlreadyCollectedKeys).OmitAtDefault(),
                  Field("Rows", &Snapshot::Rows).OmitAtDefault(), Field("Turn", &Snapshot::Turn));
  }
};

TEST_F(JsonReflect, OmitAtDefaultLeavesOutOnlyDefaultValues) {
  Snapshot defaults;
  EXPECT_EQ(WriteJson(defaults).dump(), R"({"Turn":0})") << "zero is written unless the field asks otherwise";

  Snapshot changed;
  changed.StartSpawnLevel = 0;  // zero differs from the default of 3 and must survive
  changed.CollectKeys = false;
  changed.Rows = {1};
  const Json json = WriteJson(changed);
  // AlreadyCollectedKeys is the one marked field still at its default, so it alone is missing. The
  // zero in StartSpawnLevel has to be written, because a reader that did not find it would keep 3.
  EXPECT_EQ(json.dump(), R"({"StartSpawnLevel":0,"CollectKeys":false,"Rows":[1],"Turn":0})");
  Snapshot copy;
  ASSERT_TRUE(ReadJson(json, copy).Ok());
  EXPECT_EQ(copy.StartSpawnLevel, 0);
  EXPECT_FALSE(copy.CollectKeys);
  EXPECT_EQ(copy.Rows, std::vector<int>{1});
}

// The fields start with values that are neither zero nor empty, so that a failed or partial fill
// can be told from an untouched field.
struct Config {
  std::vector<Inner> Levels = {{1, "first"}};
  Inner Data{2, "data"};
  int Count = 4;
  static auto Describe() {
    return Fields(Field("Levels", &Config::Levels).ConfigKey("level").MultiConfig(),
                  Field("Data", &Config::Data).ConfigKey().Priority(5).PostProcessor("DataPostProcessor"),
                  Field("Count", &Config::Count).Tag("Range", "1..9"));
  }
};

TEST_F(JsonReflect, FillFieldSetsOneFieldAllOrNothing) {
  Config config;
  // FillField picks one field by name and takes its new value as JSON text. Unlike an ordinary
  // read, which keeps the good parts, it changes the field only when the whole text was read
  // without an error.
  ReadResult result = FillField(config, "Levels", R"([{"level": 5, "name": "five"}, {"level": 6}])");
  ASSERT_TRUE(result.Ok()) << result.ToString();
  // The new list replaces the starting entry; adding to it would give three. The second element
  // gives only its level, so its name is the default of Inner.
  ASSERT_EQ(config.Levels.size(), 2u);
  EXPECT_EQ(config.Levels[1].name, "inner");

  // One bad member anywhere inside keeps the whole field as it was.
  result = FillField(config, "Data", R"({"level": "x", "name": "changed"})");
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(config.Data, (Inner{2, "data"}));
  result = FillField(config, "Levels", R"([{"level": 1}, {"level": []}])");
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(config.Levels.size(), 2u);

  result = FillField(config, "Count", "{not json");
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(config.Count, 4);
  // A null counts as "no value given": the call succeeds and the field keeps 4, unlike the broken
  // text before it, which is an error.
  result = FillField(config, "Count", "null");
  EXPECT_TRUE(result.Ok());
  EXPECT_EQ(config.Count, 4);
  result = FillField(config, "Missing", "1");
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.errors[0].path, "Missing");

  // Members not in the text keep the field's current values.
  result = FillField(config, "Data", R"({"name": "renamed"})");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(config.Data, (Inner{2, "renamed"}));
}

TEST_F(JsonReflect, DescriptionsExposeFieldsAndMarkersInOrder) {
  const TypeDescription& description = DescriptionOf<Config>();
  ASSERT_EQ(description.Fields().size(), 3u);
  const FieldInfo& levels = description.Fields()[0];
  EXPECT_EQ(levels.Name(), "Levels");
  EXPECT_EQ(levels.ConfigKey(), "level");
  EXPECT_TRUE(levels.Markers().multiConfig);
  // Levels sets no priority, so 1 is the value a field has when it does not ask for another.
  EXPECT_EQ(levels.Markers().priority, 1);
  const FieldInfo& data = description.Fields()[1];
  EXPECT_EQ(data.ConfigKey(), "Data") << "an empty key is the field's own name";
  EXPECT_EQ(data.Markers().priority, 5);
  EXPECT_EQ(data.Markers().postProcessor, "DataPostProcessor");
  const FieldInfo& count = description.Fields()[2];
  EXPECT_FALSE(count.ConfigKey().has_value());
  EXPECT_EQ(count.Markers().TagValue("Range"), "1..9");
  EXPECT_EQ(count.ValueType(), typeid(int));
  // Comparing addresses shows that the lookup returns the description's own entry, not a copy, and
  // finds "Count" under a different spelling.
  EXPECT_EQ(description.FindIgnoringCase("count"), &count);

  // A filler that only knows the field works through the type-erased view.
  Config config;
  ASSERT_TRUE(count.ReadText(&config, "8").Ok());
  EXPECT_EQ(config.Count, 8);
  EXPECT_EQ(count.Write(&config), 8);
}

TEST_F(JsonReflect, TimePointsReadFromTextBinaryOrMilliseconds) {
  const UtcTime expected = FromUnixMilliseconds(1714564800123);
  // 14:00 at +02:00 is 12:00 UTC, so all four forms name the same instant. The reader tells them
  // apart by the value itself and needs no option for it.
  for (const Json& json : {Json("2024-05-01T12:00:00.123Z"), Json("2024-05-01T14:00:00.123+02:00"),
                           Json(1714564800123LL), MakeJsonDateTime(expected)}) {
    Everything value;
    ASSERT_TRUE(ReadJson(Json{{"when", json}}, value).Ok()) << json.dump();
    EXPECT_EQ(value.when, expected) << json.dump();
  }
  Everything value;
  value.when = expected;
  WriteOptions binary;
  // The time form is chosen only when writing; the loop above reads the tagged value with default
  // options.
  binary.timeForm = TimeForm::TaggedBinary;
  const Json json = WriteJson(value, binary);
  EXPECT_TRUE(IsJsonDateTime(json["when"]));
  EXPECT_EQ(JsonDateTimeValue(json["when"]), expected);
}

// The two fields count in different units, which shows whether a plain number is taken in the
// field's unit or in seconds.
struct Offer {
  std::chrono::seconds Duration{0};
  std::chrono::milliseconds Delay{0};
  static auto Describe() { return Fields(Field("Duration", &Offer::Duration), Field("Delay", &Offer::Delay)); }
};

TEST_F(JsonReflect, SpansOfTimeReadFromTextOrSeconds) {
  Offer offer;
  // "1.00:00:30" is one day and 30 seconds. The number 1.25 means seconds whatever the field's
  // unit, so Delay becomes 1250 milliseconds.
  ASSERT_TRUE(ReadJsonText(R"({"Duration": "1.00:00:30", "Delay": 1.25})", offer).Ok());
  EXPECT_EQ(offer.Duration, std::chrono::hours(24) + std::chrono::seconds(30));
  EXPECT_EQ(offer.Delay, std::chrono::milliseconds(1250));
  // Both spans are written as text, even the one that was read from a number, and a fraction of a
  // second is written with seven digits.
  EXPECT_EQ(WriteJsonText(offer), R"({"Duration":"1.00:00:30","Delay":"00:00:01.2500000"})");
  EXPECT_FALSE(ReadJsonText(R"({"Duration": "soon"})", offer).Ok());
}

// Has no description of its own, so the fields can be found only through the object's actual
// class. The virtual destructor makes the type polymorphic, which is what lets that class be
// looked up at run time.
struct Component {
  virtual ~Component() = default;
};
struct Spinner : Component {
  float speed = 1;
  std::string axis = "y";
  static auto Describe() { return Fields(Field("speed", &Spinner::speed), Field("axis", &Spinner::axis)); }
};

TEST_F(JsonReflect, ObjectsMadeByNameAreFilledThroughTheirActualType) {
  // The second type argument names the base through which the object will be handled. Registration
  // has to come before Create, which finds the class by this name.
  registry.Register<Spinner, Component>("Spinner");
  std::shared_ptr<Component> component = registry.Create<Component>("Spinner");
  ASSERT_NE(component, nullptr);
  const ReadResult result = ReadJsonDynamic(Json::parse(R"({"speed": 2.5, "Axis": "x"})"), *component, Reading());
  ASSERT_TRUE(result.Ok()) << result.ToString();
  auto& spinner = dynamic_cast<Spinner&>(*component);
  EXPECT_EQ(spinner.speed, 2.5f);
  EXPECT_EQ(spinner.axis, "x");
  // The object is written without a type tag, so whoever reads this text back must already have an
  // object of the right class.
  EXPECT_EQ(WriteJsonDynamic(*component, Writing()).dump(), R"({"speed":2.5,"axis":"x"})");

  struct Unlisted : Component {};
  Unlisted unlisted;
  // Even an empty object fails here: without a registered description for the actual class there
  // is nothing to fill, and this is reported in the result rather than thrown.
  EXPECT_FALSE(ReadJsonDynamic(Json::object(), unlisted, Reading()).Ok());
}

// value starts at 7, so the cases below can tell a member that was never read from one that was
// read.
struct Keyed {
  std::string key;
  int value = 7;
  int alias = 0;
  static auto Describe() {
    return mg::Fields(mg::Field("key", &Keyed::key).Required(), mg::Field("value", &Keyed::value),
                      mg::Field("alias", &Keyed::alias).ReadOnly());
  }
};

TEST_F(JsonReflect, RequiredMembersUnknownMembersAndReadOnlyFields) {
  // In the fourth case "Value" matches the field value when case is ignored, so it is read as 4
  // and only "valeu" is reported as unknown. Without rejectUnknown the misspelt member passes
  // silently and value stays 7.
  struct Case {
    const char* text;
    bool rejectUnknown;
    std::vector<std::string> errorPaths;  // each with its message checked below
    int value;
  } cases[] = {
      {R"({"key": "a", "value": 1})", false, {}, 1},
      {R"({"value": 2})", false, {"key"}, 2},  // the other fields still read
      {R"({"key": "a", "valeu": 3})", false, {}, 7},
      {R"({"key": "a", "valeu": 3, "Value": 4})", true, {"valeu"}, 4},
      {R"({"valeu": 3})", true, {"key", "valeu"}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Keyed keyed;
    ReadOptions options;
    options.rejectUnknown = c.rejectUnknown;
    const ReadResult result = ReadJsonText(c.text, keyed, options);
    ASSERT_EQ(result.errors.size(), c.errorPaths.size()) << result.ToString();
    // Errors are compared by position, so their order matters too: in the last case the missing
    // key comes before the unknown member.
    for (std::size_t i = 0; i < c.errorPaths.size(); ++i) {
      EXPECT_EQ(result.errors[i].path, c.errorPaths[i]);
      EXPECT_EQ(result.errors[i].message, c.errorPaths[i] == "key" ? "is required" : "unknown field");
    }
    EXPECT_EQ(keyed.value, c.value);
  }

  Keyed keyed;
  ASSERT_TRUE(ReadJsonText(R"({"key": "k", "alias": 5})", keyed).Ok());
  EXPECT_EQ(keyed.alias, 5) << "a read-only field is read";
  EXPECT_EQ(WriteJson(keyed), Json::parse(R"({"key": "k", "value": 7})")) << "and never written";
}

// Two described bases: the second sits after the first inside the object, so its fields are
// reached only when the address of a base's member is found through the derived type.
struct Tagged {
  std::string tag = "none";
  static auto Describe() { return Fields(Field("tag", &Tagged::tag).OmitAtDefault()); }
};
struct Scored {
  double score = 1.5;
  int GetRank() const { return rank_; }
  void SetRank(int rank) { rank_ = rank; }
  // rank_ is private, so it is described as a property, through its getter and setter, while score
  // is described by a pointer to the member.
  static auto Describe() {
    return Fields(Field("score", &Scored::score).OmitAtDefault(),
                  Property("rank", &Scored::GetRank, &Scored::SetRank).OmitAtDefault());
  }

 private:
  int rank_ = 2;
};
struct TaggedScore : Tagged, Scored {
  std::vector<int> marks;
  // The descriptions of both bases are joined in front of the struct's own field, which fixes the
  // written order: tag, score, rank, marks.
  static auto Describe() {
    return Fields(Tagged::Describe(), Scored::Describe(), Field("marks", &TaggedScore::marks).OmitAtDefault());
  }
};

TEST_F(JsonReflect, FieldsOfEveryBaseAndPropertiesReachTheirOwnValues) {
  TaggedScore value;
  ASSERT_NE(static_cast<const void*>(static_cast<const Scored*>(&value)), static_cast<const void*>(&value))
      << "the second base must sit at an offset for this test to mean anything";
  EXPECT_EQ(WriteJson(value).dump(), "{}") << "every field is at its default";

  value.tag = "t";
  value.score = 4.0;
  value.SetRank(9);
  value.marks = {1, 2};
  const Json json = WriteJson(value);
  EXPECT_EQ(json.dump(), R"({"tag":"t","score":4.0,"rank":9,"marks":[1,2]})");
  TaggedScore copy;
  ASSERT_TRUE(ReadJson(json, copy).Ok());
  EXPECT_EQ(copy.tag, "t");
  EXPECT_EQ(copy.score, 4.0);
  EXPECT_EQ(copy.GetRank(), 9);
  EXPECT_EQ(copy.marks, (std::vector<int>{1, 2}));

  // Each field changes only its own value, and a property read all or nothing keeps its value on an error.
  TaggedScore filled;
  ASSERT_TRUE(FillField(filled, "score", "7.5").Ok());
  ASSERT_TRUE(FillField(filled, "rank", "3").Ok());
  // The text "three" is refused before the setter has any effect, so the rank below is still the 3
  // from the call above.
  EXPECT_FALSE(FillField(filled, "rank", "\"three\"").Ok());
  EXPECT_EQ(filled.tag, "none");
  EXPECT_EQ(filled.score, 7.5);
  EXPECT_EQ(filled.GetRank(), 3);
  EXPECT_TRUE(filled.marks.empty());
  const FieldInfo* rank = DescriptionOf<TaggedScore>().Find("rank");
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->ValueType(), typeid(int));
  // The default is what a newly made owner holds, which for rank is 2 and not zero. A rank of 3
  // therefore differs from it, and setting 2 below makes the field count as default again.
  EXPECT_FALSE(rank->IsDefault(&filled));
  EXPECT_EQ(rank->Write(&filled), 3);
  filled.SetRank(2);
  EXPECT_TRUE(rank->IsDefault(&filled));
}

// Deliberately has no operator==, so two of its values cannot be compared to decide whether a
// field is at its default.
struct Unequal {
  int x = 0;
  static auto Describe() { return Fields(Field("x", &Unequal::x)); }
};
struct LeavesOutUnequal {
  Unequal value;
  // This compiles although Unequal cannot be compared; the refusal comes at run time, when the
  // description is requested.
  static auto Describe() { return Fields(Field("value", &LeavesOutUnequal::value).OmitAtDefault()); }
};
struct NoDefault {
  explicit NoDefault(int start) : count(start) {}
  int count;
  static auto Describe() { return Fields(Field("count", &NoDefault::count).OmitAtDefault()); }
};

TEST_F(JsonReflect, LeavingOutAValueThatCannotBeComparedIsRefused) {
  // The exception comes from asking for the description, so a field that cannot be checked against
  // a default is found before any object is read or written.
  EXPECT_THROW(DescriptionOf<LeavesOutUnequal>(), std::logic_error) << "the value type has no ==";
  EXPECT_THROW(DescriptionOf<NoDefault>(), std::logic_error) << "there is no default owner to compare with";
}

}  // namespace
}  // namespace mg::test
