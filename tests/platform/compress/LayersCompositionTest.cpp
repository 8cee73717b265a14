// The save file's layers put together the way the save packer does: JSON -> BSON -> chunk
// stream -> a 16-byte IV followed by AES-128-CBC. The packer itself lives with the save code;
// this shows the pieces fit and pins the bytes of one small file.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bson/Bson.h"
#include "platform/compress/ChunkedLz4Reader.h"
#include "platform/compress/ChunkedLz4Writer.h"
#include "platform/compress/CorruptDataError.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Bytes.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/RandomBytes.h"
#include "platform/text/Hex.h"

namespace mg {
namespace {

using Bytes = std::vector<std::uint8_t>;
using nlohmann::ordered_json;

Bytes Pack(const ordered_json& document, const SecretBytes& key, std::span<const std::uint8_t> iv) {
  const Bytes bson = JsonToBson(document);
  const Bytes stream = ChunkedLz4Writer::Compress(bson);
  Bytes file(iv.begin(), iv.end());
  Aes128CbcEncryptAppend(key.Bytes(), iv, stream, file);
  return file;
}

ordered_json Unpack(std::span<const std::uint8_t> file, const SecretBytes& key) {
  if (file.size() < 2 * AesBlockSize) throw CorruptDataError("File too short");
  const Bytes stream = Aes128CbcDecrypt(key.Bytes(), file.first(AesBlockSize), file.subspan(AesBlockSize));
  return BsonToOrderedJson(ChunkedLz4Reader::Decompress(stream));
}

SecretBytes TestKey() { return DeriveAes128Key(AsBytes("mergeguard test password\n"), HexDecode("0123456789abcdef")); }

ordered_json SmallSave() {
  ordered_json doc;
  doc["header"] = {{"saveDate", BsonDateTime<ordered_json>(1714564800123)}, {"serializationVersion", 8}};
  doc["Wallet"] = {{"accounts", {{{"currency", "Gems"}, {"amount", 42.0}, {"spent", 0.0}}}}};
  return doc;
}

TEST(SaveLayers, PackTwiceGivesDifferentFilesThatBothUnpack) {
  const SecretBytes key = TestKey();
  const ordered_json doc = SmallSave();
  const Bytes first = Pack(doc, key, RandomIv());
  const Bytes second = Pack(doc, key, RandomIv());
  EXPECT_NE(first, second);
  EXPECT_EQ((first.size() - 16) % 16, 0u);
  EXPECT_EQ(Unpack(first, key), doc);
  EXPECT_EQ(Unpack(second, key), doc);
}

TEST(SaveLayers, LargeSaveSpansSeveralChunks) {
  const SecretBytes key = TestKey();
  ordered_json doc = SmallSave();
  for (int i = 0; i < 12000; ++i)
    doc["EndlessMode"]["gameField"].push_back(
        {{"Name", std::string(160, static_cast<char>('a' + i % 26))}, {"Damage", 5000000000LL + i}});
  const Bytes bson = JsonToBson(doc);
  ASSERT_GT(bson.size(), 2 * ChunkedLz4BlockSize);
  const Bytes file = Pack(doc, key, RandomIv());
  EXPECT_LT(file.size(), bson.size() / 2);
  EXPECT_EQ(Unpack(file, key), doc);
}

// Fixed key, IV and document give fixed file bytes. A change here makes existing saves unreadable.
// The key was checked against Python's hashlib.pbkdf2_hmac and the cipher against the openssl tool.
const char* const GoldenFile =
      "000102030405060708090a0b0c0d0e0f336fcd36e2d01ef1c9a75c6e069a3c51"
      "2ffbd2b71c9b777a4695e3580784d1dec14a9487fd295b3b09b3d2261df53d18"
      "78fe00b12a6415c2f7c36aaee83f8fdde315e2b9aedcd71e7855074401b2c3a1"
      "12b39d8db9199becc24851a2e483872c19188d08f01e337b9a332c01cdcb61ed"
      "4730c07c93d2d8675d7092054444f3603ca559ee1504a69a659bf7443ad04a13"
      "63d2576a56c582b368b86181837d28d6";

TEST(SaveLayers, GoldenFile) {
  const SecretBytes key = TestKey();
  EXPECT_EQ(HexEncode(key.Bytes()), "06f221ba8f6155e3800acfd641e20533");
  const Bytes iv = HexDecode("000102030405060708090a0b0c0d0e0f");
  EXPECT_EQ(HexEncode(Pack(SmallSave(), key, iv)), GoldenFile);
  EXPECT_EQ(Unpack(HexDecode(GoldenFile), key), SmallSave());
}

TEST(SaveLayers, DamageAnywhereIsCorruptDataOrAReadableDocument) {
  const SecretBytes key = TestKey();
  const Bytes good = Pack(SmallSave(), key, RandomIv());
  int errors = 0;
  for (std::size_t i = 0; i < good.size(); ++i) {
    for (std::uint8_t mask : {0x01, 0x80}) {
      Bytes damaged = good;
      damaged[i] ^= mask;
      try {
        Unpack(damaged, key);
      } catch (const CorruptDataError&) {
        ++errors;
      }
    }
  }
  // CBC has no integrity check: a flip in the IV or in a raw chunk can decode to other values.
  EXPECT_GT(errors, static_cast<int>(good.size()));
  for (std::size_t length = 0; length < good.size(); ++length)
    EXPECT_THROW(Unpack(std::span(good).first(length), key), CorruptDataError) << length;
  SecretBytes wrongKey = DeriveAes128Key(AsBytes("mergeguard test password"), HexDecode("0123456789abcdef"));
  EXPECT_THROW(Unpack(good, wrongKey), CorruptDataError);
}

}  // namespace
}  // namespace mg
