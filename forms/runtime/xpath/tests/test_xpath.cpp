// The binding paths of form objects walked over a document's DOM objects:
// steps, positions read as strtol reads them, attributes, and what finds
// nothing.
#include "automation/tests/dom_test_support.h"
#include "forms/runtime/xpath/qfnamedchild.h"
#include "forms/runtime/xpath/qfxpath.h"
#include "platform/com/pvlatebound.h"

#include <gtest/gtest.h>

#include <set>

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

// The step the editor's node objects take in one call finds what the walk
// over firstChild, nextSibling and nodeName finds, for every name among a
// node's children (text, comments, processing instructions and references
// among them) and every position up to one past the last.
class NamedChildStep : public domtest::DomFixture {
protected:
  static std::vector<PVComPtr<IDispatch>> Children(IDispatch* node) {
    std::vector<PVComPtr<IDispatch>> children;
    PVComPtr<IDispatch> child;
    latebound::getObject(node, u"firstChild", child);
    while (child) {
      PVComPtr<IDispatch> next;
      latebound::getObject(child.Get(), u"nextSibling", next);
      children.push_back(std::move(child));
      child = std::move(next);
    }
    return children;
  }

  static std::u16string NameOf(IDispatch* node) {
    std::u16string name;
    latebound::getText(node, u"nodeName", name);
    return name;
  }

  // Checks the node's steps, then those of its children.
  void CheckBelow(IDispatch* node, int& checked) {
    PVComPtr<IQFNamedChild> stepper;
    ASSERT_TRUE(SUCCEEDED(node->QueryInterface(kQFNamedChildInterface, stepper.PutVoid())));
    const std::vector<PVComPtr<IDispatch>> children = Children(node);
    std::set<std::u16string> names{u"missing", u"#text"};
    for (const PVComPtr<IDispatch>& child : children) names.insert(NameOf(child.Get()));
    for (const std::u16string& name : names) {
      long position = 0;
      for (const PVComPtr<IDispatch>& child : children) {
        if (NameOf(child.Get()) != name) continue;
        PVComPtr<IDispatch> found;
        EXPECT_EQ(stepper->NamedChild(name, ++position, found.Put()), S_OK);
        EXPECT_TRUE(domtest::same(found.Get(), child.Get())) << pvToUtf8(name) << "[" << position << "]";
        ++checked;
      }
      PVComPtr<IDispatch> past;
      EXPECT_EQ(stepper->NamedChild(name, position + 1, past.Put()), S_OK);
      EXPECT_FALSE(past) << pvToUtf8(name) << " past the last";
    }
    for (const PVComPtr<IDispatch>& child : children) CheckBelow(child.Get(), checked);
  }
};

TEST_F(NamedChildStep, FindsWhatTheWalkByMembersFinds) {
  Load("<?xml version=\"1.0\"?><!DOCTYPE r [<!ELEMENT r (#PCDATA|a|b)*><!ELEMENT a (#PCDATA|b)*>"
       "<!ELEMENT b (#PCDATA)><!ENTITY e \"entity text\">]>"
       "<!-- before --><r>lead<a>one<b>x</b>two<b>y</b></a><!-- c --><?target data?>mid<b>z</b>"
       "<a/>&e;<![CDATA[raw]]><a><b/>tail</a>end</r><?after it?>");
  int checked = 0;
  CheckBelow(Document(), checked);
  EXPECT_GT(checked, 20);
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
