// Customization data of a document type: selectors and the lookups over the
// stores the customization file fills.

#include "base/encoding/pvqname.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/customization/pvcustomizationstores.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvreplacement.h"
#include "model/customization/pvselector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The namespace "*" matches any namespace, so tests can select by local name alone.
PVQName AnyNs(const char16_t* name) { return PVQName(u"*", name); }

// Without parents the selector is generic and matches in any context. With parents it matches only
// under one of them.
PVSelector Sel(const char16_t* name, std::vector<PVQName> parents = {}) {
  return PVSelector(AnyNs(name), std::move(parents));
}

// Pairs one document type with a small node tree, so that a lookup can be asked about the same
// element in different places: para occurs both in section and directly in book.
class Customization : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char16_t* name : {u"book", u"section", u"para", u"title", u"img", u"list", u"item", u"note"})
      ids.push_back(dt.AddElement(name, kPVContentMixed, 0, nullptr, false, nullptr));
    dt.AddAttribute(Id(u"img"), u"src", 0, nullptr, 0, kPVDefaultImplied, nullptr, false, nullptr);
    dt.AddAttribute(Id(u"img"), u"ent", 1, nullptr, 0, kPVDefaultImplied, nullptr, false, nullptr);
    dt.AddAttribute(Id(u"img"), u"alt", 0, nullptr, 0, kPVDefaultImplied, nullptr, false, nullptr);
    dt.MarkLoaded();
    // book > section > para > note, and a para directly in book.
    section = Add(&root, Id(u"book"));
    // The variable held the book node until here. From now on it is the section node, and its
    // parent is book, which the last insertion relies on.
    section = Add(section, Id(u"section"));
    paraInSection = Add(section, Id(u"para"));
    note = Add(paraInSection, Id(u"note"));
    paraInBook = Add(section->GetParent(), Id(u"para"));
  }
  PVInt16 Id(const char16_t* name) const { return dt.ElementIdByName(name); }
  PVNode* Add(PVNode* parent, PVInt16 id) {
    auto* element = new PVElement(id);
    // Inserting at position 0 puts a later sibling first, so the para in book stands before
    // section. The tests depend on parent links, not on this order.
    parent->InsertChild(element, 0);
    return element;
  }

  PVCompiledDocType dt;
  std::vector<PVInt16> ids;
  // Declared after the document type, so the tree is destroyed before it.
  PVDocRoot root;
  PVNode *section = nullptr, *paraInSection = nullptr, *paraInBook = nullptr, *note = nullptr;
};

TEST_F(Customization, SelectorNamesAndContexts) {
  const PVQName plain = PVQName::FromQualified(u"para");
  EXPECT_TRUE(PVSelector::NamesMatch(AnyNs(u"para"), PVQName(u"urn:x", u"para")));
  // The wildcard works on either side of the comparison. Local names still have to agree in letter
  // case, as the next line shows.
  EXPECT_TRUE(PVSelector::NamesMatch(PVQName(u"urn:x", u"para"), AnyNs(u"para")));
  EXPECT_FALSE(PVSelector::NamesMatch(AnyNs(u"para"), AnyNs(u"Para")));
  EXPECT_TRUE(Sel(u"para").MatchesContext(nullptr, dt));
  const PVSelector specific = Sel(u"para", {AnyNs(u"section")});
  EXPECT_TRUE(specific.MatchesContext(section, dt));
  EXPECT_FALSE(specific.MatchesContext(paraInBook->GetParent(), dt));
  // A null context satisfies a generic selector but not one that names parents.
  EXPECT_FALSE(specific.MatchesContext(nullptr, dt));
  EXPECT_EQ(specific.ElementId(dt), Id(u"para"));
  EXPECT_EQ(Sel(u"nothing").ElementId(dt), -1);
  EXPECT_EQ(plain.GetLocalName(), u"para");
}

TEST_F(Customization, SpecificFollowedByWinsInsideItsParent) {
  dt.AddFollowedBy(Sel(u"para", {AnyNs(u"section")}), AnyNs(u"title"));
  dt.AddFollowedBy(Sel(u"para"), AnyNs(u"para"));
  dt.AddFollowedBy(Sel(u"note"), AnyNs(u"nosuch"));  // kept with -1
  dt.AddFollowedBy(Sel(u"title"), AnyNs(u""));       // nothing added
  // Both para entries match here and the one for section wins. In book only the generic entry is
  // left.
  EXPECT_EQ(dt.FindFollowedBy(paraInSection), Id(u"title"));
  EXPECT_EQ(dt.FindFollowedBy(paraInBook), Id(u"para"));
  EXPECT_EQ(dt.FindFollowedBy(note), -1);
  // Four calls leave three entries. The lookup for note would give -1 with or without an entry, so
  // the count is what shows that it was kept.
  EXPECT_EQ(dt.GetCustomization().followedBy.size(), 3u);
}

TEST_F(Customization, TemplatesScriptsAndParagraphs) {
  dt.AddTemplate(Sel(u"para"), u"<para/>");
  dt.AddTemplate(Sel(u"para", {AnyNs(u"section")}), u"<para>in section</para>");
  dt.AddTemplate(Sel(u"ghost"), u"dropped");
  // The generic template was added first and the specific one still wins, so the choice does not
  // rest on the order of the calls.
  EXPECT_EQ(std::u16string(dt.FindTemplate(Id(u"para"), Id(u"section"))), u"<para>in section</para>");
  EXPECT_EQ(std::u16string(dt.FindTemplate(Id(u"para"), Id(u"book"))), u"<para/>");
  EXPECT_EQ(dt.GetCustomization().templates.size(), 2u);

  dt.AddInsertScript(Sel(u"note"), u"first()", u"JScript");
  dt.AddInsertScript(Sel(u"note", {AnyNs(u"para")}), u"inPara()", u"VBScript");
  EXPECT_EQ(dt.FindInsertScript(AnyNs(u"note"), nullptr)->script, u"first()");
  EXPECT_EQ(dt.FindInsertScript(AnyNs(u"note"), paraInSection)->lang, u"VBScript");
  // The script for note inside para does not apply under section, so the lookup falls back to the
  // generic one, as it does for a null parent.
  EXPECT_EQ(dt.FindInsertScript(AnyNs(u"note"), section)->script, u"first()");
  // An empty name finds nothing and gives a null pointer. The lines above may dereference the
  // result only because their entries exist.
  EXPECT_EQ(dt.FindInsertScript(PVQName(), nullptr), nullptr);

  dt.AddParagraph(Sel(u"para"));
  dt.AddParagraph(Sel(u"title", {AnyNs(u"section")}));
  EXPECT_TRUE(dt.IsParagraphElement(Id(u"para")));
  // The entry for title holds only inside section. This question names no parent, so that entry
  // does not count.
  EXPECT_FALSE(dt.IsParagraphElement(Id(u"title")));
  // The walk goes over the paragraph entries that fit the given node, not over its children:
  // section contains no title, yet title is returned. For note only the generic para entry fits.
  EXPECT_EQ(dt.FirstListedChild(section), Id(u"para"));
  EXPECT_EQ(dt.NextListedChild(section), Id(u"title"));
  EXPECT_EQ(dt.NextListedChild(section), -1);
  EXPECT_EQ(dt.FirstListedChild(note), Id(u"para"));
  EXPECT_EQ(dt.NextListedChild(note), -1);
}

TEST_F(Customization, ImagesNeedAnExistingSource) {
  dt.AddImage(Sel(u"img"), u"nosrc", nullptr, nullptr, nullptr, u"alt", true);
  PVNode* img = Add(section, Id(u"img"));
  // The attribute nosrc does not exist on img, so that entry does not make img an image.
  EXPECT_FALSE(dt.IsImageElement(img));
  dt.AddImage(Sel(u"img"), u"src", u"ent", nullptr, u"width", u"alt", true);
  const PVImageEntry* entry = dt.FindImage(img);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->sourceAttr, dt.AttributeIdByName(u"src", Id(u"img"), true));
  EXPECT_EQ(entry->entitySourceAttr, dt.AttributeIdByName(u"ent", Id(u"img"), true));
  // Only the source has to exist. The attribute width is not declared on img, so it is stored as
  // -1 and the entry stays usable.
  EXPECT_EQ(entry->widthAttr, -1);
  EXPECT_EQ(entry->altTextAttr, dt.AttributeIdByName(u"alt", Id(u"img"), true));
}

TEST_F(Customization, ChangeListPrefersTheElementOverAnyAndTheNearestParent) {
  PVChangeList* anyList = dt.AddChangeList();
  // The pair -1, -1 stands for any element under any parent and serves as the fallback: note has
  // no pair of its own and gets this list.
  anyList->AddPair(-1, -1);
  anyList->AddElement(Id(u"title"));
  PVChangeList* inBook = dt.AddChangeList();
  inBook->AddPair(Id(u"para"), Id(u"book"));
  inBook->AddElement(Id(u"note"));
  PVChangeList* inSection = dt.AddChangeList();
  inSection->AddPair(Id(u"para"), Id(u"section"));
  inSection->AddElement(Id(u"item"));
  // This para also lies within book, but its direct parent is section, so that list is taken.
  EXPECT_EQ(*dt.FindChangeList(paraInSection), std::vector<PVInt16>{Id(u"item")});
  EXPECT_EQ(*dt.FindChangeList(paraInBook), std::vector<PVInt16>{Id(u"note")});
  EXPECT_EQ(*dt.FindChangeList(note), std::vector<PVInt16>{Id(u"title")});
}

TEST_F(Customization, ReplacementsByKindRunModeAndList) {
  PVQftReplacementData form;
  form.runMode = 1;
  form.displayStyle = 0;
  dt.AddOcxReplacement(Sel(u"note"), {}, false);
  dt.AddQftReplacement(Sel(u"note"), form);
  // The last argument picks the list: true adds to the automation list, false to the customization
  // list. This call comes last, yet its entry is found first.
  dt.AddOcxReplacement(Sel(u"note"), {}, true);
  dt.AddOcxReplacement(Sel(u"ghost"), {}, true);  // dropped
  PVReplacement* first = dt.FindReplacement(note, nullptr, -1, -1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, dt.GetCustomization().automationReplacements.front());
  // Asking for run mode 1 passes over the automation entry and reaches the form directly.
  PVReplacement* asForm = dt.FindReplacement(note, nullptr, 1, -1);
  ASSERT_NE(asForm, nullptr);
  EXPECT_EQ(asForm->GetReplacementKind(), PVReplacement::kForm);
  // After the automation entry the customization list is searched: its last
  // matching generic entry is the form.
  EXPECT_EQ(dt.FindReplacement(note, first, -1, -1), asForm);
  // The replacement added before the form is not returned, so the customization list contributes
  // just its last matching generic entry.
  EXPECT_EQ(dt.FindReplacement(note, asForm, -1, -1), nullptr);
  EXPECT_EQ(dt.FindReplacement(note, nullptr, 2, -1), nullptr);
  // The extra use keeps the object alive while the reset drops the list's own use. Without it the
  // count below would be read from a freed object.
  asForm->AddUse();
  dt.ResetCustomization();
  EXPECT_EQ(asForm->GetUseCount(), 1);  // the automation object still holds it
  // Gives up the last use, so asForm must not be touched after this line.
  asForm->ReleaseUse();
  EXPECT_EQ(dt.FindReplacement(note, nullptr, -1, -1), first);  // the automation list survives
}

TEST_F(Customization, ListElementsAndTogglingInlines) {
  dt.AddListElement(0, Sel(u"list"), AnyNs(u"title"), AnyNs(u"item"));
  // Kind 0 is a bulleted list and kind 2 a definition list. For kind 2 the last two names are the
  // term and the definition, so title answers as the term and para as the definition.
  dt.AddListElement(2, Sel(u"note"), AnyNs(u"title"), AnyNs(u"para"));
  EXPECT_TRUE(dt.IsBulletedList(Id(u"list")));
  EXPECT_FALSE(dt.IsNumberedList(Id(u"list")));
  // Kind 3 asks about lists of every kind; the walk below uses it to visit both entries.
  EXPECT_TRUE(dt.IsListItemOf(Id(u"item"), 3));
  EXPECT_TRUE(dt.IsListHeaderOf(Id(u"title"), 0));
  EXPECT_TRUE(dt.IsDefinitionTerm(Id(u"title")));
  EXPECT_TRUE(dt.IsDefinitionDefinition(Id(u"para")));
  EXPECT_EQ(dt.ListItemElementFor(Id(u"list")), Id(u"item"));
  // Asked about an item itself, the lookup returns that item.
  EXPECT_EQ(dt.ListItemElementFor(Id(u"item")), Id(u"item"));
  EXPECT_EQ(dt.DefinitionDefinitionFor(Id(u"note")), Id(u"para"));
  EXPECT_EQ(dt.DefinitionTermId(), Id(u"title"));
  EXPECT_EQ(dt.FirstBulletedListId(), Id(u"list"));
  EXPECT_FALSE(dt.IsAnyListPart(Id(u"book")));
  const PVListElementEntry* definition = dt.FindListElement(Id(u"note"));
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->GetListItem(), -1);
  EXPECT_EQ(dt.FirstListElement(3)->GetListId(), Id(u"list"));
  // No position is passed in, so the document type has to remember it. A new FirstListElement call
  // starts the walk over.
  EXPECT_EQ(dt.NextListElement(3)->GetListId(), Id(u"note"));
  EXPECT_EQ(dt.NextListElement(3), nullptr);
  EXPECT_EQ(dt.FirstListElement(2)->GetListId(), Id(u"note"));

  dt.SetBoldElement(AnyNs(u"note"));
  dt.AddMacroElement(AnyNs(u"title"), u"Emphasis");
  EXPECT_EQ(dt.GetBoldElement().GetLocalName(), u"note");
  EXPECT_EQ(dt.FindMacroElement(u"Emphasis")->GetLocalName(), u"title");
  // Macro names are compared with their letter case, and an unknown name gives null.
  EXPECT_EQ(dt.FindMacroElement(u"emphasis"), nullptr);
}

TEST_F(Customization, FirstPropertiesEntryCountsPreserveSpaceEveryTime) {
  dt.MakePropertiesFresh();
  dt.SetElementProperties(Sel(u"para"), u"Paragraph", u"Long", u"red", false, true);
  dt.SetElementProperties(Sel(u"para"), u"Second", nullptr, nullptr, true, false);
  EXPECT_EQ(std::u16string(dt.GetShortDescription(Id(u"para"))), u"Paragraph");
  EXPECT_EQ(std::u16string(dt.GetTagColor(Id(u"para"))), u"red");
  EXPECT_TRUE(dt.IsHiddenInNormalView(Id(u"para")));
  // Each call sets one of the two flags and both end up true, so one of them comes from the second
  // entry although its description is ignored.
  EXPECT_TRUE(dt.IsPreserveSpace(Id(u"para")));
  EXPECT_EQ(std::u16string(dt.GetShortDescriptionOrName(Id(u"title"))), u"title");
  // After this call the next entry counts as the first again. It replaces the whole record: the
  // old long description is gone too, and the element name stands in for it.
  dt.MakePropertiesFresh();
  dt.SetElementProperties(Sel(u"para"), u"Again", nullptr, nullptr, false, false);
  EXPECT_EQ(std::u16string(dt.GetShortDescription(Id(u"para"))), u"Again");
  EXPECT_EQ(std::u16string(dt.GetLongDescriptionOrName(Id(u"para"))), u"para");
}

}  // namespace
