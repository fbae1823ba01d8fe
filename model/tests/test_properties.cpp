/*
 * Tests what a node carries beside its text and children: named properties, change keys, text
 * markers and the extra data of some node kinds. Properties are found by name and belong to their
 * node. Change keys sit in a list outside the nodes, so the case that adds one also removes it.
 * Markers stand for runs of text that move, split or vanish with edits, and the cases follow them
 * by offset.
 */
#include "base/memory/pvheap.h"
#include "model/revisions/pvchangekeys.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvformatinfo.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvpinode.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableinfo.h"
#include "model/nodes/pvtextmarker.h"
#include "tree_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Info : PVFormatInfo {
  PVInt32 GetRecordKind() const override { return 1; }
  bool IsDisplayedAsUnit() const override { return false; }
  bool IsSet() const override { return true; }
};

std::u16string MarkerText(const PVTextMarker* m) {
  // GetText returns a heap string that the caller releases with pvFree, so it is copied first.
  PVWChar* text = m->GetText();
  std::u16string result = text ? text : u"<null>";
  pvFree(text);
  return result;
}

}  // namespace

TEST(Properties, FormatRecordsAreMadeOnlyForTheirNames) {
  PVElement e(1);
  // Without data no format record is made, and the name stays absent instead of leading to an
  // empty record.
  EXPECT_EQ(e.SetPropertyData(kFormatInfoName, nullptr), nullptr);
  EXPECT_EQ(e.FindProperty(kFormatInfoName), nullptr);
  EXPECT_EQ(PVNodeProperty::Create(u"StyleString", nullptr), nullptr);
  EXPECT_FALSE(e.HasFormatInfo());
  auto* info = new Info;
  EXPECT_EQ(e.SetPropertyData(kFormatInfoName, info), nullptr);
  EXPECT_TRUE(e.HasFormatInfo());
  PVNodeProperty* old = e.AddProperty(new PVStringProperty(kStyleStringName, u"s"));
  EXPECT_EQ(old, nullptr);
  // The second style string pushes out the first, which AddProperty hands back; without the delete
  // it would leak.
  delete e.AddProperty(new PVStringProperty(kStyleStringName, u"t"));
  EXPECT_EQ(std::u16string(static_cast<const PVWChar*>(e.GetPropertyData(kStyleStringName))), u"t");
  e.DeleteProperty(kStyleStringName);
  EXPECT_EQ(e.FindProperty(kStyleStringName), nullptr);
  // info is deleted with the node
}

TEST(Properties, ChangeKeysSeeStatesIndependently) {
  AddChangedNodeKey(u"k");
  // Adding a key twice lists it once: the single removal below leaves the list empty.
  AddChangedNodeKey(u"k");
  PVElement e(1);
  AppendText(&e, u"ab");
  auto* key = static_cast<PVChangeKeyProperty*>(e.FindProperty(u"CN_k"));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetBits(), PVUInt32(kNodeContentInserted));
  // Clears the node's own change states but not the key's bits, so whoever follows the key still
  // sees the insertion.
  e.ClearChangeFlags();
  EXPECT_EQ(key->GetBits(), PVUInt32(kNodeContentInserted));
  PVNode* roots[] = {&e};
  // Removal also deletes the property from the node passed as a root, so key must not be followed
  // after this call.
  RemoveChangedNodeKey(u"k", roots);
  EXPECT_EQ(e.FindProperty(u"CN_k"), nullptr);
  EXPECT_EQ(pvChangedNodeKeys()[0], nullptr);
  AppendText(&e, u"c");  // with no key listed a state bit makes no property
  EXPECT_EQ(e.FindProperty(u"CN_k"), nullptr);
  EXPECT_TRUE(e.HasFlags(kNodeContentInserted));
}

TEST(Properties, StayWithTheirNodeAndOutOfTheFlagWord) {
  auto styleOf = [](const PVNode* node) {
    const auto* text = static_cast<const PVWChar*>(node->GetPropertyData(kStyleStringName));
    return text ? std::u16string(text) : std::u16string(u"<none>");
  };
  PVElement parent(1);
  auto* a = new PVElement(2);
  auto* b = new PVElement(3);
  AppendText(&parent, u"xy");
  parent.InsertChild(a, 1);
  parent.InsertChild(b, 2);
  AppendText(a, u"a");
  const PVUInt32 flags = a->GetFlags();
  a->PushProperty(new PVStringProperty(kStyleStringName, u"a"));
  EXPECT_EQ(a->GetFlags(), flags);

  a->SwapNodeData(b);
  // The swap carries a's flags over to b, while the property stays with the node object it was
  // pushed on.
  EXPECT_EQ(styleOf(a), u"a");
  EXPECT_EQ(styleOf(b), u"<none>");
  EXPECT_EQ(b->GetFlags(), flags);

  std::unique_ptr<PVNode> copy(a->Clone());
  EXPECT_EQ(styleOf(copy.get()), u"<none>");
  EXPECT_EQ(copy->GetFirstProperty(), nullptr);

  auto* replacement = new PVElement(4);
  replacement->PushProperty(new PVStringProperty(kStyleStringName, u"r"));
  a->ReplaceWith(replacement);
  EXPECT_EQ(styleOf(a), u"a");
  EXPECT_EQ(styleOf(replacement), u"r");
  // ReplaceWith took a out of the parent without deleting it, which is why its style could still
  // be read and the test has to delete it.
  delete a;

  // The property is still found with all flag bits cleared, so no bit may serve as the sign that a
  // node has properties.
  replacement->ClearFlags(~PVUInt32(0));
  EXPECT_EQ(replacement->GetFlags(), 0u);
  EXPECT_EQ(styleOf(replacement), u"r");
  replacement->DeleteProperty(kStyleStringName);
  EXPECT_EQ(replacement->GetFirstProperty(), nullptr);
  EXPECT_EQ(replacement->GetFlags(), 0u);
}

// Thousands of nodes hold properties at once, so the table behind them grows
// several times; dropping them in an order unlike the adding one moves the
// entries that follow each hole, and every node must still find its own.
TEST(Properties, EachOfManyNodesKeepsItsOwnList) {
  constexpr int kNodes = 3000;
  std::vector<std::unique_ptr<PVElement>> nodes;
  for (int i = 0; i < kNodes; ++i) {
    nodes.push_back(std::make_unique<PVElement>(1));
    // The letter repeats every 50 nodes: node 1 and node 51 both carry B, while neighbouring nodes
    // differ, so most mix-ups show as a wrong letter.
    const std::u16string text(1, char16_t(u'A' + i % 50));
    nodes.back()->PushProperty(new PVStringProperty(kStyleStringName, text.c_str()));
  }
  auto holds = [&](int i) { return i % 3 != 0 && i % 7 != 0; };
  // Multiples of 3 lose the property in rising order, then multiples of 7 lose the whole node in
  // falling order. Node 21 meets both, node 7 just the second.
  for (int i = 0; i < kNodes; i += 3) nodes[i]->DeleteProperty(kStyleStringName);
  for (int i = kNodes - 1; i >= 0; --i)
    if (i % 7 == 0) nodes[i].reset();
  for (int i = 0; i < kNodes; ++i) {
    if (!nodes[i]) continue;
    const auto* text = static_cast<const PVWChar*>(nodes[i]->GetPropertyData(kStyleStringName));
    ASSERT_EQ(text != nullptr, holds(i)) << i;
    if (text) {
      EXPECT_EQ(text[0], char16_t(u'A' + i % 50)) << i;
    }
  }
}

TEST(Markers, RunsFollowTextEditsAndChildren) {
  Owned<PVElement> e(new PVElement(1));
  AppendText(e.get(), u"abcdef");
  PVElement* child = new PVElement(2);
  e->InsertChild(child, 3);  // abc#def
  // Offset 4 is the first unit behind the child at 3. The run goes from there to the next child or
  // the end of the text.
  PVTextMarker* after = child->InsertTextMarkerAfter(4);
  EXPECT_EQ(child->NextSiblingWithMarkers(), after);
  EXPECT_EQ(MarkerText(after), u"def");
  e->InsertText(4, u"XY", 2);  // typing at the marker's offset extends its run
  EXPECT_EQ(after->GetAnchor(), 4u);
  EXPECT_EQ(MarkerText(after), u"XYdef");
  e->InsertText(0, u"_", 1);
  EXPECT_EQ(after->GetAnchor(), 5u);
  EXPECT_TRUE(TreeIsSound(e.get()));
  // A child inserted inside the run splits it.
  e->InsertChild(new PVElement(3), 7);
  // The content is now _abc#XY#def. The child at 7 ends the run after 5 and 6, and a second marker
  // behind that child takes over def.
  EXPECT_TRUE(TreeIsSound(e.get()));
  EXPECT_EQ(MarkerText(after), u"XY");
  PVNode* split = e->LastChild()->NextSiblingWithMarkers();
  ASSERT_NE(split, nullptr);
  EXPECT_TRUE(split->IsTextMarker());
  EXPECT_EQ(MarkerText(static_cast<PVTextMarker*>(split)), u"def");
  // Unlinking the first child re-attaches its chain before it.
  child->Unlink();
  // An unlinked child no longer goes with e and has to be deleted here. Had the marker chain
  // stayed with it, after would be lost too.
  child->DeleteSubtree();
  EXPECT_TRUE(TreeIsSound(e.get()));
  EXPECT_EQ(e->FirstChildWithMarkers(), after);
  EXPECT_EQ(MarkerText(after), u"XY");
  // Deleting the marker's whole run deletes the marker.
  const PVUInt64 live = PVTextMarker::LiveCount();
  // In _abcXY#def this removes units 3 to 5, the c and the run at 4 and 5; the child at 6 stays.
  e->DeleteRange(3, 6);
  EXPECT_EQ(PVTextMarker::LiveCount(), live - 1);
  EXPECT_TRUE(TreeIsSound(e.get()));
}

TEST(Markers, ReleaseKeepsEmptyRunsAndDropsLoneOnes) {
  Owned<PVElement> e(new PVElement(1));
  AppendText(e.get(), u"ab");
  PVElement* child = new PVElement(2);
  e->AppendChild(child, 2);  // ab#
  PVTextMarker* empty = child->InsertTextMarkerAfter(3);
  // The marker starts at 3, the end of ab#, and covers nothing. It stays and the call returns
  // false.
  EXPECT_FALSE(empty->ReleaseObject());
  PVElement* first = new PVElement(3);
  e->InsertChild(first, 0);  // #ab#
  PVTextMarker* lone = first->InsertTextMarkerAfter(1);
  EXPECT_EQ(MarkerText(lone), u"ab");
  const PVUInt64 live = PVTextMarker::LiveCount();
  // True means the marker is gone, so lone must not be used from here on.
  EXPECT_TRUE(lone->ReleaseObject());
  EXPECT_EQ(PVTextMarker::LiveCount(), live - 1);
  EXPECT_TRUE(TreeIsSound(e.get()));
}

TEST(NodeKinds, ProcessingInstructionTarget) {
  PVPINode pi;
  AppendText(&pi, u"target  data");
  // The two blanks count towards the target's length, 6 + 2, which leaves 4 units of data.
  // GetTarget reports the bare name, 6 units.
  EXPECT_EQ(pi.GetTargetLength(), 8u);
  EXPECT_EQ(pi.GetDataLength(), 4u);
  const PVWChar* target;
  PVUInt32 length;
  pi.GetTarget(&target, &length);
  EXPECT_EQ(length, 6u);
  pi.SetSubstitute(true);
  pi.SetTarget(u"t");
  pi.GetTarget(&target, &length);
  EXPECT_EQ(std::u16string(target), u"t");
  EXPECT_TRUE(pi.HasFormatInfo());
}

TEST(NodeKinds, MarkedSectionStatus) {
  // Ignore wins over include, while the temporary bit passes through beside the result.
  EXPECT_EQ(PVMarkedSectionNode::ResolveStatus(PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kIgnore),
            PVMarkedSectionNode::kIgnore);
  EXPECT_EQ(PVMarkedSectionNode::ResolveStatus(PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kIgnore |
                                               PVMarkedSectionNode::kTemp),
            PVMarkedSectionNode::kIgnore | PVMarkedSectionNode::kTemp);
  PVMarkedSectionNode section;
  section.SetStatus(PVMarkedSectionNode::kCData | PVMarkedSectionNode::kTemp);
  PVWChar* text = section.KeywordText(false);
  EXPECT_EQ(std::u16string(text), u"CDATA TEMP");
  pvFree(text);
}

TEST(NodeKinds, CharacterReferenceNames) {
  const struct {
    const char16_t* name;
    PVUInt32 code;
  } cases[] = {{u"x41", 65}, {u"65", 65}, {u"RS", 127}, {u"RE", 10}, {u"SPACE", 32}, {u"TAB", 9}, {u"abc", 0}};
  // A leading x marks a hexadecimal number, so x41 is 4 * 16 + 1 = 65, and bare digits are
  // decimal. A name that is neither a number nor known, such as abc, gives 0.
  for (const auto& c : cases) {
    PVCharRefNode ref;
    ref.SetName(c.name);
    EXPECT_EQ(ref.GetCodePoint(), c.code);
    EXPECT_EQ(ref.GetLength(), 0u);
  }
}

TEST(NodeKinds, EntryTableInfoParts) {
  PVTableElement entryTable(1, 9, 2);
  auto* info = new PVEntryTblInfo;
  entryTable.SetTableInfo(info);
  // One info object answers to several numbers: 8 gives its cell part, 1 its grid part and 9 the
  // whole, while 7 gives null.
  EXPECT_EQ(entryTable.GetTableInfo(8), &info->cell);
  EXPECT_EQ(entryTable.GetTableInfo(1), &info->grid);
  EXPECT_EQ(entryTable.GetTableInfo(9), info);
  EXPECT_EQ(entryTable.GetTableInfo(7), nullptr);
  EXPECT_EQ(info->cell.last[1], 2);
  Owned<PVNode> copy(entryTable.Clone());
  EXPECT_NE(static_cast<PVTableElement*>(copy.get())->GetTableInfo(9), info);
}
