// The "Style" property sheet as an author meets it: command 20838 on a
// paragraph of Debian's DocBook sample, the style set bold, OK, and the
// edit undone; the shipped sheet stays as it was.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/document/pvdochistory.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvutf.h"
#include "platform/wx/browser/pvwxwebbrowser.h"
#include "shell/wx/tests/gui/authorfixture.h"
#include "style/pvsheetnodes.h"
#include "styleeditor/propsheet/pvstylefontpage.h"
#include "styleeditor/wx/pvwxstylepropsheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace {

// Drives the modal rule sheet of command 20838 in the running program and then looks at three
// places: the shipped style sheet, the user's own copy of it and the document's history. The sheet
// runs inside the dispatch call, so the tests queue their input with CallAfter first and dispatch
// second; the queued code then runs in the dialog's own event loop. They cover OK followed by
// undo, Cancel, a selector passed as an argument, and a name that is refused.
constexpr const char* kSample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
constexpr int kEditRule = 20838;

std::string readFile(const std::string& path) {
  // Binary mode keeps the bytes as they are, so two reads compare exactly. A file that cannot be
  // opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StylePropSheetWindowTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    AuthorRoadTest::SetUp();
    if (!std::filesystem::exists(kSample)) GTEST_SKIP() << "docbook-xml is installed by scripts/install-deps.sh";
    StartWith(kSample, "test-4.5.xml");
  }
  PVNode* FirstPara() {
    PVDocType* doctype = Editor().GetDocument()->GetDocType();
    // Walks the document in document order from the root, so the paragraph found is the first in
    // the text; nullptr when there is none.
    for (PVNode* node = Editor().GetDocument()->GetRoot(); node; node = node->NextInDocOrder())
      if (node->IsElement() && pvU16View(doctype->ElementName(node->GetElementId())) == u"para") return node;
    return nullptr;
  }
  // The font-weight a para rule of the sheet at the path gives; empty
  // without one. Whether the rules of para still make it a block.
  static std::string ParaWeight(const std::string& path, bool* block = nullptr) {
    PVFileEncoding encoding;
    bool bom;
    PVCssRowList rows = PVCssTreeBuilder::ParseFile(pvFromUtf8(path), &encoding, &bom);
    std::string weight;
    if (block) *block = false;
    // Only a selector that is exactly "para" counts, so "chapter > para" would be passed over.
    // Later rules overwrite earlier ones: para { display: block } followed by para { font-weight:
    // bold } gives "bold" and sets block to true.
    for (const PVCssNode* row = rows.First(); row; row = row->Next()) {
      if (row->GetTokenKind() != PVCssItem::kSelector || *row->GetTokenText() != u"para") continue;
      if (const std::u16string* value = row->GetPropertyValue(u"font-weight")) weight = pvToUtf8(*value);
      if (block && row->HasPropertyValue(u"display", u"block")) *block = true;
    }
    return weight;
  }
  void Dispatch(int id) {
    PVCommand command(id, nullptr);
    pvDispatchCommand(Editor(), command);
    pvguitest::PumpEvents();
  }
};

TEST_F(StylePropSheetWindowTest, ABoldParagraphThroughTheSheetAndBackWithUndo) {
  PVNode* para = FirstPara();
  ASSERT_NE(para, nullptr);
  // An empty span at offset 0 is a caret at the start of the paragraph; the sheet takes its
  // selector from there.
  Editor().SetSelection(PVCaretPos(PVSpan(para, 0, 0), &Editor(), true));
  const std::string shipped = dir_ + "/Display/docbookx.css";
  const std::string shippedText = readFile(shipped);
  const std::string copy = pvToUtf8(pvPerUserFolder()) + "/docbookx.css";

  bool ran = false;
  // Queued before the dispatch because Dispatch does not return until the sheet is closed. An
  // ASSERT in here ends only the lambda, which is why the test checks ran afterwards.
  wxTheApp->CallAfter([&] {
    PVWxStylePropSheet* sheet = PVWxStylePropSheet::GetRunning();
    ASSERT_NE(sheet, nullptr);
    ran = true;
    EXPECT_EQ(sheet->GetSelectorBox()->GetString(0), "para");
    auto* style = dynamic_cast<wxTextCtrl*>(sheet->FindWindow(PVStyleFontPage::kFontStyle));
    ASSERT_NE(style, nullptr);
    // SetValue sends a text event as typing does, so the page learns of the change.
    style->SetValue("bold");
    // The preview needs a web browser control, which not every wxWidgets build or system has.
    if (PVWxWebBrowser::IsAvailable()) {
      EXPECT_NE(sheet->FindWindow(PVStyleFontPage::kPreview), nullptr) << "the preview in the web browser control";
    }
    pvguitest::WaitUntilShownWindowsPainted();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*sheet, "style_prop_sheet").empty());
    // The event goes to the button itself and travels up to the dialog, the way of a real click.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(sheet->FindWindow(wxID_OK));
    sheet->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
  });
  Dispatch(kEditRule);
  ASSERT_TRUE(ran) << "the sheet did not open";

  // Starts as false, so the check below holds only if ParaWeight really met a para rule with
  // display: block.
  bool block = false;
  EXPECT_TRUE(std::filesystem::exists(copy)) << copy;
  EXPECT_EQ(ParaWeight(copy, &block), "bold") << "the user's copy of the sheet";
  EXPECT_TRUE(block) << "the other rules of para are left alone";
  EXPECT_EQ(readFile(shipped), shippedText) << "the program's sheet is left alone";
  Shoot("style_prop_sheet_bold_para");

  Dispatch(PVOperation::kUndoCommand);
  // Empty means that no para rule of the copy sets a font-weight any longer.
  EXPECT_EQ(ParaWeight(copy), "");
  EXPECT_EQ(readFile(shipped), shippedText);
  Shoot("style_prop_sheet_undone");
}

TEST_F(StylePropSheetWindowTest, CancelLeavesTheSheetAndTheHistoryAlone) {
  PVNode* para = FirstPara();
  ASSERT_NE(para, nullptr);
  Editor().SetSelection(PVCaretPos(PVSpan(para, 0, 0), &Editor(), true));
  const std::string shipped = dir_ + "/Display/docbookx.css";
  const std::string shippedText = readFile(shipped);
  wxTheApp->CallAfter([] {
    // Ends the modal loop directly with the Cancel result, without a button event.
    if (PVWxStylePropSheet* sheet = PVWxStylePropSheet::GetRunning()) sheet->EndModal(wxID_CANCEL);
  });
  Dispatch(kEditRule);
  EXPECT_EQ(readFile(shipped), shippedText);
  EXPECT_FALSE(std::filesystem::exists(pvToUtf8(pvPerUserFolder()) + "/docbookx.css"));
  // The document was only just opened, so a history without a current operation means nothing was
  // recorded.
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), nullptr);
}

TEST_F(StylePropSheetWindowTest, ASelectorOverAWindowThenItsRuleDeleted) {
  const std::string copy = pvToUtf8(pvPerUserFolder()) + "/docbookx.css";
  // A selector the sheet lacks: the new rule is appended, then deleted again.
  wxTheApp->CallAfter([] {
    PVWxStylePropSheet* sheet = PVWxStylePropSheet::GetRunning();
    ASSERT_NE(sheet, nullptr);
    // The name x:note arrives escaped, since a bare colon in a CSS selector would begin a
    // pseudo-class.
    EXPECT_EQ(sheet->GetSelectorBox()->GetString(0), "x\\:note");
    dynamic_cast<wxTextCtrl*>(sheet->FindWindow(PVStyleFontPage::kColor))->SetValue("red");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    sheet->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
  });
  PVCommand edit(kEditRule, nullptr);
  // The name comes first and the window second; the caret plays no part in naming the rule here.
  edit.AddStringArg(u"x:note");
  edit.AddObjectArg(frame_);
  EXPECT_TRUE(pvDispatchCommand(Editor(), edit));
  pvguitest::PumpEvents();
  EXPECT_NE(readFile(copy).find("x\\:note"), std::string::npos);
  PVOperation* done = Editor().GetHistory()->GetCurrent();
  ASSERT_NE(done, nullptr);
  // The step is recorded under the id of the command that opened the sheet.
  EXPECT_EQ(done->GetCommandId(), kEditRule);

  PVCommand remove(467, nullptr);
  // Command 467 takes the selector as it is written in the sheet, with the backslash, whereas the
  // edit command took the plain name.
  remove.SetString(u"x\\:note");
  EXPECT_TRUE(pvDispatchCommand(Editor(), remove));
  EXPECT_EQ(readFile(copy).find("x\\:note"), std::string::npos);
  // One undo takes back the deletion alone, so the appended rule is in the copy again.
  Dispatch(PVOperation::kUndoCommand);
  EXPECT_NE(readFile(copy).find("x\\:note"), std::string::npos);
}

TEST_F(StylePropSheetWindowTest, ANameThatIsNoSelectorIsRefusedWithOneMessage) {
  // Counted beforehand, so that messages shown during the start do not matter.
  const std::size_t boxes = ui_.shown().size();
  // Here only as a way out: a sheet that did open would block the dispatch for good, so it is
  // closed and reported.
  wxTheApp->CallAfter([] {
    if (PVWxStylePropSheet* sheet = PVWxStylePropSheet::GetRunning()) {
      ADD_FAILURE() << "the sheet opened";
      sheet->EndModal(wxID_CANCEL);
    }
  });
  PVCommand edit(kEditRule, nullptr);
  edit.AddStringArg(u"p{");
  edit.AddObjectArg(frame_);
  pvDispatchCommand(Editor(), edit);
  pvguitest::PumpEvents();
  // Fatal on a mismatch, because the next line reads the last message.
  ASSERT_EQ(ui_.shown().size(), boxes + 1);
  EXPECT_NE(ui_.shown().back().text.find(u"p{"), std::u16string::npos);
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), nullptr);
}

}  // namespace
