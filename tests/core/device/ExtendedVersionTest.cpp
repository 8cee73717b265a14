/*
 * Checks reading a version text with an optional build suffix. The text is split into version and
 * commit, the version can be packed into one number whose order follows its parts, and parsed
 * versions can be compared directly. Malformed text and numbers too large to pack throw different
 * exceptions.
 */
#include "core/device/ExtendedVersion.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mg::test {
namespace {

TEST(ExtendedVersionTest, SplitsTheBuildSuffix) {
  struct Case {
    const char* text;
    const char* version;
    const char* commit;  // null: none
  };
  // The first hyphen ends the version and the second ends the commit, so "-dirty" is dropped. A
  // trailing hyphen gives a commit that is present but empty, which differs from having none.
  for (const Case& c : {Case{"2.5.17-abc", "2.5.17", "abc"}, Case{"2.5.17", "2.5.17", nullptr},
                        Case{"1.0-abc-dirty", "1.0", "abc"}, Case{"1.0-", "1.0", ""}}) {
    ExtendedVersion version(c.text);
    EXPECT_EQ(version.Version(), c.version) << c.text;
    if (c.commit) {
      ASSERT_TRUE(version.Commit()) << c.text;
      EXPECT_EQ(*version.Commit(), c.commit) << c.text;
    } else {
      EXPECT_FALSE(version.Commit()) << c.text;
    }
  }
}

TEST(ExtendedVersionTest, NumericFormTable) {
  struct Case {
    const char* text;
    std::int64_t numeric;
  };
  // The packing is major * 100000000 + minor * 1000000 + patch, so 2.5.17 gives 200000000 +
  // 5000000 + 17. A fourth part is ignored, and a missing patch counts as 0.
  for (const Case& c : {Case{"2.5.17-abc", 205000017}, Case{"1.2.3", 102000003}, Case{"1.12", 112000000},
                        Case{"0.0.0", 0}, Case{"1.2.3.4", 102000003}, Case{"21.47.483647", 2147483647}})
    EXPECT_EQ(ExtendedVersion(c.text).ToNumeric(), c.numeric) << c.text;
}

TEST(ExtendedVersionTest, MalformedOrTooLargeVersionsFail) {
  for (const char* text : {"", "1", "1.", "a.b", "1.2.3.4.5", "1.-2", "1..2", " 1.2"})
    EXPECT_THROW(ExtendedVersion(text).ToNumeric(), std::invalid_argument) << '"' << text << '"';
  EXPECT_THROW(ExtendedVersion("22.0.0").ToNumeric(), std::overflow_error);
  // One more than the largest signed 32-bit value, which the table above still accepts.
  EXPECT_THROW(ExtendedVersion("21.47.483648").ToNumeric(), std::overflow_error);
}

TEST(ExtendedVersionTest, MissingPartsRankLower) {
  // A missing part sorts below an explicit 0, although both pack to the same number. Parts compare
  // as numbers, so 10 ranks above 2.
  EXPECT_LT(VersionNumber::Parse("1.2"), VersionNumber::Parse("1.2.0"));
  EXPECT_LT(VersionNumber::Parse("1.2.9"), VersionNumber::Parse("1.10"));
  EXPECT_EQ(VersionNumber::Parse("3.4.5.6"), (VersionNumber{3, 4, 5, 6}));
}

}  // namespace
}  // namespace mg::test
