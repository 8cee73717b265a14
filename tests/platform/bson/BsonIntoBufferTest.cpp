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

// A kept buffer grows inside the room it already has in steps: documents that grow past the last
// one, a little or a lot, within that room and beyond it, still come out whole.
TEST(BsonIntoBuffer, GrowsPastTheLastDocumentWithinAndBeyondItsRoom) {
  auto sized = [](int cells) {
    ordered_json doc = ordered_json::object();
    for (int i = 0; i < cells; ++i) doc["cells"].push_back({{"n", i}, {"s", std::string(i % 50, 'y')}});
    return doc;
  };
  std::vector<std::uint8_t> kept;
  for (int cells : {4000, 10, 4000, 4001, 9000, 20000}) {  // big, small, back within the room, past it
    SCOPED_TRACE(cells);
    const ordered_json doc = sized(cells);
    JsonToBson(doc, kept);
    EXPECT_EQ(kept, JsonToBson(doc));
    EXPECT_EQ(BsonToOrderedJson(kept), doc);
  }
}

}  // namespace
}  // namespace mg::test
