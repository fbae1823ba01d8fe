/*
 * Checks how a prompt's message is broken into lines, what negative sizes turn into, and what a
 * password request gives when nobody can type. The password test installs its own headless
 * interface and removes it again, after which the built-in one answers.
 */
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvpromptdialog.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::u16string>;

TEST(PromptDialog, TheMessageBreaksAtLineEndsAndWrapsAtTheLastBlankBeforeTheWidth) {
  const struct {
    const char16_t* message;
    int width;
    Lines lines;
  } cases[] = {
      {u"", -1, {u""}},
      {u"Your name?", -1, {u"Your name?"}},
      {u"one\rtwo\nthree\r\nfour", -1, {u"one", u"two", u"three", u"four"}},
      {u"a\n\nb", -1, {u"a", u"", u"b"}},
      {u"ends\n", -1, {u"ends", u""}},
      // Wrapped at the last blank that keeps the line within the width.
      {u"aaa bbb ccc", 7, {u"aaa bbb", u"ccc"}},
      {u"aaa bbb ccc", 6, {u"aaa", u"bbb", u"ccc"}},
      {u"aaaaaaaaa bb", 4, {u"aaaaaaaaa", u"bb"}},
      {u"abcdefghij", 4, {u"abcdefghij"}},
      // The default width is 40 characters.
      {u"Type the name of the element to insert here, then press OK", -5,
       {u"Type the name of the element to insert", u"here, then press OK"}},
  };
  for (const auto& c : cases) {
    // Names the failing case by its message; narrowing each character to char is enough for the
    // table's ASCII texts.
    SCOPED_TRACE(std::string(c.message, c.message + std::char_traits<char16_t>::length(c.message)));
    // Width 7 holds "aaa bbb" exactly, while 6 forces a break after "aaa". A word longer than the
    // width stays whole, since it has no blank to break at.
    EXPECT_EQ(pvprompt::Lines(c.message, c.width), c.lines);
  }
}

TEST(PromptDialog, NegativeSizesTakeTheDefaults) {
  EXPECT_EQ(pvprompt::Width(-1), 40);
  EXPECT_EQ(pvprompt::Width(12), 12);
  EXPECT_EQ(pvprompt::MaxLength(-1), 256);
  EXPECT_EQ(pvprompt::MaxLength(5), 5);
}

}  // namespace

namespace {

TEST(PasswordPrompt, WithoutAUserNoPasswordIsTyped) {
  PVHeadlessUserInterface headless(false);
  pvSetUserInterface(&headless);
  EXPECT_EQ(pvUserInterface().AskPassword(u"Password for web@ftp.example.org:", u"FTP Login"), std::nullopt);
  // The request is recorded even though it got no answer.
  ASSERT_EQ(headless.shown().size(), 1u);
  EXPECT_EQ(headless.shown()[0].caption, u"FTP Login");
  pvSetUserInterface(nullptr);
  EXPECT_EQ(pvUserInterface().AskPassword(u"Password:", u"FTP Login"), std::nullopt);
}

}  // namespace
