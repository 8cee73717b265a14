#include "platform/crypto/Pbkdf2.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/crypto/Bytes.h"
#include "platform/text/Hex.h"

namespace mg {
namespace {

using namespace std::string_literals;

struct Pbkdf2Vector {
  std::string password;
  std::string salt;
  int iterations;
  std::size_t length;
  const char* expectedHex;
};

// RFC 6070 (the 16,777,216-iteration vector is left out: it takes seconds and adds nothing).
// The 1000-iteration, 16-byte case uses the save key's parameters; its value comes from Python's
// hashlib.pbkdf2_hmac, an implementation independent of OpenSSL's.
TEST(Pbkdf2HmacSha1, MatchesKnownAnswers) {
  const Pbkdf2Vector vectors[] = {
      {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
      {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
      {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
      {"password", "salt", 1000, 16, "6e88be8bad7eae9d9e10aa061224034f"},
  };
  for (const auto& v : vectors) {
    SCOPED_TRACE(testing::Message() << v.password.size() << "-byte password, " << v.iterations << " iterations");
    const SecretBytes key = Pbkdf2HmacSha1(AsBytes(v.password), AsBytes(v.salt), v.iterations, v.length);
    EXPECT_EQ(HexEncode(key.Bytes()), v.expectedHex);
  }
}

TEST(Pbkdf2HmacSha1, SaveKeyUsesThousandIterationsAndSixteenBytes) {
  const SecretBytes key = DeriveAes128Key(AsBytes("password"), AsBytes("salt"));
  EXPECT_EQ(HexEncode(key.Bytes()), "6e88be8bad7eae9d9e10aa061224034f");
}

// The password is a resource's bytes as stored: a trailing newline or a byte-order mark an editor adds
// is a different key, so nothing here may trim or re-encode.
TEST(Pbkdf2HmacSha1, EveryPasswordByteCounts) {
  const auto plain = DeriveAes128Key(AsBytes("secret-key"), AsBytes("12345678"));
  const auto newline = DeriveAes128Key(AsBytes("secret-key\n"), AsBytes("12345678"));
  const auto bom = DeriveAes128Key(AsBytes("\xEF\xBB\xBFsecret-key"), AsBytes("12345678"));
  EXPECT_FALSE(plain.Equals(newline.Bytes()));
  EXPECT_FALSE(plain.Equals(bom.Bytes()));
  EXPECT_TRUE(plain.Equals(DeriveAes128Key(AsBytes("secret-key"), AsBytes("12345678")).Bytes()));
}

TEST(Pbkdf2HmacSha1, EmptyPasswordAndSaltAreAccepted) {
  EXPECT_EQ(Pbkdf2HmacSha1({}, {}, 1, 16).Size(), 16u);
}

TEST(Pbkdf2HmacSha1, RejectsMeaninglessParameters) {
  EXPECT_THROW(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), 0, 16), std::invalid_argument);
  EXPECT_THROW(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), -5, 16), std::invalid_argument);
  EXPECT_THROW(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace mg
