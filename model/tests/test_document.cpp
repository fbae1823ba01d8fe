/*
 * Exercises documents together with the rules they share through a registry. A document built on
 * rules takes its own use of them, so a test can release its use at once and the rules live until
 * the last document goes. Other tests follow messages from ReportMessage into the validation error
 * list, with its limits and text clean-up, and entity use counts as nodes enter the tree. The last
 * ones check how the registry and rules ids recognize duplicates.
 */
#include "base/memory/pvheap.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidationerrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string S(const PVWChar* text) { return text ? text : u"(null)"; }

// The limit reporter is a plain function without a context argument, so what it receives has to be
// kept in a global.
std::vector<PVInt32> gLimitReports;
void RecordLimit(PVInt32 message, PVInt32, bool) { gLimitReports.push_back(message); }

// Builds rules in which article is element 0 and img is element 1, and registers them. The caller
// gets one use and must release it. The returned pointer is the one to keep, because Register may
// answer with an equal entry that was there before.
PVRules* MakeRules(const PVWChar* doctypeName) {
  auto* docType = new PVCompiledDocType;
  docType->AddElement(u"article", kPVContentElement, 0, nullptr, false, nullptr);
  docType->AddElement(u"img", kPVContentEmpty, 0, nullptr, false, nullptr);
  auto* rules = new PVRules(docType);
  rules->SetKind(1);
  rules->GetId().SetDocTypeName(doctypeName);
  rules->GetId().AssignSerial();
  return pvRulesRegistry().Register(rules, u"test.rlx", 1, true);
}

TEST(Document, WithoutRules) {
  PVDocument doc;
  // Without rules there is no element table: ids come back as -1 and names as null, though the
  // root node and a declared name still work.
  EXPECT_EQ(doc.GetRootElementId(), -1);
  PVElement element(0);
  EXPECT_EQ(doc.GetElementName(&element), nullptr);
  EXPECT_EQ(doc.GetRoot()->GetDocument(), &doc);
  doc.SetDocTypeDecl(u"memo", nullptr, nullptr);
  EXPECT_EQ(S(doc.GetDocTypeName()), u"memo");
  EXPECT_EQ(S(doc.GetSystemId()), u"");
}

TEST(Document, DocTypeNameXxxxGivesRulesName) {
  PVRules* rules = MakeRules(u"article");
  {
    PVDocument doc(rules);
    pvRulesRegistry().Release(rules);  // the document holds its own use
    EXPECT_EQ(pvRulesRegistry().GetUseCount(rules), 1);
    // The name is matched without regard to case and stands for "take it from the rules". Any
    // other name, such as "other" below, wins over the rules' name.
    doc.SetDocTypeDecl(u"XxXx", nullptr, nullptr);
    EXPECT_EQ(S(doc.GetDocTypeName()), u"article");
    EXPECT_EQ(doc.GetRootElementId(), 0);
    doc.SetDocTypeDecl(u"other", nullptr, nullptr);
    EXPECT_EQ(S(doc.GetDocTypeName()), u"other");
    auto copy = PVDocument::PVDocumentCopy(doc);
    // A copy counts as a further user. Both documents end with this block, which takes the count
    // from 2 to 0 and drops the rules from the registry.
    EXPECT_EQ(pvRulesRegistry().GetUseCount(rules), 2);
  }
  EXPECT_EQ(pvRulesRegistry().IndexOf(rules), -1);
}

TEST(Document, EmptyElementByContentRefFlag) {
  PVRules* rules = MakeRules(u"article");
  PVDocument doc(rules);
  pvRulesRegistry().Release(rules);
  PVElement article(0), img(1);
  EXPECT_FALSE(doc.IsEmptyElement(&article));
  EXPECT_TRUE(doc.IsEmptyElement(&img));
  // Emptiness depends on the instance too: article is declared with element content but counts as
  // empty once this flag is set.
  article.SetFlags(kNodeContentRefGiven);
  EXPECT_TRUE(doc.IsEmptyElement(&article));
}

TEST(Document, MessageTextJoinedCutAndCleaned) {
  PVDocument doc;
  std::u16string longPart(1100, u'x');
  // The parts are joined with single spaces, and tab and line feed each become a space. The second
  // message has 1100 + 1 + 4 characters and is cut to 1024.
  doc.ReportMessage(0, 0, 1, u"t", nullptr, u"a\tb", u"c\nd", nullptr);
  doc.ReportMessage(0, 0, 2, nullptr, nullptr, longPart.c_str(), u"tail", nullptr);
  PVValidationErrors* list = doc.GetValidationErrors();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Item(0)->message, u"a b c d");
  EXPECT_EQ(list->Item(1)->message.size(), 1024u);
  EXPECT_EQ(list->Item(2), nullptr);
}

TEST(Document, MessageLimits) {
  PVDocument::SetLimitReporter(RecordLimit);
  // The vector is shared by the whole program, so entries from earlier reports must go before
  // counts are compared.
  gLimitReports.clear();
  PVDocument doc;
  // All 40 calls return true although only 31 messages are kept: reaching this limit drops
  // messages quietly and reports 186 just once.
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(doc.ReportMessage(0, 1, i, nullptr, nullptr, u"w", nullptr, nullptr));
  EXPECT_EQ(doc.GetValidationErrors()->OtherCount(), 31);
  EXPECT_EQ(gLimitReports, std::vector<PVInt32>{186});
  for (int i = 1; i < 30; ++i) EXPECT_TRUE(doc.ReportMessage(0, 2, i, nullptr, nullptr, u"e", nullptr, nullptr));
  // The other kind behaves differently: 29 calls succeed and the 30th returns false, telling the
  // caller to stop.
  EXPECT_FALSE(doc.ReportMessage(0, 2, 30, nullptr, nullptr, u"e", nullptr, nullptr));
  EXPECT_EQ(gLimitReports.back(), 111);
  // The reporter is static and would otherwise stay set for documents in later tests.
  PVDocument::SetLimitReporter(nullptr);
}

TEST(Document, MessagePlaceFollowsTreeLifetime) {
  // Held by pointer so that the test can destroy the document at a chosen moment, while a message
  // still refers to a place in its tree.
  auto doc = std::make_unique<PVDocument>();
  auto* element = new PVElement(0);
  PVSpan at(doc->GetRoot(), 0, 0);
  doc->InsertNodeAt(at, element);
  PVSpan place(element, 0, 0);
  doc->ReportMessage(0, 2, 5, nullptr, &place, u"bad", nullptr, nullptr);
  ASSERT_NE(doc->GetValidationErrors()->Item(0)->place, nullptr);
  doc->GetValidationErrors()->Remove(0);
  EXPECT_EQ(doc->GetValidationErrors()->Count(), 0);
  doc->ReportMessage(0, 2, 6, nullptr, &place, u"bad", nullptr, nullptr);
  doc.reset();  // root and messages go together without a dangling place
}

TEST(Document, EntityUsesHideMarkedEntities) {
  PVDocument doc;
  PVEntityTable& t = doc.GetEntityTable();
  const PVUInt16 id = t.AddEntity(u"logo");
  t.DeclareInternal(id, 7, nullptr, u"LOGO");
  t.SetMark(id);
  auto* ref = new PVEntityRefNode(id);
  PVSpan at(doc.GetRoot(), 0, 0);
  doc.InsertNodeAt(at, ref);
  // Inserting the reference node counted the use; no separate call is needed.
  EXPECT_EQ(t.GetUseCount(id), 1u);
  // Giving up the use hides the marked entity from lookup but keeps its entry, so taking the use
  // again brings back the same id.
  doc.ReleaseEntitiesIn(doc.GetRoot());
  EXPECT_EQ(t.Lookup(u"logo"), PVNameTable::kNoId);  // hidden
  doc.UseEntitiesIn(doc.GetRoot());
  EXPECT_EQ(t.Lookup(u"logo"), id);
}

TEST(RulesRegistry, SharedUseCountsAndDuplicates) {
  PVRulesRegistry registry;
  auto* first = new PVRules;
  first->SetKind(1);
  first->GetId().SetDocTypeName(u"book");
  bool registered = false;
  PVRules* shared = registry.Register(first, u"book.rlx", 1, true, &registered);
  EXPECT_TRUE(registered);
  auto* duplicate = new PVRules;
  duplicate->SetKind(1);
  duplicate->GetId().SetDocTypeName(u"book");
  // The rules file name matches without regard to case, so the second object is not entered and
  // the first gains a use. Two releases are then needed before the entry disappears.
  EXPECT_EQ(registry.Register(duplicate, u"BOOK.rlx", 1, true, &registered), shared);
  EXPECT_FALSE(registered);
  EXPECT_EQ(registry.GetUseCount(shared), 2);
  registry.Release(shared);
  EXPECT_EQ(registry.GetCount(), 1);
  registry.Release(shared);
  EXPECT_EQ(registry.GetCount(), 0);
}

TEST(RulesRegistry, EmptyRulesSharedPerDocument) {
  PVRulesRegistry registry;
  PVRules* a = registry.GetEmptyRules(u"/tmp/a.xml", u"/tmp/a.dtd", 1);
  PVRules* again = registry.GetEmptyRules(u"/tmp/a.xml", u"/tmp/a.dtd", 1);
  // The document path is part of the key: the same DTD with another document gives separate rules.
  PVRules* other = registry.GetEmptyRules(u"/tmp/b.xml", u"/tmp/a.dtd", 1);
  EXPECT_EQ(a, again);
  EXPECT_NE(a, other);
  EXPECT_TRUE(a->IsWellFormedOnly());
  EXPECT_EQ(registry.GetUseCount(a), 2);
  EXPECT_EQ(registry.GetCount(), 2);
}

// Two ids that differ only in the rules file name are equal, so moving or renaming that file does
// not change identity; a public id on one side does.
TEST(RulesId, EqualityIgnoresFileNameAndStreamForm) {
  PVRulesId a, b;
  a.SetDocTypeName(u"book");
  b.SetDocTypeName(u"book");
  a.SetRulesFileName(u"a.rlx");
  b.SetRulesFileName(u"b.rlx");
  EXPECT_TRUE(a.Equals(b));
  b.SetPublicId(u"-//X//EN");
  EXPECT_FALSE(a.Equals(b));
  EXPECT_EQ(PVRulesId().BlockSize(), 36u);
}

}  // namespace
