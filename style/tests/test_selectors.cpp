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

// How far a selector looks back among siblings: :first-child anywhere in
// the chain, and the longest run of '+' joins (a descendant or child join
// starts a new run at an ancestor).
TEST_F(Selectors, SiblingReachOfSelectors) {
  const struct {
    const char16_t* text;
    bool firstElement;
    int adjacent;
  } cases[] = {
      {u"p", false, 0},
      {u"sec > p, a b c", false, 0},
      {u"listitem > p:first-child", true, 0},
      {u"sec:first-child p", true, 0},
      {u"p + p", false, 1},
      {u"p + p + p", false, 2},
      {u"a + b > c + d", false, 1},
      {u"a + b + c d + e", false, 2},
      {u"a:first-child + b", true, 1},
  };
  for (const auto& c : cases) {
    auto selectors = Read(c.text);
    ASSERT_FALSE(selectors.empty()) << pvToUtf8(c.text);
    PVCssSiblingReach reach;
    for (const auto& selector : selectors) reach.Include(pvCssSiblingReach(*selector));
    EXPECT_EQ(reach.firstElement, c.firstElement) << pvToUtf8(c.text);
    EXPECT_EQ(reach.adjacent, c.adjacent) << pvToUtf8(c.text);
    EXPECT_EQ(reach.ReachesSiblings(), c.firstElement || c.adjacent > 0) << pvToUtf8(c.text);
  }
}

}  // namespace
