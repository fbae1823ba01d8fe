// The new style selector without its window, on DocBook 4.5's rules and on
// a document type with a prefixed element name.
#include "styleeditor/newstyle/pvnewstylemodel.h"

#include "model/document/pvdocument.h"
#include "style/tests/styletestsupport.h"
#include "../../model/tests/testdoctype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Checks the lists offered for a chosen element and the selector built from the choices. A model
// takes its element names from a document type; ChooseElement must run before parents, ancestors
// and attributes are read, since those belong to the chosen element. ComposeSelector and PVIdSet
// are tested without a document type. Counting equal entries lets an expected 1 catch a missing
// name as well as a doubled one.
int countOf(const std::vector<std::u16string>& list, std::u16string_view text) {
  return int(std::count(list.begin(), list.end(), text));
}

TEST(NewStyleModel, ASectionListsItselfOnceAmongItsParentsAndAncestors) {
  const char* sample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
  if (!std::filesystem::exists(sample)) GTEST_SKIP() << "docbook-xml is installed by scripts/install-deps.sh";
  const std::unique_ptr<PVDocument> document = openDocument(sample);
  PVNewStyleModel model(document->GetDocType());
  EXPECT_EQ(countOf(model.GetElements(), u"section"), 1);
  model.ChooseElement(u"section");
  // A section may contain sections, so it is its own parent and ancestor; the walk upwards must
  // end and still list it once.
  EXPECT_EQ(countOf(model.GetParents(), u"section"), 1);
  EXPECT_EQ(countOf(model.GetAncestors(), u"section"), 1);
  EXPECT_EQ(countOf(model.GetParents(), u"chapter"), 1);
  EXPECT_EQ(countOf(model.GetParents(), u"para"), 0);
  EXPECT_EQ(countOf(model.GetAncestors(), u"book"), 1) << "through chapter";
  EXPECT_EQ(countOf(model.GetAttributes(), u"id"), 1);
  EXPECT_EQ(countOf(model.GetAttributes(), u"role"), 1);
}

TEST(NewStyleModel, APrefixedNameIsEscapedAndStillFillsItsLists) {
  PVTestDocType doctype;
  const PVInt16 body = doctype.Declare(u"body");
  const PVInt16 math = doctype.Declare(u"m:math", kPVContentMixed, u"http://www.w3.org/1998/Math/MathML");
  const PVInt16 mi = doctype.Declare(u"m:mi", kPVContentMixed, u"http://www.w3.org/1998/Math/MathML");
  // The contained element comes first: math stands in body and mi in math, so the ancestors of mi
  // are math and then body, the nearest first.
  doctype.Allow(math, body);
  doctype.Allow(mi, math);
  doctype.DeclareAttr(math, u"display");
  PVNewStyleModel model(&doctype);
  // A bare colon would start a pseudo-class in a selector, hence the backslash. ChooseElement
  // takes this escaped form and still has to find the declared name m:mi.
  EXPECT_EQ(model.GetElements(), (std::vector<std::u16string>{u"body", u"m\\:math", u"m\\:mi"}));
  model.ChooseElement(u"m\\:mi");
  EXPECT_EQ(model.GetParents(), std::vector<std::u16string>{u"m\\:math"});
  EXPECT_EQ(model.GetAncestors(), (std::vector<std::u16string>{u"m\\:math", u"body"}));
  model.ChooseElement(u"m\\:math");
  EXPECT_EQ(model.GetAttributes(), std::vector<std::u16string>{u"display"});
}

TEST(NewStyleModel, TheSelectorIsComposedFromTheChoices) {
  using C = PVNewStyleChoice;
  // The choices are element, parent, ancestor, attribute, value and position. In the second row
  // book, para and kAfter join to "book para:after"; without an element the result is empty,
  // whatever else is chosen.
  const std::pair<C, std::u16string_view> cases[] = {
      {C{u"para", u"section", u"book", u"", u"", C::kNone}, u"section > para"},  // the parent wins
      {C{u"para", u"", u"book", u"", u"", C::kAfter}, u"book para:after"},
      {C{u"para", u"", u"", u"", u"x", C::kNone}, u"para"},  // a value without attribute is left out
      {C{u"para", u"", u"", u"role", u"note", C::kBefore}, u"para[role=note]:before"},
      {C{u"m\\:math", u"", u"", u"display", u"", C::kNone}, u"m\\:math[display]"},
      {C{u"", u"section", u"", u"", u"", C::kNone}, u""},
  };
  for (const auto& [choice, selector] : cases) EXPECT_EQ(PVNewStyleModel::ComposeSelector(choice), selector);
}

TEST(NewStyleModel, IdSetsKeepOrderAndCapacity) {
  // With room for two, the second 5 is refused as a duplicate and 7 because the set is full; both
  // give false. Items keep the order of adding, 5 before 3.
  PVIdSet set(2);
  EXPECT_TRUE(set.Add(5));
  EXPECT_FALSE(set.Add(5));
  EXPECT_TRUE(set.Add(3));
  EXPECT_FALSE(set.Add(7));
  EXPECT_EQ(set.Items(), (std::vector<PVInt16>{5, 3}));
  EXPECT_TRUE(set.Contains(3));
  EXPECT_FALSE(set.Contains(7));
}

}  // namespace
