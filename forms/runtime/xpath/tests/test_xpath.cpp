// The binding paths of form objects walked over a document's DOM objects:
// steps, positions read as strtol reads them, attributes, and what finds
// nothing.
#include "automation/tests/dom_test_support.h"
#include "forms/runtime/xpath/qfxpath.h"
#include "platform/com/pvlatebound.h"

#include <gtest/gtest.h>

namespace {

// The document's outermost element r: two a's, only the second with a b.
const char* const kMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE r [<!ELEMENT r (a*)><!ELEMENT a (b?)><!ELEMENT b (#PCDATA)>"
    "<!ATTLIST r id CDATA #IMPLIED><!ATTLIST a id CDATA #IMPLIED>]>"
    "<r id=\"top\"><a id=\"first\"/><a><b>x</b></a></r>";

class XPathLookup : public domtest::DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kMarkup);
    root = domtest::call(Document(), u"documentElement");
    ASSERT_TRUE(root.get());
  }

  // What a look-up found: "" for nothing, the element's name, or
  // "@name=value" for an attribute node.
  static std::u16string Describe(IDispatch* node) {
    if (!node) return u"";
    std::u16string name, value;
    latebound::getText(node, u"nodeName", name);
    LONG type = 0;
    latebound::getLong(node, u"nodeType", type);
    if (type != 2) return name;
    latebound::getText(node, u"nodeValue", value);
    return u"@" + name + u"=" + value;
  }

  domtest::Answer root;
};

TEST_F(XPathLookup, NodeByPathFromTheParent) {
  struct Case {
    std::u16string path;
    std::u16string found;
  };
  const Case cases[] = {
      {u"./a/b", u""},  // the first a is taken, and it has no b
      {u"./a[2]/b", u"b"},
      {u"./a[ 2]/b", u"b"},  // blanks and a sign, as strtol reads them
      {u"./a[+2]/b", u"b"},
      {u"./a[2x]/b", u"b"},
      {u"./a[0]", u""},
      {u"./a[-1]", u""},
      {u"./a[x]", u""},
      {u"./a[99999999999999999999]", u""},
      {u"./a]", u""},
      {u"./a[", u""},
      {u"./a/", u""},  // the doubled slash leaves an empty step
      {u"./A", u""},   // names compare exactly
      {u"./a", u"a"},
      {u"x", u"r"},  // one letter: no step, the parent itself
      {u".", u"r"},
      {u"./a/@id", u"@id=first"},
      {u"./a[2]/@id", u""},  // the second a has none
      {u"@id", u"@id=top"},
      {u"./@id", u"@id=top"},
      {u"./a/@", u""},  // an at sign last is a step no node matches
      {u"./a[2]/b/@id", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.path));
    const PVComPtr<IDispatch> found = qfNodeByXPath(c.path, root.get());
    EXPECT_EQ(Describe(found.Get()), c.found);
  }
}

TEST_F(XPathLookup, FindsTheSameObjectsAsTheDomAndNothingFromWhatIsNoNode) {
  domtest::Answer second = domtest::call(domtest::call(root.get(), u"firstChild").get(), u"nextSibling");
  domtest::Answer b = domtest::call(second.get(), u"firstChild");
  EXPECT_TRUE(domtest::same(qfNodeByXPath(u"./a[2]/b", root.get()).Get(), b.get()));
  EXPECT_TRUE(domtest::same(qfNodeByXPath(u"x", root.get()).Get(), root.get()));
  // The document is a node too: its element is its first child.
  EXPECT_TRUE(domtest::same(qfNodeByXPath(u"./r/a[2]", Document()).Get(), second.get()));
  EXPECT_FALSE(qfNodeByXPath(u"x", nullptr));
  EXPECT_FALSE(qfNodeByXPath(u"./a", nullptr));
}

TEST_F(XPathLookup, ElementExistenceIgnoresTheAttribute) {
  EXPECT_TRUE(qfXPathElementExists(u"./a/@missing", root.get()));
  EXPECT_TRUE(qfXPathElementExists(u"./a[2]/b", root.get()));
  EXPECT_FALSE(qfXPathElementExists(u"./a/b", root.get()));
  EXPECT_FALSE(qfXPathElementExists(u"./c/@id", root.get()));
  EXPECT_FALSE(qfXPathElementExists(u"./a", nullptr));
}

TEST(XPathSteps, StepsAndTheAttributeOfAPath) {
  struct Case {
    std::u16string path;
    std::u16string steps;  // name[position] ..., "!" when the walk fails
    std::u16string attribute;
  };
  const Case cases[] = {
      {u".", u"", u""},
      {u"@id", u"", u"id"},
      {u"./@id", u"", u"id"},
      {u"./a/b[2]", u"a[1] b[2]", u""},
      {u"./a[1]/b", u"a[1] b[1]", u""},
      {u"./a/@", u"a[1] @[1]", u""},
      {u"./a/b]", u"a[1] !", u""},
      {u"./a/b[2", u"a[1] !", u""},
      {u"./a[0]/b", u"!", u""},
      {u"./a[x]/b", u"!", u""},
      {u"./a/b/@lang", u"a[1] b[1]", u"lang"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.path));
    const QFXPathTarget target = qfSplitXPath(c.path);
    EXPECT_EQ(target.attribute, c.attribute);
    QFXPathSteps steps(target.elementPath, QFStepNumber::kLeadingDigits);
    std::u16string seen;
    while (const std::optional<QFXPathStep> step = steps.Next()) {
      if (!seen.empty()) seen += u" ";
      seen += step->name + u"[" + pvFromUtf8(std::to_string(step->position)) + u"]";
    }
    if (steps.Failed()) seen += seen.empty() ? u"!" : u" !";
    EXPECT_EQ(seen, c.steps);
  }
}

TEST(XPathSteps, TheMapperReadsLeadingDigitsOnly) {
  QFXPathSteps blank(u"./a[ 2]/", QFStepNumber::kLeadingDigits);
  EXPECT_FALSE(blank.Next());
  EXPECT_TRUE(blank.Failed());
  QFXPathSteps read(u"./a[ 2]/", QFStepNumber::kStrtol);
  ASSERT_TRUE(read.Next());
}

}  // namespace
