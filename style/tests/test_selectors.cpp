#include "style/tests/styletestsupport.h"

#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "style/pvcssselector.h"
#include "style/pvcsssiblingreach.h"

namespace {

class Selectors : public ::testing::Test {
protected:
  void SetUp() override {
    document_ = openDocument(styleData("match.xml"));
    context_.docType = document_->GetDocType();
    ASSERT_NE(context_.docType, nullptr);
  }

  // The n-th node (from 1) of a kind in document order; for elements of a name.
  const PVNode* Find(PVInt32 kind, const std::u16string& name = {}, int n = 1) const {
    for (const PVNode* node = document_->GetRoot(); node; node = node->NextInDocOrder()) {
      if (node->GetKind() != kind && !(kind == kKindElement && node->IsElement())) continue;
      if (!name.empty() && pvU16View(context_.docType->ElementName(node->GetElementId())) != name) continue;
      if (--n == 0) return node;
    }
    ADD_FAILURE() << "no such node";
    return nullptr;
  }
  const PVNode* Element(const std::u16string& name, int n = 1) const { return Find(kKindElement, name, n); }

  std::vector<std::unique_ptr<PVCssSelector>> Read(std::u16string_view text) {
    PVUInt32 order = 0;
    return pvReadCssSelectorGroup(text, namespaces_, context_, &order);
  }
  bool Matches(std::u16string_view text, const PVNode* node) {
    auto selectors = Read(text);
    EXPECT_EQ(selectors.size(), 1u) << pvToUtf8(text);
    return selectors.size() == 1 && selectors[0]->Matches(node, context_);
  }

  std::unique_ptr<PVDocument> document_;
  PVCssContext context_;
  PVCssNamespaceMap namespaces_;
};

TEST_F(Selectors, GroupsChainsAndSpecificity) {
  auto group = Read(u"h1, h2 > em");
  ASSERT_EQ(group.size(), 2u);
  const PVCssSelector& second = *group[1];
  EXPECT_EQ(second.GetSpecificity(), 2u);
  EXPECT_EQ(second.GetSubject()->element.GetLocalName(), u"em");
  ASSERT_NE(second.GetSubject()->left, nullptr);
  EXPECT_EQ(second.GetSubject()->left->element.GetLocalName(), u"h2");
  EXPECT_TRUE(second.GetSubject()->left->child);
  EXPECT_EQ(group[0]->GetOrder() + 1, second.GetOrder());

  EXPECT_EQ(Read(u"p#p1")[0]->GetSpecificity(), 65537u);
  EXPECT_EQ(Read(u"*[lang]")[0]->GetSpecificity(), 256u);
  EXPECT_EQ(Read(u"p")[0]->GetSubjectId(), context_.docType->ElementIdByName(u"p"));
  EXPECT_EQ(Read(u"$COMMENT")[0]->GetSubjectId(), -2);
  EXPECT_EQ(Read(u"$procins")[0]->GetSubjectId(), -3);
  EXPECT_EQ(Read(u"*")[0]->GetSubjectId(), kCssSubjectAny);
  EXPECT_EQ(Read(u"unknown")[0]->GetSubjectId(), kCssSubjectUnknown);
}

TEST_F(Selectors, MalformedSelectorsAreDroppedAndTheRestKept) {
  struct Case {
    std::u16string_view text;
    std::size_t kept;
  };
  const Case cases[] = {
      {u"p.a.b", 0},        {u"p#a#b", 0},   {u"a:hover", 0}, {u"a:hover, p", 1}, {u"p >", 0},
      {u"p[lang", 0},       {u"p[lang=en]", 0},  // an unquoted value
      {u"p:first-child, em", 2}, {u"p:before", 1}, {u"p:after x", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text).size(), c.kept) << pvToUtf8(c.text);
  EXPECT_EQ(Read(u"p:before")[0]->GetPseudo(), PVCssSelector::kBefore);
  EXPECT_EQ(Read(u"p:AFTER")[0]->GetPseudo(), PVCssSelector::kAfter);
}

TEST_F(Selectors, ConditionsAndSpecialNodes) {
  const PVNode* p1 = Element(u"p", 1);
  const PVNode* p2 = Element(u"p", 2);
  const PVNode* p3 = Element(u"p", 3);
  EXPECT_TRUE(Matches(u"p.x", p1));
  EXPECT_FALSE(Matches(u"p.a", p2));  // the whole class value is compared
  EXPECT_TRUE(Matches(u"p[class=\"a b\"]", p2));
  EXPECT_TRUE(Matches(u"p[class=i=\"A B\"]", p2));
  EXPECT_TRUE(Matches(u"#p1", p1));
  EXPECT_TRUE(Matches(u"p[lang]", p3));
  EXPECT_FALSE(Matches(u"p[lang]", p1));
  EXPECT_TRUE(Matches(u"p[kind=\"x\"]", p1));  // a defaulted value counts
  EXPECT_TRUE(Matches(u"p:first-child", p1));  // earlier siblings are a comment and instructions
  EXPECT_FALSE(Matches(u"p:first-child", p2));

  const PVNode* comment = Find(kKindComment);
  EXPECT_TRUE(Matches(u"$COMMENT", comment));
  EXPECT_FALSE(Matches(u"*", comment));
  const PVNode* target = Find(kKindPI, {}, 1);
  const PVNode* other = Find(kKindPI, {}, 2);
  EXPECT_TRUE(Matches(u"$PROCINS[qn-pi-target=\"target\"]", target));
  EXPECT_FALSE(Matches(u"$PROCINS[qn-pi-target=\"target\"]", other));
  EXPECT_TRUE(Matches(u"$PROCINS[qn-pi-data=\"data here\"]", target));
  EXPECT_TRUE(Matches(u"$DOCUMENT", document_->GetRoot()));
}

// A condition keeps its attribute's id for the element type; an attribute
// declared later moves the ids of the types whose attributes come after.
TEST_F(Selectors, ConditionIdFollowsAttributesAddedLater) {
  PVDocType& docType = *context_.docType;
  const PVNode* p1 = Element(u"p", 1);
  const PVNode* p3 = Element(u"p", 3);
  const PVNode* em = Element(u"em");
  ASSERT_LT(docType.FirstAttributeId(em->GetElementId()), docType.FirstAttributeId(p1->GetElementId()));
  auto kind = Read(u"p[kind=\"x\"]");
  auto lang = Read(u"p[lang]");
  ASSERT_EQ(kind.size(), 1u);
  ASSERT_EQ(lang.size(), 1u);
  EXPECT_TRUE(kind[0]->Matches(p1, context_));
  EXPECT_FALSE(lang[0]->Matches(p1, context_));
  ASSERT_GE(docType.AddAttribute(em->GetElementId(), u"added", 0, nullptr, 0, kPVDefaultValue, u"a", false, nullptr),
            0);
  EXPECT_TRUE(kind[0]->Matches(p1, context_));
  EXPECT_FALSE(lang[0]->Matches(p1, context_));
  EXPECT_TRUE(lang[0]->Matches(p3, context_));
  EXPECT_TRUE(Matches(u"em[added=\"a\"]", em));
}

// A compound keeps how its name compared with the element type last asked:
// one selector asked in turn about nodes of other types answers for each,
// and so does the chain of a descendant selector over changing ancestors.
TEST_F(Selectors, OneSelectorAskedInTurnAboutNodesOfOtherTypes) {
  auto p = Read(u"p");
  auto comment = Read(u"$COMMENT");
  auto inSec = Read(u"sec p");
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(comment.size(), 1u);
  ASSERT_EQ(inSec.size(), 1u);
  struct Case {
    const PVNode* node;
    bool p, comment, inSec;
  };
  const Case cases[] = {
      {Element(u"p", 1), true, false, false}, {Element(u"em"), false, false, false},
      {Element(u"p", 4), true, false, true},  {Find(kKindComment), false, true, false},
      {Element(u"p", 2), true, false, false}, {Element(u"sec"), false, false, false},
  };
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      EXPECT_EQ(p[0]->Matches(c.node, context_), c.p);
      EXPECT_EQ(comment[0]->Matches(c.node, context_), c.comment);
      EXPECT_EQ(inSec[0]->Matches(c.node, context_), c.inSec);
    }
}

// For "a > b c" the nearest ancestor b of c is taken; its parent is not a,
// and the farther b (whose parent is a) is not tried.
TEST_F(Selectors, DescendantMatchDoesNotBacktrack) {
  const PVNode* c = Element(u"c");
  EXPECT_TRUE(Matches(u"a b c", c));
  EXPECT_TRUE(Matches(u"b > b > c", c));
  EXPECT_TRUE(Matches(u"a > b > b c", c));
  EXPECT_FALSE(Matches(u"a > b c", c));
  EXPECT_TRUE(Matches(u"sec p", Element(u"p", 4)));
  EXPECT_FALSE(Matches(u"sec p", Element(u"p", 1)));
  EXPECT_TRUE(Matches(u"p + p", Element(u"p", 2)));
  EXPECT_FALSE(Matches(u"p + p", Element(u"p", 1)));
}

// Which children after a change among the root's children (a comment, two
// instructions, p1, p2, p3, a, sec) a sheet's sibling tests reach: the
// change lies between the children `start` and `from` (the same child for
// an insertion there, the next one for a removal or rename of `start`),
// and the tests reach up to `reached` children after it (0 for none).
TEST_F(Selectors, SiblingReachOfSelectors) {
  const struct {
    const char16_t* text;
    int start, from, reached;
  } cases[] = {
      {u"p, sec > p, a b c", 3, 3, 0},
      {u"p + p", 4, 4, 1},         // p2 looks back into the change
      {u"p + p", 3, 4, 1},         // p1 renamed: p2 looks back at it
      {u"p + p", 5, 5, 1},         // p3 alone: a is no p
      {u"p + p", 6, 6, 0},         // a and sec are no p
      {u"p + p + p", 4, 4, 2},     // p2 and p3
      {u"p + em", 4, 4, 0},        // p2 is no em, whatever comes before it
      {u"* + sec", 6, 6, 0},       // sec is two children after the change
      {u"* + sec", 7, 7, 1},
      {u"doc > p:first-child", 3, 3, 1},  // only instructions stand before
      {u"doc > p:first-child", 4, 4, 0},  // p1 stands before
      {u"sec > p:first-child, a:first-child", 3, 3, 0},
      {u"p:first-child + p", 3, 3, 2},  // p1 may become first, and p2 follows it
      {u"b:first-child, b + c", 3, 3, 0},  // inside a, not among these children
  };
  std::vector<const PVNode*> children;
  const PVNode* root = Element(u"doc");
  for (const PVNode* child = root->GetFirstChild(); child; child = child->GetNext()) children.push_back(child);
  ASSERT_EQ(children.size(), 8u);
  for (const auto& c : cases) {
    PVCssSiblingReach reach;
    const auto selectors = Read(c.text);
    ASSERT_FALSE(selectors.empty()) << pvToUtf8(c.text);
    for (const auto& selector : selectors) reach.Include(*selector);
    const PVUInt32 from = children[std::size_t(c.from)]->GetAnchor();
    const PVUInt32 expected = c.reached == 0 ? from : children[std::size_t(c.from + c.reached - 1)]->GetAnchor() + 1;
    EXPECT_EQ(reach.ReachEnd(root, children[std::size_t(c.start)]->GetAnchor(), from, context_), expected)
        << pvToUtf8(c.text) << " from child " << c.from;
  }
  PVCssSiblingReach none;
  for (const auto& selector : Read(u"p, sec > p, a b c")) none.Include(*selector);
  EXPECT_FALSE(none.ReachesSiblings());
}

}  // namespace
