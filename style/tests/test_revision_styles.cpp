/*
 * Checks which styles PVRevisionStyles gives inserted and deleted text, from four option texts and
 * the author of a mark. Colours by author come from a rotation that advances when a new name is
 * first asked for, so the order of calls within a test decides the expected colours.
 */
#include "style/pvrevisionstyles.h"

#include "model/revisions/pvrevisionmark.h"
#include "model/document/pvspan.h"

#include <gtest/gtest.h>

namespace {

// Marks are reference counted; the test holds one reference.
struct Mark {
  explicit Mark(const char16_t* author) : mark(new PVInsertionMark(PVSpan(), author, 1)) {}
  // Gives back the reference held since construction; a Mark must not be copied, as each copy
  // would release it again.
  ~Mark() { mark->Release(); }
  PVInsertionMark* mark;
};

// A property the style doesn't set prints as "-".
std::string text(const PVStylePropValue* value) { return value ? value->ToText() : "-"; }

TEST(RevisionStyles, AuthorsTakeTheRotationInOrderAndKeepTheirColour) {
  PVRevisionStyles styles;
  EXPECT_EQ(styles.ColorForAuthor(u"zed"), u"Red");
  EXPECT_EQ(styles.ColorForAuthor(u"amy"), u"Blue");
  EXPECT_EQ(styles.ColorForAuthor(u"Zed"), u"Purple");  // case matters
  EXPECT_EQ(styles.ColorForAuthor(u"zed"), u"Red");
  // Three names have taken a colour so far and the loop adds seven, which uses up the ten; the
  // eleventh starts again at Red.
  for (int i = 3; i < 10; ++i) styles.ColorForAuthor(u"author" + std::u16string(1, char16_t(u'0' + i)));
  EXPECT_EQ(styles.ColorForAuthor(u"eleventh"), u"Red");
}

TEST(RevisionStyles, EmptyOptionsUnderlineInsertionsAndStrikeDeletionsByAuthor) {
  PVRevisionStyles styles;
  Mark ann(u"ann"), bob(u"bob");
  const auto inserted = styles.InsertedTextStyle(*ann.mark);
  EXPECT_EQ(text(inserted->GetTextDecoration()), "underline");
  EXPECT_EQ(text(inserted->GetColor()), "#FF0000");
  const auto deleted = styles.DeletedTextStyle(*ann.mark);
  EXPECT_EQ(text(deleted->GetTextDecoration()), "line-through");
  EXPECT_EQ(text(deleted->GetColor()), "#FF0000");  // the same author, the same colour
  // Bob is first asked about here, after ann took Red, so he gets Blue.
  EXPECT_EQ(text(styles.DeletedTextStyle(*bob.mark)->GetColor()), "#0000FF");
}

TEST(RevisionStyles, MarksAndFixedColours) {
  PVRevisionStyles styles;
  Mark ann(u"ann");
  // The order is colour and mark for insertions, then colour and mark for deletions.
  styles.SetOptions({u"Green", u"Bold", u"#123456", u"Hidden"});
  const auto inserted = styles.InsertedTextStyle(*ann.mark);
  EXPECT_EQ(text(inserted->GetFontWeight()), "bold");
  // Bold leaves the decoration unset, whereas "(none)" below sets it to an explicit "none".
  EXPECT_EQ(inserted->GetTextDecoration(), nullptr);
  EXPECT_EQ(text(inserted->GetColor()), "#008000");
  const auto deleted = styles.DeletedTextStyle(*ann.mark);
  EXPECT_EQ(text(deleted->GetTextDecoration()), "hidden");
  EXPECT_EQ(text(deleted->GetColor()), "#123456");
  styles.SetOptions({u"By Author", u"(none)", u"", u"Strikethrough"});
  EXPECT_EQ(text(styles.InsertedTextStyle(*ann.mark)->GetTextDecoration()), "none");
  styles.SetOptions({u"", u"Italic", u"", u""});
  EXPECT_EQ(text(styles.InsertedTextStyle(*ann.mark)->GetFontStyle()), "italic");
}

}  // namespace
