// The records the editor gives nodes as it rebuilds them, and folding by
// element type.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/pvformatrecords.h"
#include "engine/pvimagesource.h"
#include "model/pvdoctype.h"
#include "model/pvnodeproperty.h"
#include "model/pvreplacement.h"
#include "model/pvselector.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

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
  const std::string path = (std::filesystem::temp_directory_path() / "qn-empty-element.xpm").string();
  {
    std::ofstream out(path);
    out << "/* XPM */\nstatic char *e[] = {\"2 2 1 1\",\"a c #000000\",\"aa\",\"aa\"};\n";
  }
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

}  // namespace
