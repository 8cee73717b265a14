/*
 * Tests that random bytes are fresh on each call and that a secret holds its own bytes through
 * wiping, moving, comparing and copying.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/crypto/RandomBytes.h"
#include "platform/crypto/SecretBytes.h"
#include "platform/text/Hex.h"

namespace mg {
namespace {

TEST(RandomBytes, FillsBuffersWithFreshBytes) {
  std::set<std::string> seen;
  for (int i = 0; i < 8; ++i) seen.insert(HexEncode(RandomIv()));
  // A repeated IV would collapse in the set and leave fewer than eight entries.
  EXPECT_EQ(seen.size(), 8u);

  std::vector<std::uint8_t> large(16384, 0);
  RandomBytes(large);
  // 16 KiB of random bytes missing any value of 0..255 has a chance near 1e-26.
  std::set<std::uint8_t> values(large.begin(), large.end());
  EXPECT_EQ(values.size(), 256u);

  EXPECT_NO_THROW(RandomBytes({}));
}

TEST(SecretBytes, WipesAndMovesWithoutLeavingCopies) {
  std::vector<std::uint8_t> buffer = HexDecode("00112233445566778899aabbccddeeff");
  SecretBytes key(buffer);
  // Wiping the source after construction shows that key does not refer to the caller's buffer.
  SecureWipe(buffer);
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(HexEncode(key.Bytes()), "00112233445566778899aabbccddeeff");

  SecretBytes moved(std::move(key));
  EXPECT_TRUE(key.Empty());  // NOLINT(bugprone-use-after-move): moved-from state is part of the contract
  EXPECT_TRUE(moved.Equals(HexDecode("00112233445566778899aabbccddeeff")));
  EXPECT_FALSE(moved.Equals(HexDecode("00112233445566778899aabbccddeefe")));
  // These four bytes are a prefix of the secret, so equality has to take the length into account.
  EXPECT_FALSE(moved.Equals(HexDecode("00112233")));

  SecretBytes copy = moved;
  copy.MutableBytes()[0] = 0xff;
  // Writing through the copy must not reach the original.
  EXPECT_EQ(moved.Bytes()[0], 0x00);
}

}  // namespace
}  // namespace mg
