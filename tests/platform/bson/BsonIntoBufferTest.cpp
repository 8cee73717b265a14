// Encoding into a kept buffer gives the same bytes as a fresh encode, whatever the buffer held.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bson/Bson.h"

namespace mg::test {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

TEST(BsonIntoBuffer, MatchesAFreshEncodeOverAnyOldContents) {
  ordered_json large = ordered_json::object();
  for (int i = 0; i < 3000; ++i) large["key" + std::to_string(i)] = {{"n", i}, {"s", std::string(i % 40, 'x')}};
  const ordered_json documents[] = {
      ordered_json::parse(R"({"a":1,"b":[true,null,2.5,"text"],"c":{"$date":1714564800123}})"),
      large,
      ordered_json::object(),
      ordered_json::parse(R"({"z":"short"})"),
  };
  std::vector<std::uint8_t> kept;
  for (const ordered_json& document : documents) {  // large, then small: a shorter result after a longer one
    JsonToBson(document, kept);
    EXPECT_EQ(kept, JsonToBson(document));
    JsonToBson(json(document), kept);
    EXPECT_EQ(kept, JsonToBson(json(document)));
  }
  // A failed encode leaves nothing that could pass for a document.
  for (const ordered_json& bad : {ordered_json(1), ordered_json{{"a", {{"b", std::string("\xff")}}}}}) {
    kept.assign(100, 0xAB);
    EXPECT_THROW(JsonToBson(bad, kept), std::invalid_argument);
    EXPECT_TRUE(kept.empty());
  }
}

}  // namespace
}  // namespace mg::test
