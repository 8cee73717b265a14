/*
 * Checks AES-128-CBC with PKCS7 padding against a published vector, by round trips at block edges,
 * and with ciphertexts that have to be refused. The Nist constants are shared inputs for the
 * tests. RawCbc drives OpenSSL directly with padding off, so a test can look at the padding bytes
 * themselves or build blocks whose padding is wrong. Bad ciphertext is expected as
 * CorruptDataError, and wrong key or IV sizes as std::invalid_argument.
 */
#include "platform/crypto/Aes128Cbc.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "platform/compress/CorruptDataError.h"
#include "platform/text/Hex.h"

namespace mg {
namespace {

using Bytes = std::vector<std::uint8_t>;

// NIST SP 800-38A, F.2.1 CBC-AES128.Encrypt.
const Bytes NistKey = HexDecode("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes NistIv = HexDecode("000102030405060708090a0b0c0d0e0f");
const Bytes NistPlain = HexDecode(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
// The vector is unpadded: four blocks in, four blocks out. Padded encryption gives these 64 bytes
// followed by one more block.
const Bytes NistCipher = HexDecode(
    "7649abac8119b246cee98e9b12e9197d"
    "5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e22229516"
    "3ff1caa1681fac09120eca307586e1a7");

// Raw CBC with no padding, for building and reading blocks the code under test would never produce.
Bytes RawCbc(const Bytes& key, const Bytes& iv, const Bytes& input, bool encrypt) {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EXPECT_EQ(EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt), 1);
  // With padding on, OpenSSL would hold back the last block when decrypting, and the update call
  // alone would not return the whole output.
  EVP_CIPHER_CTX_set_padding(context.get(), 0);
  Bytes output(input.size());
  int length = 0;
  EXPECT_EQ(EVP_CipherUpdate(context.get(), output.data(), &length, input.data(), static_cast<int>(input.size())), 1);
  // Input has to be whole blocks. OpenSSL keeps a partial block back, so 17 bytes would report a
  // length of 16 and fail here.
  EXPECT_EQ(length, static_cast<int>(input.size()));
  return output;
}

TEST(Aes128Cbc, MatchesNistVectorWithAFullPaddingBlock) {
  const Bytes cipher = Aes128CbcEncrypt(NistKey, NistIv, NistPlain);
  ASSERT_EQ(cipher.size(), 80u);
  EXPECT_EQ(HexEncode(std::span(cipher).first(64)), HexEncode(NistCipher));
  // A plaintext of whole blocks gets one more block of sixteen 0x10 bytes.
  const Bytes raw = RawCbc(NistKey, NistIv, cipher, false);
  EXPECT_EQ(HexEncode(std::span(raw).first(64)), HexEncode(NistPlain));
  EXPECT_EQ(HexEncode(std::span(raw).subspan(64)), "10101010101010101010101010101010");

  EXPECT_EQ(Aes128CbcDecrypt(NistKey, NistIv, cipher), NistPlain);
}

TEST(Aes128Cbc, RoundTripsEveryLengthAroundBlockEdges) {
  // Padding fills up to the next multiple of 16 and adds at least one byte: 15 bytes become 16,
  // while 16 and 17 both become 32.
  for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1000u}) {
    SCOPED_TRACE(length);
    Bytes plain(length);
    for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const Bytes cipher = Aes128CbcEncrypt(NistKey, NistIv, plain);
    EXPECT_EQ(cipher.size(), Aes128CbcCipherLength(length));
    EXPECT_EQ(cipher.size() % 16, 0u);
    // Strictly greater, since even an empty plaintext encrypts to one block of padding.
    EXPECT_GT(cipher.size(), length);
    EXPECT_EQ(Aes128CbcDecrypt(NistKey, NistIv, cipher), plain);
  }
}

TEST(Aes128Cbc, EncryptAppendKeepsWhatIsAlreadyInTheBuffer) {
  Bytes out(NistIv);
  Aes128CbcEncryptAppend(NistKey, NistIv, NistPlain, out);
  ASSERT_EQ(out.size(), 16u + 80u);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 16), NistIv);
  // Stops at 80 because NistCipher has no padding block; the last 16 bytes are covered by the size
  // check only.
  EXPECT_EQ(Bytes(out.begin() + 16, out.begin() + 80), NistCipher);
}

TEST(Aes128Cbc, UndecodableCiphertextIsCorruptData) {
  const Bytes plain = HexDecode("00112233445566778899aabbccddeeff0011");  // 18 bytes: 14 bytes of padding
  const Bytes good = Aes128CbcEncrypt(NistKey, NistIv, plain);
  ASSERT_EQ(good.size(), 32u);

  // In CBC, a flip in one ciphertext block scrambles that block and flips the same bits of the
  // next plaintext block. Index 15 therefore changes plaintext byte 31, the last pad byte, by
  // exactly the mask.
  auto flipped = [&](std::size_t index, std::uint8_t mask) {
    Bytes copy = good;
    copy[index] ^= mask;
    return copy;
  };
  // Blocks with padding that no PKCS7 encoder writes, made with raw CBC.
  auto withLastBlock = [&](const char* hex) { return RawCbc(NistKey, NistIv, HexDecode(hex), true); };
  Bytes wrongKey = NistKey;
  wrongKey[0] ^= 1;

  struct Case {
    const char* name;
    Bytes cipher;
    Bytes key;
  };
  // The final pad byte of good is 0x0e. Mask 0x01 turns it into 0x0f, which disagrees with the
  // 0x0e bytes before it; mask 0x10 turns it into 0x1e, above the limit of 16. Cutting off the
  // last block leaves plaintext ending in 0xff, also out of range.
  const Case cases[] = {
      {"empty", {}, NistKey},
      {"not a whole block", Bytes(good.begin(), good.begin() + 17), NistKey},
      {"one byte short", Bytes(good.begin(), good.end() - 1), NistKey},
      {"last block cut off", Bytes(good.begin(), good.begin() + 16), NistKey},
      {"pad byte changed to 0x0f", flipped(15, 0x0e ^ 0x0f), NistKey},
      {"pad byte changed to 0x1e", flipped(15, 0x0e ^ 0x1e), NistKey},
      {"flipped bit in the last block", flipped(31, 0x01), NistKey},
      {"pad byte zero", withLastBlock("00000000000000000000000000000000"), NistKey},
      {"pad byte above sixteen", withLastBlock("11111111111111111111111111111111"), NistKey},
      {"pad bytes disagree", withLastBlock("41424344454647484940414243030203"), NistKey},
      {"wrong key", good, wrongKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Aes128CbcDecrypt(c.key, NistIv, c.cipher), CorruptDataError);
  }
  // A single valid pad byte is fine even though everything before it is arbitrary.
  EXPECT_EQ(Aes128CbcDecrypt(NistKey, NistIv, withLastBlock("41424344454647484940414243030201")).size(), 15u);
}

// Sizes one below and one above 16 are a caller's mistake, so they are reported differently from
// damaged data.
TEST(Aes128Cbc, KeyAndIvMustBeSixteenBytes) {
  const Bytes shortKey(15), longIv(17);
  EXPECT_THROW(Aes128CbcEncrypt(shortKey, NistIv, NistPlain), std::invalid_argument);
  EXPECT_THROW(Aes128CbcEncrypt(NistKey, longIv, NistPlain), std::invalid_argument);
  EXPECT_THROW(Aes128CbcDecrypt(shortKey, NistIv, NistCipher), std::invalid_argument);
  EXPECT_THROW(Aes128CbcDecrypt(NistKey, longIv, NistCipher), std::invalid_argument);
}

}  // namespace
}  // namespace mg
