/*
 * Checks two ways of escaping text for an address against one table. They differ in the space
 * alone, "+" for forms and %20 for mail.
 */
#include "core/device/UrlEscape.h"

#include <gtest/gtest.h>

namespace mg::test {
namespace {

TEST(UrlEscapeTest, MailEscapingTable) {
  struct Case {
    const char* text;
    const char* form;
    const char* mail;
  };
  // Escaping works on UTF-8 bytes, so "ü" becomes two escapes. Text that already looks escaped is
  // escaped again, "%20" to "%2520", so decoding gives back exactly what was typed.
  const Case cases[] = {
      {"", "", ""},
      {"Help", "Help", "Help"},
      {"a b", "a+b", "a%20b"},
      {"1+1", "1%2B1", "1%2B1"},  // a typed plus stays a plus
      {"Help; Profile ID: 42; v.1.0.3", "Help%3B+Profile+ID%3A+42%3B+v.1.0.3", "Help%3B%20Profile%20ID%3A%2042%3B%20v.1.0.3"},
      {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e", "a%26b%3Dc%3Fd%23e"},  // cannot add mail fields
      {"-_.~", "-_.~", "-_.~"},
      {"%20", "%2520", "%2520"},
      {"line\nbreak", "line%0Abreak", "line%0Abreak"},
      {"Grüße", "Gr%C3%BC%C3%9Fe", "Gr%C3%BC%C3%9Fe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeUrlForm(c.text), c.form) << c.text;
    EXPECT_EQ(EscapeUrlMail(c.text), c.mail) << c.text;
  }
}

}  // namespace
}  // namespace mg::test
