// What the builders make of displays, objects, references, tables and the
// structure view's collapse level.
#include "base/core/pvfailure.h"
#include "layout/flow/pvboxbuilder.h"
#include "layout/flow/pviconitems.h"
#include "layout/flow/pvstructurehead.h"
#include "layout/tests/boxtestsupport.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"

#include <map>

namespace {

constexpr const char* kDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (sec|p|t|fig)*>
<!ELEMENT sec (title?,(sec|p)*)>
<!ELEMENT title (#PCDATA)>
<!ELEMENT p (#PCDATA|em|gone)*>
<!ELEMENT em (#PCDATA)>
<!ELEMENT gone (#PCDATA)>
<!ELEMENT fig (#PCDATA)>
<!ELEMENT t (cap?,(r|g)*)>
<!ELEMENT g (r*)>
<!ELEMENT cap (#PCDATA)>
<!ELEMENT r (c*)>
<!ELEMENT c (#PCDATA|p)*>
]>
<doc><sec><title>A</title><sec><title>B</title><sec><p>deep</p></sec></sec></sec><p>x <em>y</em><gone>z</gone> &#x1F600;</p><fig>f</fig><t><cap>C</cap><r><c>1</c><c>2</c></r><g><r><c>3</c></r></g></t></doc>)";

constexpr const char* kSheet = R"(
doc, sec, title, p, fig { display: block }
em { display: inline }
gone { display: none }
t { display: table }
cap { display: table-caption }
r { display: table-row }
c { display: table-cell }
)";

std::string build(LaidOutSample& sample, bool structure = false) {
  std::unique_ptr<PVLayoutRoot> root;
  if (structure)
    root = std::make_unique<PVStructureLayoutRoot>(sample.document.get(), *sample.display);
  else
    root = std::make_unique<PVDocumentLayoutRoot>(sample.document.get(), *sample.display);
  root->Rebuild();
  return root->GetRootBox() ? pvDumpBoxTree(*root->GetRootBox()) : std::string();
}

bool contains(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

// An element that only groups rows (left inline, as a DocBook tgroup is)
// gives its rows to the table.
TEST(BoxBuilders, DisplaysReferencesAndTablesOfDisplayValues) {
  LaidOutSample sample(kDoc, kSheet);
  const std::string dump = build(sample);
  // An element not displayed makes no box, nor does its content.
  EXPECT_TRUE(contains(dump, "        1 text em 0+1 \"y\"\n      1 text p 4+1 \" \"\n")) << dump;
  EXPECT_FALSE(contains(dump, "gone")) << dump;
  EXPECT_TRUE(contains(dump, "      1 text p 4+1 \" \"\n      5 char-ref #x1F600\n")) << dump;
  EXPECT_TRUE(contains(dump, R"(    15 table t
      caption cap
        7 inline cap
          1 text cap 0+1 "C"
      rows
        16 row r
          17 cell c
            1 text c 0+1 "1"
          17 cell c
            1 text c 0+1 "2"
        16 row r
          17 cell c
            1 text c 0+1 "3"
)")) << dump;

  // Character references drawn as characters: only those above 32.
  sample.display->charRefsAsChars = true;
  EXPECT_TRUE(contains(build(sample), "      1 text p 4+1 \" \"\n      2 glyph #x1F600\n"));
}

TEST(BoxBuilders, ATableCellOfTheWrongDisplayEndsTheBuild) {
  LaidOutSample sample(kDoc, std::string(kSheet) + "c { display: block }");
  PVDocumentLayoutRoot root(sample.document.get(), *sample.display);
  EXPECT_THROW(root.Rebuild(), Failure*);
  pvDiscardFailure(pvGetFailure());
  EXPECT_EQ(root.GetRootBox(), nullptr);
}

TEST(BoxBuilders, ObjectsOfFormatRecords) {
  LaidOutSample sample(kDoc, std::string(kSheet) + "fig { float: left }");
  PVNode* fig = sample.Element(u"fig");
  PVNode* title = sample.Element(u"title");
  PVNode* em = sample.Element(u"em");
  fig->AddProperty(PVNodeProperty::Create(kFormatInfoName, new PVLayoutObject(2, true, true)));
  title->AddProperty(PVNodeProperty::Create(kFormatInfoName, new PVReplacementText(u"instead")));
  em->AddProperty(PVNodeProperty::Create(kFormatInfoName, new PVLayoutObject(4, false)));
  em->AddProperty(PVNodeProperty::Create(kAfterFormatInfoName, new PVLayoutObject(7, true)));
  sample.display->floatMarkers = true;
  const std::string dump = build(sample);
  EXPECT_TRUE(contains(dump, "    12 float fig left object kind 2\n      3 object-item left-float-marker\n")) << dump;
  EXPECT_TRUE(contains(dump, "13 generated title after\n          1 text \"instead\"\n")) << dump;
  EXPECT_TRUE(contains(dump, "      4 object-element em\n        1 text em 0+1 \"y\"\n        13 generated em after\n"
                             "          3 object-item object kind 7\n"))
      << dump;
}

// In the tags-on view a collapsed element keeps its box, whose tags show
// the labels, without its content; the normal view lays the content out.
TEST(BoxBuilders, ACollapsedElementShowsNoContentWithTags) {
  LaidOutSample sample(kDoc, kSheet);
  PVNode* fig = sample.Element(u"fig");
  fig->SetFlags(kNodeCollapsedTags);
  const std::string normal = build(sample);
  EXPECT_TRUE(contains(normal, "block fig\n      1 text fig 0+1 \"f\"\n")) << normal;
  sample.display->tagsOn = true;
  const std::string tags = build(sample);
  EXPECT_TRUE(contains(tags, "block fig tags\n")) << tags;
  EXPECT_FALSE(contains(tags, "text fig")) << tags;
}

TEST(BoxBuilders, StructureViewShapesAndIcons) {
  LaidOutSample sample(kDoc, std::string(kSheet) + "@pv-plus-minus;");
  const std::string dump = build(sample, true);
  // No box for display none in the structure view; the document view has one.
  EXPECT_FALSE(contains(dump, "gone")) << dump;
  EXPECT_TRUE(contains(dump, "  10 block doc\n    6 icon object kind 101\n")) << dump;
  // A leaf block shows the leaf icon, an expanded inline no icons.
  EXPECT_TRUE(contains(dump, "    10 block p\n      6 icon object kind 102\n")) << dump;
  EXPECT_TRUE(contains(dump, "  7 inline em\n")) << dump;
}

TEST(BoxBuilders, CollapseLevelTwoCollapsesTheSecondLevelOfContainers) {
  LaidOutSample sample(kDoc, kSheet);
  PVNode* doc = sample.Element(u"doc");
  PVNode* outer = sample.Element(u"sec");
  PVNode* middle = sample.Element(u"sec", 1);
  PVNode* inner = sample.Element(u"sec", 2);
  inner->ClearFlags(0x200);
  PVStructureBoxBuilder::SetCollapseLevel(2);
  const std::string dump = build(sample, true);
  EXPECT_TRUE(doc->HasFlags(0x200));
  EXPECT_FALSE(outer->HasFlags(0x200));
  EXPECT_TRUE(middle->HasFlags(0x200));
  EXPECT_FALSE(inner->HasFlags(0x200));
  // The table is a container of the same level as the outer section.
  EXPECT_EQ(PVStructureBoxBuilder::NewlyCollapsed(), (std::vector<PVNode*>{outer, sample.Element(u"t")}));
  EXPECT_EQ(PVStructureBoxBuilder::NewlyExpanded(), std::vector<PVNode*>{});
  PVStructureBoxBuilder::SetCollapseLevel(0);
  // The collapsed section shows the plus icon and no content of its own
  // beyond its leading inline children (none: its title is a block).
  EXPECT_TRUE(contains(dump, "    10 block sec\n      6 icon object kind 100\n    10 block p"))
      << dump;
}

// The head of each element's line in the structure view, by the element;
// elements without one are left out.
std::map<const PVNode*, const PVStructureHead*> headsOf(PVLayoutBox& box) {
  std::map<const PVNode*, const PVStructureHead*> heads;
  PVBoxListHead* list = box.GetChildList();
  if (!list) return heads;
  for (PVLayoutBox* child = list->First(); child != list; child = child->GetNext()) {
    if (const auto* head = dynamic_cast<const PVStructureHeadBox*>(child)) heads[box.GetNode()] = &head->GetHead();
    heads.merge(headsOf(*child));
  }
  return heads;
}

// The label item of each element's head, by the element; elements without
// one are left out.
std::map<const PVNode*, const PVTextLabelItem*> labelsOf(PVLayoutBox& box) {
  std::map<const PVNode*, const PVTextLabelItem*> labels;
  for (const auto& [element, head] : headsOf(box))
    for (const PVFormatInfo* part : head->GetParts())
      if (const auto* label = dynamic_cast<const PVTextLabelItem*>(part)) labels[element] = label;
  return labels;
}

// The kinds of a head's parts (a label counts as 0).
std::vector<PVInt32> partKinds(const PVStructureHead* head) {
  std::vector<PVInt32> kinds;
  for (const PVFormatInfo* part : head ? head->GetParts() : PVStructureHead::Parts{})
    kinds.push_back(dynamic_cast<const PVTextLabelItem*>(part) ? 0 : part->GetRecordKind());
  return kinds;
}

// Elements of one name share a head only in one state: a collapsed
// section shows the plus and the closed container where an open one shows
// the minus and the open container, each with the same label; a leaf shows
// the leaf icons; opening or closing one element moves it to the other
// head and leaves the others as they were. Icon kinds are 100 + the icon.
TEST(BoxBuilders, StructureViewHeadsAreSharedByStateAndLabel) {
  LaidOutSample sample(kDoc, std::string(kSheet) + "@pv-plus-minus; @pv-structure-view-icons; @pv-start-only-tags;");
  sample.display->labelOf = [&](const PVNode* node) { return node->IsElement() ? sample.Name(node) : u""; };
  PVStructureLayoutRoot root(sample.document.get(), *sample.display);
  PVNode* outer = sample.Element(u"sec");
  PVNode* middle = sample.Element(u"sec", 1);
  PVNode* inner = sample.Element(u"sec", 2);
  PVNode* title = sample.Element(u"title");
  PVNode* otherTitle = sample.Element(u"title", 1);
  middle->ClearFlags(0x200);
  root.Rebuild();
  std::map<const PVNode*, const PVStructureHead*> heads = headsOf(*root.GetRootBox());
  EXPECT_EQ(partKinds(heads[outer]), (std::vector<PVInt32>{101, 105, 0}));
  EXPECT_EQ(partKinds(heads[middle]), (std::vector<PVInt32>{100, 106, 0}));
  EXPECT_EQ(partKinds(heads[title]), (std::vector<PVInt32>{102, 103, 0}));
  EXPECT_EQ(heads.count(inner), 0u) << "inside a collapsed section";
  const PVStructureHead* open = heads[outer];
  const PVStructureHead* leaf = heads[title];
  const PVStructureHead* closed = heads[middle];

  middle->SetFlags(0x200);
  outer->ClearFlags(0x200);
  root.Rebuild();
  heads = headsOf(*root.GetRootBox());
  EXPECT_EQ(heads[outer], closed);
  EXPECT_EQ(heads.count(middle), 0u) << "inside a collapsed section";
  outer->SetFlags(0x200);
  root.Rebuild();
  heads = headsOf(*root.GetRootBox());
  EXPECT_EQ(heads[outer], open);
  EXPECT_EQ(heads[middle], open);
  EXPECT_EQ(heads[inner], open);
  EXPECT_EQ(heads[title], leaf);
  EXPECT_EQ(heads[otherTitle], leaf);
  EXPECT_EQ(partKinds(heads[sample.Element(u"p")]), (std::vector<PVInt32>{102, 103, 0}));
  EXPECT_NE(heads[sample.Element(u"p")], leaf) << "another label";

}

// What an open and a collapsed section's head shows under each set of the
// sheet's switches: without plus and minus a collapsed element still shows
// the plus where it shows no icons; an open element without either shows
// its label alone, or no head at all.
TEST(BoxBuilders, StructureViewHeadsFollowTheSheetsSwitches) {
  struct Case {
    const char* switches;
    std::vector<PVInt32> open, collapsed;
  };
  const Case cases[] = {
      {"@pv-plus-minus; @pv-structure-view-icons;", {101, 105}, {100, 106}},
      {"@pv-structure-view-icons;", {105}, {106}},
      {"@pv-plus-minus;", {101}, {100}},
      {"", {}, {100}},
      {"@pv-start-only-tags;", {0}, {100, 0}},
      {"@pv-structure-view-icons; @pv-start-only-tags;", {105, 0}, {106, 0}},
  };
  for (const Case& c : cases) {
    LaidOutSample sample(kDoc, std::string(kSheet) + c.switches);
    sample.display->labelOf = [&](const PVNode* node) { return node->IsElement() ? sample.Name(node) : u""; };
    PVNode* outer = sample.Element(u"sec");
    PVNode* middle = sample.Element(u"sec", 1);
    middle->ClearFlags(0x200);
    PVStructureLayoutRoot root(sample.document.get(), *sample.display);
    root.Rebuild();
    const std::map<const PVNode*, const PVStructureHead*> heads = headsOf(*root.GetRootBox());
    EXPECT_EQ(partKinds(heads.count(outer) ? heads.at(outer) : nullptr), c.open) << c.switches;
    EXPECT_EQ(partKinds(heads.count(middle) ? heads.at(middle) : nullptr), c.collapsed) << c.switches;
  }
}

// Elements of one label share its item, which outlives a build again of
// the view; a renamed element shows its new label while the others keep
// the old one; an empty label makes no record (the icons stay).
TEST(BoxBuilders, StructureViewLabelsShareOneItemPerText) {
  LaidOutSample sample(kDoc, std::string(kSheet) + "@pv-plus-minus; @pv-start-only-tags;");
  sample.display->labelOf = [&](const PVNode* node) { return node->IsElement() ? sample.Name(node) : u""; };
  PVStructureLayoutRoot root(sample.document.get(), *sample.display);
  root.Rebuild();
  PVNode* sec = sample.Element(u"sec");
  PVNode* middle = sample.Element(u"sec", 1);
  PVNode* inner = sample.Element(u"sec", 2);
  PVNode* fig = sample.Element(u"fig");
  std::map<const PVNode*, const PVTextLabelItem*> labels = labelsOf(*root.GetRootBox());
  ASSERT_TRUE(labels[sec] && labels[fig]);
  EXPECT_EQ(labels[sec]->GetText(), u"sec");
  EXPECT_EQ(labels[middle], labels[sec]);
  EXPECT_EQ(labels[inner], labels[sec]);
  EXPECT_EQ(labels[fig]->GetText(), u"fig");
  const PVTextLabelItem* secItem = labels[sec];
  const PVStructureHead* secHead = headsOf(*root.GetRootBox())[sec];

  static_cast<PVElement*>(middle)->SetElementId(fig->GetElementId());
  root.Rebuild();
  labels = labelsOf(*root.GetRootBox());
  EXPECT_EQ(labels[middle]->GetText(), u"fig");
  EXPECT_EQ(labels[middle], labels[fig]);
  EXPECT_EQ(labels[sec], secItem);
  EXPECT_EQ(labels[inner], secItem);
  EXPECT_EQ(secItem->GetText(), u"sec");
  // The renamed container has a head of its own; the others keep theirs.
  std::map<const PVNode*, const PVStructureHead*> heads = headsOf(*root.GetRootBox());
  EXPECT_EQ(heads[sec], secHead);
  EXPECT_EQ(heads[inner], secHead);
  EXPECT_NE(heads[middle], secHead);
  EXPECT_EQ(partKinds(heads[middle]), (std::vector<PVInt32>{101, 0}));
  EXPECT_NE(heads[middle], heads[fig]) << "a leaf";

  sample.display->labelOf = [](const PVNode*) { return std::u16string(); };
  root.Rebuild();
  EXPECT_TRUE(labelsOf(*root.GetRootBox()).empty());
  const std::string dump = pvDumpBoxTree(*root.GetRootBox());
  EXPECT_TRUE(contains(dump, "  10 block doc\n    6 icon object kind 101\n")) << dump;
}

}  // namespace
