#include "platform/reflect/ParseJson.h"

#include <string>

#include <gtest/gtest.h>

namespace mg {
namespace {

std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// {"a":{"a":...{"a":1}...}} with `depth` objects.
std::string Objects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  text += "1";
  text += std::string(depth, '}');
  return text;
}

// Objects and arrays taking turns: {"a":[{"a":[...]}]}, `depth` levels in all.
std::string Mixed(int depth) {
  std::string open;
  std::string close;
  for (int i = 0; i < depth; ++i) {
    open += i % 2 == 0 ? R"({"a":)" : "[";
    close.insert(close.begin(), i % 2 == 0 ? '}' : ']');
  }
  return open + "null" + close;
}

// The arrays and objects along the first member of each level.
int DepthOf(const Json& value) {
  int depth = 0;
  for (const Json* at = &value; at->is_structured(); at = &*at->begin()) {
    ++depth;
    if (at->empty()) break;
  }
  return depth;
}

TEST(ParseJson, NestingIsAcceptedUpToTheLimitAndRefusedPastIt) {
  constexpr int limit = kMaxJsonDepth;
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {"arrays at the limit", Arrays(limit), true},
      {"objects at the limit", Objects(limit), true},
      {"mixed at the limit", Mixed(limit), true},
      {"arrays one past", Arrays(limit + 1), false},
      {"objects one past", Objects(limit + 1), false},
      {"mixed one past", Mixed(limit + 1), false},
      {"70000 arrays", Arrays(70000), false},
      {"70000 objects", Objects(70000), false},
      {"70000 open arrays, never closed", std::string(70000, '['), false},
      {"deep after a good member", R"({"ok":1,"deep":)" + Arrays(70000) + "}", false},
      {"deep in a later element", "[1,[2]," + Mixed(70000) + "]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<Json> ordered = ParseJson(c.text, &error);
    const std::optional<nlohmann::json> plain = ParseJson<nlohmann::json>(c.text);
    EXPECT_EQ(ordered.has_value(), c.accepted);
    EXPECT_EQ(plain.has_value(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(DepthOf(*ordered), limit);
      EXPECT_EQ(ordered->dump(), c.text);
      EXPECT_TRUE(error.empty());
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  ParseJson(Arrays(limit + 1), &error);
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}

// Within the limit the reader builds what nlohmann's own parser builds: number kinds, text,
// member order, a repeated key, and refuses what it refuses.
TEST(ParseJson, ReadsLikeTheLibraryParser) {
  const char* texts[] = {
      "0", "-7", "18446744073709551615", "1.5", "1e400", "-0.0", "true", "null", R"("t\u00e9xt \"q\"")",
      R"({"b":1,"a":[true,null,{"c":"d"}],"e":{}})", R"({"a":1,"b":2,"a":3})", " [ 1 , 2 ] \n",
      "", "{", "[1,]", "1 2", "{\"a\" 1}", "nul", "\"\xff\"", "// comment\n1", "[1]]",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const Json ordered = Json::parse(text, nullptr, false);
    const nlohmann::json plain = nlohmann::json::parse(text, nullptr, false);
    std::string error;
    const std::optional<Json> read = ParseJson(text, &error);
    const std::optional<nlohmann::json> readPlain = ParseJson<nlohmann::json>(text);
    ASSERT_EQ(read.has_value(), !ordered.is_discarded()) << error;
    ASSERT_EQ(readPlain.has_value(), !plain.is_discarded());
    if (!read) {
      EXPECT_NE(error.find("json.exception"), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(read->dump(), ordered.dump());
    EXPECT_EQ(read->type(), ordered.type());
    EXPECT_EQ(readPlain->dump(), plain.dump());
  }
}

}  // namespace
}  // namespace mg
