/*
 * Checks the texts that nodes produce from their attributes, namespace declarations and
 * marked-section status, and the element search of a span. Extra attributes, which are not
 * declared in the document type, carry a position that places them among the declared ones.
 * Namespace lookups walk from an element to its ancestors, and the nearest declaration of a prefix
 * wins. The search tests run on a small document with rules, and each search continues from where
 * the last one left the span.
 */
#include "base/memory/pvheap.h"
#include "base/encoding/pvqname.h"
#include "model/nodes/pvattrelement.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvextraattrs.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnamespacefixer.h"
#include "model/document/pvparamentitytable.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidator.h"
#include "testdoctype.h"
#include "tree_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// For functions that hand their buffer to the caller: the text is copied before the buffer is
// freed. Results that are wrapped directly in a std::u16string elsewhere are not the caller's to
// free.
std::u16string Taken(PVWChar* text) {
  std::u16string s = text ? text : u"(null)";
  pvFree(text);
  return s;
}

// Element 0 "e" declares "a" (implied), "f" (fixed "v1") and "b".
struct AttrTexts : ::testing::Test {
  // Members are initialized in the order of declaration, so the type must come before the ids that
  // its calls return.
  PVTestDocType dtd;
  PVInt16 e = dtd.Declare(u"e");
  PVInt16 a = dtd.DeclareAttr(e, u"a");
  PVInt16 f = dtd.DeclareAttr(e, u"f", kPVDefaultFixed, u"v1");
  PVInt16 b = dtd.DeclareAttr(e, u"b");
};

}  // namespace

TEST_F(AttrTexts, StartTagOrderQuotesAndSeparators) {
  PVAttrElement element(e);
  // A value that contains double quotes is written in single quotes; the others get double quotes.
  element.SetAttrValue(a, &dtd, u"say \"hi\"");
  element.SetAttrValue(b, &dtd, u"x");
  auto* extra = new PVExtraAttrs;
  extra->Add(PVExtraAttrs::kPrefixedNamespace, u"xmlns:p", u"urn:p", 1);  // stood between a and b
  element.SetExtraAttrs(extra);
  EXPECT_EQ(std::u16string(element.FormatAttrList(&dtd, u' ')), u"a='say \"hi\"' xmlns:p=\"urn:p\" b=\"x\"");
  EXPECT_EQ(std::u16string(element.FormatAttrList(&dtd, u'\n')), u"a='say \"hi\"'\nxmlns:p=\"urn:p\"\nb=\"x\"");
  // This text leaves out extra attributes such as xmlns:p, unlike FormatAttrList above.
  EXPECT_EQ(Taken(element.AttrListText(&dtd, u',')), u"a='say \"hi\"',b=\"x\"");
  EXPECT_EQ(Taken(element.FixedAttrsText(&dtd, u' ')), u"f=\"v1\"");
  // Fixed attributes come first, then the lead-in followed by the given values, one per line. With
  // false the fixed part is dropped.
  EXPECT_EQ(Taken(element.AttrSummary(&dtd, u"Given: ", true)), u"f=\"v1\"\nGiven: a='say \"hi\"'\nb=\"x\"");
  EXPECT_EQ(Taken(element.AttrSummary(&dtd, u"Given: ", false)), u"Given: a='say \"hi\"'\nb=\"x\"");
  PVAttrElement bare(e);
  EXPECT_EQ(std::u16string(bare.FormatAttrList(&dtd, u' ')), u"");
  // With no given values the lead-in is dropped as well, so it never stands alone.
  EXPECT_EQ(Taken(bare.AttrSummary(&dtd, u"Given: ", true)), u"f=\"v1\"");
}

TEST(NamespaceTexts, DeclarationsInScopeNearestFirst) {
  Owned<PVElement> outer(new PVElement(0));
  auto* inner = new PVElement(0);
  outer->AppendChild(inner, 0);
  auto* outerDecls = new PVExtraAttrs;
  outerDecls->Add(PVExtraAttrs::kDefaultNamespace, u"xmlns", u"urn:d", 0);
  outerDecls->Add(PVExtraAttrs::kPrefixedNamespace, u"xmlns:p", u"urn:p", 1);
  outerDecls->Add(PVExtraAttrs::kPrefixedNamespace, u"xmlns:q", u"urn:q", 2);
  outer->SetExtraAttrs(outerDecls);
  auto* innerDecls = new PVExtraAttrs;
  innerDecls->Add(PVExtraAttrs::kPrefixedNamespace, u"xmlns:p", u"urn:inner", 0);
  // xsi:type is an extra attribute but declares no namespace, so it must not show up among the
  // declarations in scope.
  innerDecls->Add(PVExtraAttrs::kXsiType, u"xsi:type", u"T", 1);
  inner->SetExtraAttrs(innerDecls);

  PVExtraAttrs inScope;
  inner->NamespaceDeclsInScope(inScope);
  // Three remain out of four declarations: the inner p hides the outer one, and xmlns and q are
  // inherited.
  ASSERT_EQ(inScope.GetCount(), 3);
  EXPECT_EQ(std::u16string(inScope.NamespaceOfPrefix(u"p", 1)), u"urn:inner");
  // The second argument is the prefix length; null with length 0 asks for the default namespace.
  EXPECT_EQ(std::u16string(inScope.NamespaceOfPrefix(nullptr, 0)), u"urn:d");
  // Lists only what the element inherits. Its own xmlns:p is left out, and so is the outer p that
  // it hides; outer has no ancestor element and therefore inherits nothing.
  EXPECT_EQ(std::u16string(inner->NamespaceDeclsText(nullptr)), u"xmlns=\"urn:d\" xmlns:q=\"urn:q\"");
  EXPECT_EQ(std::u16string(outer->NamespaceDeclsText(nullptr)), u"");
}

TEST(NamespaceTexts, FixerDeclaresTheNamespacesAnElementUses) {
  PVTestDocType xsd(PVDocType::kSchema);
  const PVInt16 item = xsd.Declare(u"item", kPVContentMixed, u"urn:x");
  xsd.DeclareNamespace(u"urn:x", u"x");
  Owned<PVElement> element(new PVElement(item));
  auto* extra = new PVExtraAttrs;
  // The attribute uses the xsi prefix without declaring it, which gives the fixer a second
  // namespace to add besides the element's own urn:x.
  extra->Add(PVExtraAttrs::kXsiNil, u"xsi:nil", u"true", 0);
  element->SetExtraAttrs(extra);
  PVNamespaceFixer fixer(&xsd);
  element->AcceptSubtree(fixer, true);
  const PVExtraAttrs* fixed = element->PeekExtraAttrs();
  EXPECT_EQ(std::u16string(fixed->NamespaceOfPrefix(u"x", 1)), u"urn:x");
  EXPECT_EQ(std::u16string(fixed->NamespaceOfPrefix(u"xsi", 3)), kXsiNamespace);
  element->AcceptSubtree(fixer, true);  // a second walk declares nothing more
  // One attribute from the start plus the declarations of x and xsi. The walk must be repeatable,
  // since a duplicate xmlns attribute would make the start tag ill-formed.
  EXPECT_EQ(element->PeekExtraAttrs()->GetCount(), 3);
}

TEST(MarkedSectionTexts, EffectiveStatusFromParameterEntities) {
  PVParamEntityTable table;
  const PVUInt16 draft = table.AddEntity(u"draft");
  table.SetTextEntity(draft, nullptr, u"IGNORE", 0);
  const PVUInt16 final_ = table.AddEntity(u"final");
  table.SetEntity(final_, nullptr, PVMarkedSectionNode::kCData);  // a status entity: no text
  PVMarkedSectionNode section;
  EXPECT_EQ(section.GetEffectiveStatus(&table), PVMarkedSectionNode::kInclude);
  section.SetEntityCount(1);
  section.SetEntityId(0, draft);
  // The entity's text IGNORE overrides the section's own INCLUDE.
  EXPECT_EQ(section.GetEffectiveStatus(&table), PVMarkedSectionNode::kIgnore);
  section.SetStatus(PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kTemp);
  EXPECT_EQ(section.GetEffectiveStatus(&table), PVMarkedSectionNode::kIgnore | PVMarkedSectionNode::kTemp);
  // The computed status is remembered in the node and can be read back without the table. TEMP
  // comes from the section's own status and is combined with IGNORE from the entity.
  EXPECT_EQ(section.GetStoredEffectiveStatus(), PVMarkedSectionNode::kIgnore | PVMarkedSectionNode::kTemp);

  PVMarkedSectionNode byStatus;
  byStatus.SetEntityCount(2);
  byStatus.SetEntityId(0, final_);
  byStatus.SetEntityId(1, 999);  // not in the table: ignored
  EXPECT_EQ(byStatus.GetEffectiveStatus(&table), PVMarkedSectionNode::kCData);
  // Without a table the entities cannot be resolved, so the section's own status applies.
  EXPECT_EQ(byStatus.GetEffectiveStatus(nullptr), PVMarkedSectionNode::kInclude);

  section.SetEntityCount(2);
  section.SetEntityId(1, final_);
  EXPECT_EQ(Taken(section.EntityListText(&table, u'%', u';')), u"%draft; %final;");
  // Works out the status again now that a second entity is attached. IGNORE from draft prevails
  // over CDATA from final, and the display text puts this result first, with the section's own
  // status and entities in parentheses.
  section.GetEffectiveStatus(&table);
  EXPECT_EQ(std::u16string(section.DisplayText(&table, u'%', u';')), u"IGNORE TEMP (INCLUDE TEMP %draft; %final;)");
  PVMarkedSectionNode plain;
  EXPECT_EQ(Taken(plain.EntityListText(&table, u'%', u';')), u"");
  EXPECT_EQ(std::u16string(plain.DisplayText(&table, u'%', u';')), u"INCLUDE (INCLUDE)");
}

namespace {

// article(title, section(title "x"), section(para)) with "ab" before the
// first child of each section.
struct FindFixture : ::testing::Test {
  PVRules* rules = nullptr;
  std::unique_ptr<PVDocument> doc;
  // Pointers into the tree, valid only while doc lives; the tests must not delete them.
  PVElement *article, *title1, *section1, *title2, *section2, *para;
  void SetUp() override {
    // Ids follow the order of the names: article 0, title 1, section 2, para 3. The Add calls
    // below rely on these numbers.
    auto* docType = new PVCompiledDocType;
    for (const PVWChar* name : {u"article", u"title", u"section", u"para"})
      docType->AddElement(name, kPVContentMixed, 0, nullptr, false, nullptr);
    rules = new PVRules(docType);
    rules->SetKind(1);
    rules->GetId().SetDocTypeName(u"find-test");
    rules->GetId().AssignSerial();
    rules = pvRulesRegistry().Register(rules, u"find-test.rlx", 1, true);
    doc = std::make_unique<PVDocument>(rules);
    // The document already has its own use, so the rules stay valid until doc is destroyed and
    // need no clean-up in the fixture.
    pvRulesRegistry().Release(rules);
    article = Add(doc->GetRoot(), 0);
    title1 = Add(article, 1);
    section1 = Add(article, 2);
    // The text has to go in before title2, because Add always appends at the end.
    AppendText(section1, u"ab");
    title2 = Add(section1, 1);
    section2 = Add(article, 2);
    AppendText(section2, u"ab");
    para = Add(section2, 3);
  }
  static PVElement* Add(PVNode* parent, PVInt16 id) {
    auto* element = new PVElement(id);
    // The position is an offset in the parent that also counts characters: after "ab" the next
    // child goes to 2.
    parent->AppendChild(element, parent->GetLength());
    return element;
  }
};

}  // namespace

TEST_F(FindFixture, ForwardBackwardAnyAndNone) {
  PVSpan span(title1, 0, 0);
  // The first flag chooses the direction, the second whether the span collapses. Without
  // collapsing it covers the text before the first child, offsets 0 to 2. ASSERT is used because
  // the following searches start from this result.
  ASSERT_TRUE(span.FindElement(doc.get(), PVQName::FromQualified(u"section"), true, false));
  EXPECT_EQ(span.GetContainerNode(), section1);
  EXPECT_EQ(span.GetEnd(), 2u);  // over the leading text
  ASSERT_TRUE(span.FindElement(doc.get(), PVQName::FromQualified(u"section"), true, true));
  EXPECT_EQ(span.GetContainerNode(), section2);
  EXPECT_TRUE(span.IsCollapsed());
  ASSERT_TRUE(span.FindElement(doc.get(), PVQName::FromQualified(u"title"), false, true));
  // Going backward from section2, the nearest title is the one inside section1, not title1.
  EXPECT_EQ(span.GetContainerNode(), title2);
  ASSERT_TRUE(span.FindElement(doc.get(), PVQName::FromQualified(u""), true, true));
  EXPECT_EQ(span.GetContainerNode(), section2);  // the first element after title2
  PVSpan last(para, 0, 0);
  // A failed search returns false and leaves the span where it was, so the caller can go on using
  // it.
  EXPECT_FALSE(last.FindElement(doc.get(), PVQName::FromQualified(u"title"), true, true));
  EXPECT_EQ(last.GetContainerNode(), para);
}

TEST_F(FindFixture, TheDocumentHoldsItsValidatorOnItsDocType) {
  EXPECT_EQ(doc->GetValidator().GetDocType(), doc->GetDocType());
  PVDocument bare;
  // A document without rules still has a validator; only its document type is null.
  EXPECT_EQ(bare.GetValidator().GetDocType(), nullptr);
}

TEST(NamespaceTexts, RootElementTakesTheHolderDeclarations) {
  PVDocument doc;
  auto* holderDecls = new PVExtraAttrs;
  holderDecls->Add(PVExtraAttrs::kDefaultNamespace, u"xmlns", u"urn:d", 0);
  holderDecls->Add(PVExtraAttrs::kXsiNoNamespaceSchemaLocation, u"xsi:noNamespaceSchemaLocation", u"s.xsd", 1);
  holderDecls->Add(PVExtraAttrs::kXsiType, u"xsi:type", u"T", 2);  // not taken over
  doc.GetNamespaceHolder()->SetExtraAttrs(holderDecls);
  auto* root = new PVElement(0);
  doc.GetRoot()->AppendChild(root, 0);
  auto* own = new PVExtraAttrs;
  own->Add(PVExtraAttrs::kXsiNil, u"xsi:nil", u"true", 0);
  root->SetExtraAttrs(own);
  // The holder's two declarations come before the root's own attributes, so xsi:nil moves from
  // position 0 to 2.
  const PVExtraAttrs* merged = root->GetExtraAttrs();
  ASSERT_EQ(merged->GetCount(), 3);
  EXPECT_EQ(std::u16string(merged->GetName(0)), u"xmlns");
  EXPECT_EQ(std::u16string(merged->GetName(2)), u"xsi:nil");
  EXPECT_EQ(merged->GetPosition(2), 2u);
  EXPECT_EQ(root->GetExtraAttrs()->GetCount(), 3);  // merged once
}
