// The records the editor gives nodes as it rebuilds them, and folding by
// element type.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/formats/pvdocformrecords.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/formats/pvimagesource.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/customization/pvelementproperties.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"
#include "model/nodes/pvreplacement.h"
#include "model/customization/pvselector.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A two-by-two picture for the empty-element placeholder, in a file of this
// process's own: the tests run side by side, each in a process, and one
// removes its picture while another looks for its own.
std::string writePlaceholderPicture() {
  const std::string name = "qn-empty-element-" + std::to_string(getpid()) + ".xpm";
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream out(path);
  out << "/* XPM */\nstatic char *e[] = {\"2 2 1 1\",\"a c #000000\",\"aa\",\"aa\"};\n";
  return path;
}

class FormatRebuildTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::open(editor, edtest::testData("valid/docbook.xml"));
  }
  void TearDown() override {
    pvImageSettings().emptyElementImage.clear();
    pvSetUserInterface(nullptr);
  }
  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*editor.GetDocument(), name, skip); }
  static PVFormatInfo* Record(const PVNode* node) {
    return static_cast<PVFormatInfo*>(node->GetPropertyData(kFormatInfoName));
  }
  static PVInt32 KindOf(const PVNode* node) {
    const PVFormatInfo* record = Record(node);
    return record ? record->GetRecordKind() : 0;
  }

  PVHeadlessUserInterface ui{false};
  std::vector<std::string> log;  // outlives the editor, whose displays write to it
  PVDocEditor editor;
};

TEST_F(FormatRebuildTest, RecordsFollowTheNodeState) {
  PVNode* title = Find(u"title");
  PVNode* para = Find(u"para");
  PVNode* xref = Find(u"xref");
  // A node shown as a tag label gets its start-tag label, whatever else applies.
  pvSetLabelFlag(title);
  editor.SetRenderedContent(para, u"rendered");
  editor.RebuildAllFormatInfo();
  ASSERT_EQ(KindOf(title), PVTextRecord::kTagLabel);
  EXPECT_EQ(static_cast<PVTextRecord*>(Record(title))->GetText(), editor.GetTagLabel(title, true));
  EXPECT_FALSE(Record(title)->IsDisplayedAsUnit());
  ASSERT_EQ(KindOf(para), PVFormatRecord::kRenderedContent);
  EXPECT_EQ(static_cast<PVTextRecord*>(Record(para))->GetText(), u"rendered");
  // Without the placeholder picture an empty element has no record.
  EXPECT_EQ(Record(xref), nullptr);
  // The rendered content stays when the records are rebuilt without images.
  editor.RebuildNodeFormat(para, PVDocEditor::RecordMode::kNoInline);
  EXPECT_EQ(KindOf(para), PVFormatRecord::kRenderedContent);
  editor.ClearAllFormatInfo();
  EXPECT_EQ(Record(title), nullptr);
  EXPECT_EQ(Record(para), nullptr);
  editor.ClearAllFormatInfo();  // nothing left to clear
}

TEST_F(FormatRebuildTest, AnEmptyElementShowsThePlaceholderPictureWhenItsFileExists) {
  const std::string path = writePlaceholderPicture();
  PVNode* xref = Find(u"xref");
  pvImageSettings().emptyElementImage = pvFromUtf8(path + ".missing");
  editor.RebuildNodeFormat(xref);
  EXPECT_EQ(Record(xref), nullptr);
  pvImageSettings().emptyElementImage = pvFromUtf8(path);
  editor.RebuildNodeFormat(xref);
  EXPECT_EQ(KindOf(xref), PVFormatRecord::kPlaceholderImage);
  // An element with content gets none.
  editor.RebuildNodeFormat(Find(u"para"));
  EXPECT_EQ(Record(Find(u"para")), nullptr);
  std::filesystem::remove(path);
}

// A pass over the whole document asks once whether the picture is there;
// its answer does not outlive it.
TEST_F(FormatRebuildTest, AWholePassLooksForThePlaceholderPictureWhenItRuns) {
  const std::string path = writePlaceholderPicture();
  PVNode* xref = Find(u"xref");
  pvImageSettings().emptyElementImage = pvFromUtf8(path);
  editor.RebuildAllFormatInfo();
  EXPECT_EQ(KindOf(xref), PVFormatRecord::kPlaceholderImage);
  EXPECT_EQ(Record(Find(u"para")), nullptr);
  std::filesystem::remove(path);
  editor.RebuildNodeFormat(xref);
  EXPECT_EQ(Record(xref), nullptr);
  writePlaceholderPicture();
  editor.RebuildAllFormatInfo();
  EXPECT_EQ(KindOf(xref), PVFormatRecord::kPlaceholderImage);
  std::filesystem::remove(path);
  editor.RebuildAllFormatInfo();
  EXPECT_EQ(Record(xref), nullptr);
}

TEST_F(FormatRebuildTest, ReplacingARecordTellsTheDisplaysOnce) {
  editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
  PVNode* para = Find(u"para");
  log.clear();
  auto record = std::make_unique<PVTextRecord>(PVFormatRecord::kRenderedContent, u"x");
  PVFormatInfo* kept = record.get();
  EXPECT_TRUE(editor.ReplaceFormatInfo(para, std::move(record)));
  EXPECT_EQ(Record(para), kept);
  EXPECT_FALSE(log.empty());
  log.clear();
  EXPECT_FALSE(editor.ReplaceFormatInfo(para, std::unique_ptr<PVFormatInfo>(kept)));
  EXPECT_TRUE(log.empty());
}

// An element the customization shows by a control keeps the control's
// place: this program has no container to run it in.
TEST_F(FormatRebuildTest, ControlsOfTheCustomizationGetAPlaceRecord) {
  PVOcxReplacementData clock;
  clock.progId = u"Clock.Control";
  editor.GetDocument()->GetDocType()->AddOcxReplacement(PVSelector(PVQName(u"*", u"xref")), clock, false);
  PVNode* xref = Find(u"xref");
  // The records are there before the first display lays the document out.
  editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
  ASSERT_EQ(KindOf(xref), PVFormatRecord::kControl);
  const auto* control = static_cast<const PVControlRecord*>(Record(xref));
  EXPECT_TRUE(control->IsDisplayedAsUnit());
  EXPECT_EQ(control->GetText(), u"Clock.Control");
  EXPECT_EQ(control->GetWidth(), PVControlRecord::kDefaultExtent);
  EXPECT_EQ(control->GetHeight(), PVControlRecord::kDefaultExtent);
  // Built again unchanged, the record stays: the layouts may still show it.
  editor.RebuildAllFormatInfo();
  EXPECT_EQ(Record(xref), control);

  // A change around the node builds its records again before the displays hear of it.
  delete static_cast<PVFormatInfo*>(xref->SetPropertyData(kFormatInfoName, nullptr));
  editor.SetRenderedContent(xref->GetParent(), u"shown instead");
  EXPECT_EQ(KindOf(xref), PVFormatRecord::kControl);
  EXPECT_EQ(KindOf(xref->GetParent()), PVFormatRecord::kRenderedContent);
}

TEST_F(FormatRebuildTest, FoldingByTypeFoldsEveryElementOfTheTypeAndMovesTheCaretOut) {
  PVNode* ulink = Find(u"ulink");
  const PVInt16 id = ulink->GetElementId();
  editor.SetSelection(PVCaretPos(PVSpan(ulink, 2, 2), &editor, false));
  EXPECT_TRUE(editor.FoldElementsOfType(nullptr, id, true));
  EXPECT_FALSE(ulink->IsShown());
  EXPECT_EQ(editor.GetSelection()->GetContainer(), ulink->GetParent());
  EXPECT_EQ(editor.GetSelection()->GetStart(), ulink->GetAnchor());
  EXPECT_TRUE(editor.FoldElementsOfType(nullptr, id, false));
  EXPECT_TRUE(ulink->IsShown());
  // A span that holds no such element matches nothing.
  PVNode* title = Find(u"title");
  const PVSpan inTitle(title, 0, title->GetLength());
  EXPECT_FALSE(editor.FoldElementsOfType(&inTitle, id, true));
  // Paragraphs folded inside the first section only.
  PVNode* section = Find(u"section");
  const PVSpan sectionContent(section, 0, section->GetLength());
  EXPECT_TRUE(editor.FoldElementsOfType(&sectionContent, Find(u"para")->GetElementId(), true));
  EXPECT_FALSE(Find(u"para")->IsShown());
  EXPECT_TRUE(Find(u"para", 2)->IsShown());  // the second section's
  EXPECT_FALSE(Find(u"para", 1)->IsShown());  // the list paragraph of the first section
}

TEST_F(FormatRebuildTest, RebuildingInViewTellsTheDisplaysAndDroppingAnImageKeepsOnlyLabels) {
  editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
  PVNode* para = Find(u"para");  // at 11 in its section
  editor.SetRenderedContent(para, u"rendered");
  editor.ClearAllFormatInfo();
  log.clear();
  editor.RebuildNodeFormatInView(para, PVDocEditor::RecordMode::kNormal);
  EXPECT_EQ(KindOf(para), PVFormatRecord::kRenderedContent);
  const std::vector<std::string> told = {"hide", "invalidate [11,12)", "relayout [11,12)", "update [11,12)",
                                         "refresh", "show"};
  EXPECT_EQ(log, told);
  // An inline picture goes; a tag label stays.
  PVNode* xref = Find(u"xref");
  editor.ReplaceFormatInfo(xref, std::make_unique<PVImageRecord>(PVFormatRecord::kImage, nullptr));
  editor.DropNodeImage(xref);
  EXPECT_EQ(Record(xref), nullptr);
  pvSetLabelFlag(xref);
  editor.DropNodeImage(xref);
  EXPECT_EQ(KindOf(xref), PVTextRecord::kTagLabel);
}

TEST_F(FormatRebuildTest, ReformattingASpanRebuildsOnlyWhenAskedOrKeptInStep) {
  editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log, "main"));
  editor.SetSecondDisplay(std::make_unique<edtest::RecordingDisplay>(log, "second"));
  PVNode* para = Find(u"para");
  editor.SetRenderedContent(para, u"rendered");
  editor.ClearAllFormatInfo();
  const PVSpan overPara(para->GetParent(), para->GetAnchor(), para->GetAnchor() + 1);
  struct Case {
    bool rebuild;
    bool keepInStep;
    bool rebuilt;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {false, false, false, {"second:relayout [11,12)", "second:update [11,12)"}},
      {true, false, true, {"main:relayout [11,12)", "second:relayout [11,12)", "main:update [11,12)",
                           "second:update [11,12)"}},
      {false, true, true, {"main:relayout [11,12)", "second:relayout [11,12)", "main:update [11,12)",
                           "second:update [11,12)"}},
  };
  for (const Case& c : cases) {
    editor.ClearAllFormatInfo();
    editor.GetViewOptions().keepViewsInSync = c.keepInStep;
    log.clear();
    editor.ReformatSpan(overPara, c.rebuild);
    EXPECT_EQ(Record(para) != nullptr, c.rebuilt) << c.rebuild << c.keepInStep;
    EXPECT_EQ(log, c.told) << c.rebuild << c.keepInStep;
  }
  // Invalidating first: the main display only when records may change.
  editor.GetViewOptions().keepViewsInSync = false;
  log.clear();
  editor.InvalidateSpanRecords(overPara, false);
  EXPECT_EQ(log, std::vector<std::string>{"second:invalidate [11,12)"});
  log.clear();
  editor.InvalidateSpanRecords(overPara, true);
  EXPECT_EQ(log, (std::vector<std::string>{"main:invalidate [11,12)", "second:invalidate [11,12)"}));
  // Inside a change bracket the displays hear nothing.
  log.clear();
  editor.BeginNodeChange(para);
  log.clear();
  editor.ReformatSpan(overPara, true);
  editor.InvalidateSpanRecords(overPara, true);
  EXPECT_TRUE(log.empty());
  editor.EndNodeChange(para);
}

// A forms runtime that puts a control before and after every para, and one
// in place of every emphasis; its records serve only the part they were made for.
class FakeForms : public PVDocFormRecords {
public:
  struct Record : PVFormatRecord {
    Record(Part p) : PVFormatRecord(8, true), part(p) {}
    Part part;
  };
  PVFormatInfo* MakeRecord(PVDocEditor&, PVNode* node, Part part, PVFormatInfo* old) override {
    offered.push_back(old != nullptr);
    const std::u16string name = editor->GetElementTypeName(node) ? editor->GetElementTypeName(node) : u"";
    const bool wanted = part == kContent ? name == u"emphasis" : name == u"para";
    if (!wanted) return nullptr;
    return old ? old : new Record(part);
  }
  bool CanReuse(const PVFormatInfo& record, Part part) const override {
    return static_cast<const Record&>(record).part == part;
  }
  PVDocEditor* editor = nullptr;
  std::vector<bool> offered;
};

TEST_F(FormatRebuildTest, FormsGiveBeforeAndAfterRecordsExceptToTagLabels) {
  FakeForms forms;
  forms.editor = &editor;
  PVDocFormRecords* previous = pvSetDocFormRecords(&forms);
  PVNode* para = Find(u"para", 2);  // "Text with <emphasis>stress</emphasis>."
  PVNode* emphasis = Find(u"emphasis");
  const auto recordAt = [](const PVNode* node, const PVWChar* name) {
    return static_cast<PVFormatInfo*>(node->GetPropertyData(name));
  };
  editor.RebuildSubtreeFormat(para);
  PVFormatInfo* before = recordAt(para, kBeforeFormatInfoName);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->GetRecordKind(), 8);
  EXPECT_NE(recordAt(para, kAfterFormatInfoName), nullptr);
  EXPECT_EQ(Record(para), nullptr);
  EXPECT_EQ(KindOf(emphasis), 8);
  EXPECT_EQ(recordAt(emphasis, kBeforeFormatInfoName), nullptr);
  // Rebuilt, the records that serve their part are offered and kept.
  forms.offered.clear();
  editor.RebuildNodeFormat(para);
  EXPECT_EQ(recordAt(para, kBeforeFormatInfoName), before);
  EXPECT_EQ(forms.offered, (std::vector<bool>{true, true, false}));
  // A record made for another part is not offered again.
  static_cast<FakeForms::Record*>(before)->part = PVDocFormRecords::kAfter;
  forms.offered.clear();
  editor.RebuildNodeFormat(para);
  EXPECT_FALSE(forms.offered.front());
  EXPECT_NE(recordAt(para, kBeforeFormatInfoName), nullptr);
  // Shown as a tag label, or rebuilt without inline records: nothing before or after.
  pvSetLabelFlag(para);
  editor.RebuildNodeFormat(para);
  EXPECT_EQ(recordAt(para, kBeforeFormatInfoName), nullptr);
  EXPECT_EQ(KindOf(para), PVTextRecord::kTagLabel);
  pvClearLabelFlag(para);
  editor.RebuildNodeFormat(para, PVDocEditor::RecordMode::kNoInline);
  EXPECT_EQ(recordAt(para, kAfterFormatInfoName), nullptr);
  editor.RebuildNodeFormat(emphasis, PVDocEditor::RecordMode::kNoInline);
  EXPECT_EQ(Record(emphasis), nullptr);
  editor.ClearAllFormatInfo();
  pvSetDocFormRecords(previous);
}

TEST_F(FormatRebuildTest, ContentKeptByADeletionMarkGetsItsRecords) {
  const std::string path = writePlaceholderPicture();
  pvImageSettings().emptyElementImage = pvFromUtf8(path);
  PVRevisionMark::SetUserName(u"alice");
  PVNode* para = Find(u"para");
  std::unique_ptr<PVDocument> held = pvCopySpanToNewDocument(PVSpan(para, 4, 5));  // the empty xref
  PVDocument* kept = held.get();
  PVMarkAdjuster adjuster(para, nullptr, true);
  PVRevisionMarks::CreateDeletionMark(adjuster, PVSpan(para, 2, 2), std::move(held), u"bob", 1000);
  PVNode* heldXref = kept->GetRoot()->GetFirstChild();
  ASSERT_NE(heldXref, nullptr);
  editor.RebuildDeletionMarkFormats();
  EXPECT_EQ(KindOf(heldXref), PVFormatRecord::kPlaceholderImage);
  editor.ClearAllFormatInfo();
  std::filesystem::remove(path);
}

TEST_F(FormatRebuildTest, ElementsTheCustomizationHidesFoldOnlyOutsideTheTagsView) {
  PVNode* ulink = Find(u"ulink");
  PVElementProperties* properties = editor.GetDocType()->MakeElementProperties(ulink->GetElementId());
  ASSERT_NE(properties, nullptr);
  properties->hidden = true;
  PVViewOptions& options = editor.GetViewOptions();
  options.tagsWanted = false;
  EXPECT_TRUE(editor.ShouldFold(ulink));
  EXPECT_FALSE(editor.ShouldFold(Find(u"xref")));
  editor.RebuildNodeFormat(ulink);
  EXPECT_FALSE(ulink->IsShown());
  // With tags the element shows again.
  options.tagsWanted = true;
  EXPECT_FALSE(editor.ShouldFold(ulink));
  editor.ApplyFolding();
  EXPECT_TRUE(ulink->IsShown());
  editor.RebuildNodeFormat(ulink);
  EXPECT_TRUE(ulink->IsShown());
  options.tagsWanted = false;
  EXPECT_TRUE(editor.ApplyFolding());
  EXPECT_FALSE(ulink->IsShown());
  properties->hidden = false;
}

}  // namespace

// The pass over the whole document leaves most nodes of a document just
// read alone without asking about each: what it leaves must be what
// rebuilding every node in turn leaves, record by record and fold by fold,
// under each view setting and with the placeholder picture there or not.
TEST(FormatRebuildPass, AWholePassMakesWhatRebuildingEachNodeMakes) {
  constexpr const char* kMarkup =
      "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p|img|br|hid)*><!ELEMENT p (#PCDATA|br)*>"
      "<!ELEMENT img EMPTY><!ATTLIST img src CDATA #IMPLIED><!ELEMENT br EMPTY><!ELEMENT hid (#PCDATA)>"
      "<!ENTITY ent \"X\">]>"
      "<d><p>a&ent;b<br/>c</p><img src=\"none.png\"/><hid>h</hid><!-- note --><?pi x?><p>label</p>"
      "<p>rendered</p><br/></d>";
  struct Case {
    bool tagsWanted;
    bool expandEntities;
    bool picture;
  };
  const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, true}};
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  const std::string picture = writePlaceholderPicture();
  const auto describe = [](PVDocument& document) {
    std::vector<std::string> lines;
    PVNode* root = document.GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      std::string line = std::to_string(n->GetKind()) + (n->IsShown() ? " shown" : " hidden");
      for (const PVWChar* name : {kBeforeFormatInfoName, kFormatInfoName, kAfterFormatInfoName}) {
        const auto* record = static_cast<const PVFormatInfo*>(n->GetPropertyData(name));
        line += " " + (record ? std::to_string(record->GetRecordKind()) : std::string("-"));
        if (const auto* text = dynamic_cast<const PVTextRecord*>(record)) line += "'" + pvToUtf8(text->GetText()) + "'";
      }
      lines.push_back(line);
    }
    return lines;
  };
  for (const Case& c : cases) {
    pvImageSettings().emptyElementImage = c.picture ? pvFromUtf8(picture) : std::u16string();
    std::vector<std::string> results[2];
    for (int way = 0; way < 2; ++way) {
      PVDocEditor editor;
      edtest::load(editor, kMarkup);
      PVDocType* docType = editor.GetDocument()->GetDocType();
      ASSERT_NE(docType, nullptr);
      docType->AddImage(PVSelector(PVQName(u"*", u"img")), u"src", nullptr, nullptr, nullptr, u"alt", true);
      docType->SetElementProperties(PVSelector(PVQName(u"*", u"hid")), nullptr, nullptr, nullptr, false, true);
      editor.GetViewOptions().tagsWanted = c.tagsWanted;
      editor.GetViewOptions().expandEntities = c.expandEntities;
      PVDocument& document = *editor.GetDocument();
      pvSetLabelFlag(edtest::find(document, u"p", 1));
      editor.SetRenderedContent(edtest::find(document, u"p", 2), u"shown instead");
      if (way == 0) {
        editor.RebuildAllFormatInfo();
      } else {
        PVNode* root = document.GetRoot();
        for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) editor.RebuildNodeFormat(n);
      }
      results[way] = describe(document);
    }
    const std::string setting = std::string("tags ") + (c.tagsWanted ? "on" : "off") + ", entities " +
                                (c.expandEntities ? "expanded" : "by name") + (c.picture ? ", picture" : "");
    EXPECT_EQ(results[0], results[1]) << setting;
    // The fixture reaches every kind of record the pass may make.
    std::string all;
    for (const std::string& line : results[0]) all += line + "\n";
    EXPECT_NE(all.find("'shown instead'"), std::string::npos) << setting << "\n" << all;
    EXPECT_EQ(all.find("'ent'") == std::string::npos, c.expandEntities) << setting << "\n" << all;
    EXPECT_EQ(all.find("hidden") == std::string::npos, c.tagsWanted) << setting << "\n" << all;
  }
  std::filesystem::remove(picture);
  pvImageSettings().emptyElementImage.clear();
  pvSetUserInterface(nullptr);
}
