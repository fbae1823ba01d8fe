/*
 * Exercises appending a wizard style rule to a sheet on disk and the text of that rule. Most tests
 * write a sheet through SheetFolder, append to it and read it back, as raw bytes where line ends
 * matter and through pvReadCssFileEx where encoding does. The failure case puts a RecordedUi in
 * place before the call, so that the message can be inspected afterwards.
 */
#include "style/pvwizardrule.h"

#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

namespace {

// The first CRLF ends the sheet's unfinished last line and the second leaves a blank one before
// the comment.
const std::string kBlockPre =
    "\r\n\r\n/* Added by the HTML Element Wizard */\r\nx-note { /* Note */\r\n  display: block;\r\n"
    "  white-space: pre;\r\n}\r\n";

TEST(WizardRule, AppendsTheRuleAndCreatesAMissingSheet) {
  SheetFolder folder;
  const std::u16string sheet = folder.Write("a.css", "p { color: red }");
  ASSERT_TRUE(appendWizardStyleRuleTo(sheet, u"x-note", u"Note", true, true));
  EXPECT_EQ(readText(pvToUtf8(sheet)), "p { color: red }" + kBlockPre);

  // Write returns the path of the empty file it made, so adding to that path names a neighbour
  // which does not exist yet.
  const std::u16string missing = folder.Write("x", "") + u"-new.css";
  ASSERT_TRUE(appendWizardStyleRuleTo(missing, u"x-em", u"Emphasis", false, false));
  EXPECT_EQ(readText(pvToUtf8(missing)),
            "\r\n\r\n/* Added by the HTML Element Wizard */\r\nx-em { /* Emphasis */\r\n  display: inline;\r\n}\r\n");
}

TEST(WizardRule, CommentEndInTheDescriptionCannotCloseTheComment) {
  EXPECT_EQ(pvToUtf8(wizardStyleRuleText(u"x", u"a */ b { } /* c*/", false, true)),
            "\r\n\r\n/* Added by the HTML Element Wizard */\r\nx { /* a * / b { } /* c* / */\r\n"
            "  display: inline;\r\n  white-space: pre;\r\n}\r\n");
}

TEST(WizardRule, KeepsTheSheetsEncodingAndMark) {
  SheetFolder folder;
  struct Case {
    std::string bytes;
    PVFileEncoding encoding;
    bool bom;
  };
  // The UTF-16 bytes contain zeros, so the length 8 is passed: two for the mark and two for each
  // of "p{}".
  const Case cases[] = {
      {"\xEF\xBB\xBFp { color: red }", PVFileEncoding::Utf8, true},
      {std::string("\xFF\xFEp\0{\0}\0", 8), PVFileEncoding::Utf16LE, true},
  };
  for (const Case& c : cases) {
    const std::u16string sheet = folder.Write("e.css", c.bytes);
    PVFileEncoding before;
    bool bomBefore = false;
    PVWChar* old = pvReadCssFileEx(sheet.c_str(), &before, &bomBefore);
    ASSERT_TRUE(old);
    ASSERT_TRUE(appendWizardStyleRuleTo(sheet, u"x-\u00E9t\u00E9", u"\u2192 Note", true, false));
    PVFileEncoding encoding;
    bool bom = false;
    PVWChar* text = pvReadCssFileEx(sheet.c_str(), &encoding, &bom);
    ASSERT_TRUE(text);
    EXPECT_EQ(encoding, c.encoding);
    EXPECT_EQ(bom, c.bom);
    EXPECT_EQ(pvToUtf8(text), pvToUtf8(old) + pvToUtf8(wizardStyleRuleText(u"x-\u00E9t\u00E9", u"\u2192 Note", true, false)));
    pvFree(old);
    pvFree(text);
  }
}

TEST(WizardRule, UnwritableSheetShowsTheMessageAndChangesNothing) {
  RecordedUi ui;
  SheetFolder folder;
  // A path below a regular file can be neither opened nor created, which makes the write fail
  // whatever the folder's permissions are.
  const std::u16string inFolderThatIsAFile = folder.Write("f", "x") + u"/s.css";
  EXPECT_FALSE(appendWizardStyleRuleTo(inFolderThatIsAFile, u"x-note", u"Note", true, false));
  ASSERT_EQ(ui.Shown().size(), 1u);
  EXPECT_NE(ui.Shown()[0].text.find(u"x-note"), std::u16string::npos);
  EXPECT_NE(ui.Shown()[0].text.find(inFolderThatIsAFile), std::u16string::npos);
}

}  // namespace
