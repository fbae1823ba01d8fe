// The form's script editor in its window over a design view: the combos
// list the form's objects, a handler with a syntax error keeps the author
// in it at the error, and hiding the editor writes the texts back.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesignscripts.h"
#include "forms/designer/wx/script/larkwxscriptview.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"
#include "script/engine/slengineerrordlg.h"
#include "script/wx/slscriptcombo.h"
#include "script/wx/srscriptimages.h"
#include "script/wx/srscripteditwnd.h"

#include <wx/frame.h>
#include <wx/sizer.h>

namespace {

// Fixture that puts the editor over a view with two boxes. The registry, the engines, the error
// dialog's runner and the user interface are set process-wide, so TearDown has to undo each one or
// later tests in the same run would inherit it.
class ScriptEditorX : public DesignViewTest {
protected:
  void SetUp() override {
    pvSetClassRegistry(&registry_);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    DesignViewTest::SetUp();
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    srSetScriptImageFolder(QN_DATA_DIR);
    pvSetUserInterface(&ui_);
    view_.SetScripts(std::make_unique<CLarkDesignScripts>(view_));
    box_ = Add("Box1");
    // The first line is valid and the second is an If with no condition, so the syntax check stops
    // on the handler's second line.
    box_->m_bindClick.SetCode("MsgBox \"one\"\r\nIf Then");
    Add("Box2");
    // Stands in for the modal dialog, which would wait for a user: it counts the call and answers
    // kEnd at once.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg&) {
      ++errorDialogs_;
      return CSLEngineErrorDlg::kEnd;
    });
    frame_ = new wxFrame(nullptr, wxID_ANY, "script editor", wxDefaultPosition, wxSize(640, 360));
    editor_ = new CLarkWxScriptView(frame_);
    // Closing is only counted, so the editor stays alive and can be read after its close toggle.
    editor_->m_onClose = [this] { ++closes_; };
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(editor_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    editor_->Editor().Script().SetEditFont(u"DejaVu Sans Mono", -13);
    editor_->SetFormView(&view_);
    frame_->Show();
    frame_->Layout();
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    // Destroying a top-level frame is deferred to the event loop, so the events are pumped here to
    // delete the editor before the scripts and the view it points to are taken down.
    frame_->Destroy();
    pvguitest::PumpEvents();
    CSLEngineErrorDlg::SetRunner({});
    view_.SetScripts(nullptr);
    pvSetUserInterface(nullptr);
    DesignViewTest::TearDown();
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
    std::remove(registry_.GetPath().c_str());
  }
  wxArrayString Items(int combo) { return editor_->Combo(combo).GetStrings(); }

  // The process id in the name keeps parallel test runs from sharing one registry file.
  PVRegistry registry_{::testing::TempDir() + "qn-script-editor-registry-" + std::to_string(::getpid()) + ".dat"};
  PVHeadlessUserInterface ui_{false};
  LarkTestBox* box_ = nullptr;
  wxFrame* frame_ = nullptr;
  CLarkWxScriptView* editor_ = nullptr;
  int errorDialogs_ = 0;
  int closes_ = 0;
};

TEST_F(ScriptEditorX, TheCombosListTheFormAndABrokenHandlerKeepsTheAuthorAtTheError) {
  view_.LoadScriptView(*editor_);
  const std::u16string box = u"Box1", click = u"OnClick";
  ASSERT_TRUE(editor_->ShowProcedure(&box, &click, true));
  pvguitest::PumpEvents();
  const wxArrayString objects = Items(CSLScriptViewBase::kObjectCombo);
  for (const char* name : {"Box1", "Box2", "(General)"}) EXPECT_NE(objects.Index(name), wxNOT_FOUND) << name;
  EXPECT_NE(objects.Index(wxString(view_.GetViewOb()->m_strName)), wxNOT_FOUND);
  EXPECT_EQ(editor_->Combo(CSLScriptViewBase::kObjectCombo).GetValue(), "Box1");
  EXPECT_EQ(editor_->Combo(CSLScriptViewBase::kProcedureCombo).GetValue(), "OnClick");
  EXPECT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "script_editor").empty());

  // The close toggle checks the handler first: the error keeps the editor open.
  editor_->OnCommand(CSLScriptViewBase::kCloseToggle);
  pvguitest::PumpEvents();
  EXPECT_EQ(errorDialogs_, 1);
  EXPECT_EQ(closes_, 0);
  int start = 0, end = 0;
  CSRScriptEditCtrl& edit = editor_->Editor().Script();
  edit.GetSel(start, end, true);
  int handler = 0;
  editor_->FindShownProcedure(box, click, handler);
  // Counted from the procedure's header line: plus one is the valid MsgBox, plus two is "If Then".
  EXPECT_EQ(edit.LineFromChar(start), edit.LineFromChar(handler) + 2) << "the caret stands on the broken line";
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "script_editor_error").empty());

  // Mended in the editor, the handler passes and the editor closes; hiding writes it back.
  const int broken = edit.LineIndex(edit.LineFromChar(handler) + 2);
  // Selects the seven characters of "If Then"; the first typed character replaces them and the
  // others follow it.
  edit.SetSel(broken, broken + int(std::u16string(u"If Then").size()));
  for (char16_t ch : std::u16string(u"MsgBox 2")) edit.OnChar(ch);
  editor_->OnCommand(CSLScriptViewBase::kCloseToggle);
  pvguitest::PumpEvents();
  EXPECT_EQ(closes_, 1);
  view_.SaveScriptView(*editor_);
  // The object holds only the body, without the header line the editor shows, and the line break
  // stays CR LF.
  EXPECT_EQ(box_->m_bindClick.m_strText, "MsgBox \"one\"\r\nMsgBox 2");
}

}  // namespace
