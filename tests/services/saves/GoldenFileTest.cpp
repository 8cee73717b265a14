// The packaged key and the file format, pinned: if either test fails, every player's save would
// become unreadable, so the fix is never to update the pinned values.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/bson/Bson.h"
#include "platform/scene/Resources.h"
#include "SaveTestSupport.h"
#include "platform/text/Hex.h"

namespace mg::test {
namespace {

// A file that cannot be opened yields an empty vector, not an error, which is why the decoding
// test checks for emptiness first.
std::vector<std::uint8_t> ReadGolden(const char* name) {
  std::ifstream in(std::string(MG_TEST_DATA_DIR) + "/saves/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Number types matter: BSON stores 42.0 as a double and 8 as an integer, so swapping one for the
// other changes the encoded bytes.
Json GoldenDocument() {
  Json document = Json::object();
  document["header"] = {{"saveDate", BsonDateTime<Json>(1714564800123)}, {"serializationVersion", 8}};
  document["Wallet"] = {{"accounts", Json::array({{{"currency", "Stars"}, {"amount", 42.0}, {"spent", 8.0}},
                                                  {{"currency", "FreeKey"}, {"amount", 1.0}, {"spent", 0.0}}})}};
  document["SMult"] = {{"IsActive", true}};
  return document;
}

// Sixteen bytes, one AES block, as CBC needs.
const char* const GoldenIv = "000102030405060708090a0b0c0d0e0f";

TEST(SaveGolden, ThePackagedKeyDerivesTheKnownKey) {
  SavePacker packer{Resources(MG_RESOURCES_DIR)};
  // Key() is dereferenced next, so a missing key has to stop the test here.
  ASSERT_TRUE(packer.HasKey());
  EXPECT_EQ(HexEncode(packer.Key()->Bytes()), "b14609eddb6a2223a58b37df855e561a");
}

TEST(SaveGolden, TheCommittedFileDecodes) {
  SavePacker packer{Resources(MG_RESOURCES_DIR)};
  const auto file = ReadGolden("golden-v8.dat");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(packer.UnpackPacked(file), GoldenDocument());
}

TEST(SaveGolden, TheEncoderWritesTheKnownBytesForAFixedVector) {
  SavePacker packer{Resources(MG_RESOURCES_DIR)};
  // Only a fixed vector makes the output repeatable; hex makes a mismatch readable.
  EXPECT_EQ(HexEncode(packer.PackWithIv(GoldenDocument(), HexDecode(GoldenIv))), HexEncode(ReadGolden("golden-v8.dat")));
}

// Equal files for equal documents would mean that the initialisation vector was reused. Both must
// still open, because each file carries its own.
TEST(SaveGolden, PackingTwiceGivesDifferentFilesThatBothDecode) {
  auto packer = TestPacker();
  const auto a = packer->Pack(GoldenDocument());
  const auto b = packer->Pack(GoldenDocument());
  EXPECT_NE(a, b);
  EXPECT_EQ(packer->Unpack(a), GoldenDocument());
  EXPECT_EQ(packer->Unpack(b), GoldenDocument());
}

}  // namespace
}  // namespace mg::test
