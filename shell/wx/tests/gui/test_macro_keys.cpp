// Keys that the author's own macros file gives to macros run them from the
// document window, in either scripting language.

#include "base/commands/pvoperation.h"
#include "engine/caret/pvcaretpos.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcontentnode.h"
#include "model/document/pvdocument.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "engine/viewmodes/pvviewtypes.h"
#include "shell/wx/docwindow/pvwxbottombar.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "sourceview/wx/srceditwnd.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "shell/tests/doc_road_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Two macros replace the selection with a text that names their language, so the result shows
// which one ran. The third sets two attributes in one run, which lets the undo test tell one step
// from two.
constexpr const char* kUserMacros = R"(<?xml version="1.0"?>
<!DOCTYPE MACROS SYSTEM "macros.dtd">
<MACROS>
<MACRO name="TypeInJScript" key="Ctrl+Shift+K" lang="JScript"><![CDATA[
Selection.Text = "[js]";
]]></MACRO>
<MACRO name="TypeInVBScript" key="Ctrl+Alt+P" lang="VBScript"><![CDATA[
Selection.Text = "[vbs]"
]]></MACRO>
<MACRO name="MarkChecked" key="Ctrl+Alt+J" lang="JScript"><![CDATA[
var n = Selection.ContainerNode; n.setAttribute("role", "checked"); n.setAttribute("condition", "web");
]]></MACRO>
</MACROS>
)";

// The element must be a node with attributes, as the cast is not checked. The answer stays null
// when the attribute is not set, and the tests rely on that after Undo.
const PVWChar* attributeOf(PVDocument& document, PVNode* element, const PVWChar* name) {
  const PVWChar* value = nullptr;
  static_cast<PVAttrElement*>(element)->GetAttrValueByString(name, document.GetDocType(), &value);
  return value;
}

// The program as it starts for an author: its own macro sets, which read the
// macros files, in place of the fixture's recording ones.
class MacroKeyTest : public DocWindowsTest {
protected:
  void SetUp() override {
    DocWindowsTest::SetUp();
    // The base fixture has already built both objects. The documents were made on the application,
    // so they go first, and the new pair is built in the opposite order.
    documents_.reset();
    app_.reset();
    PVApp::Options options;
    options.registryPath = dir_ + "/registry.dat";
    options.tipsAtStartup = false;
    app_ = std::make_unique<PVApp>(front_, pvMakeEngineAdapter(), options);
    documents_ = std::make_unique<PVWxDocuments>(*app_, front_);
  }

  // The sample book opened with the macros file in the author's settings
  // folder; the window of its view, or none when the start failed.
  PVWxDisplayWindow* StartWithUserMacros() {
    // The folder and the macros file are written before the program is initialised, so they are in
    // place when it looks for the author's macros.
    const std::filesystem::path settings = dir_ + "/config/quenta/Parvello/Quenta/Quenta4";
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "Quenta.mcr") << kUserMacros;
    const std::string book = dir_ + "/book.xml";
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", book);
    std::filesystem::create_directory(dir_ + "/Display");
    std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/docbookx.css", dir_ + "/Display/docbookx.css");
    // InitInstance runs only when InitApplication succeeded; either failure gives null, which the
    // tests assert on.
    if (!app_->InitApplication({"quenta4", book}) || !app_->InitInstance()) return nullptr;
    // No main loop runs in the test, so one idle turn is given by hand before the events are
    // pumped.
    app_->OnIdle(0);
    pvguitest::PumpEvents();
    // Null when no child window is active or the active one is of another kind.
    auto* child = dynamic_cast<PVWxDocFrame*>(front_.GetFrame()->GetActiveChild());
    return child ? child->GetDisplayWindow() : nullptr;
  }
};

// The menu event carries the frame's own window id for the command, so the number is translated
// first; then the frame handles it as a menu choice.
void chooseFromMenu(PVMainFrame& frame, PVInt32 command) {
  wxCommandEvent event(wxEVT_MENU, frame.ToWindowId(command));
  event.SetEventObject(&frame);
  frame.ProcessWindowEvent(event);
  pvguitest::PumpEvents();
}

// Control is held in each combination, as the macros' keys all use it; the caller adds Shift or
// Alt. A key-down event carries letters in upper case, so the code is 'K' even without Shift.
void pressCombination(wxWindow& window, int code, bool shift, bool alt) {
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = code;
  key.SetControlDown(true);
  key.m_shiftDown = shift;
  key.m_altDown = alt;
  key.SetEventObject(&window);
  window.ProcessWindowEvent(key);
  pvguitest::PumpEvents();
}

TEST_F(MacroKeyTest, KeysOfTheAuthorsMacrosRunThemInTheDocumentWindow) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  PVWxDisplayWindow* window = StartWithUserMacros();
  ASSERT_NE(window, nullptr);
  PVShellDocEditor& editor = *documents_->GetManager().GetDocument(0)->GetEditor();
  PVNode* para = docroad::findText(editor.GetDocument()->GetRoot(), u"Structured documents");
  ASSERT_NE(para, nullptr);
  window->SetFocus();
  // An empty span at offset 0 puts the caret before the first letter, so the macro's text goes in
  // there and replaces nothing.
  editor.SetSelection(PVCaretPos(PVSpan(para, 0, 0), &editor, true));
  // Reads the node anew at each call, since each macro changes its text; the length is passed
  // along with the pointer.
  const auto paraText = [&] {
    return std::u16string(static_cast<const PVContentNode*>(para)->GetText(), para->GetLength());
  };

  pressCombination(*window, 'K', true, false);
  // A search backwards from position 0 can match only at the start, so the result 0 means that the
  // text begins with these words.
  EXPECT_EQ(paraText().rfind(u"[js]Structured", 0), 0u) << pvToUtf8(paraText());
  pressCombination(*window, 'P', false, true);
  // "[vbs]" comes after "[js]", so the first macro left the caret behind its own text and the
  // second went on from there.
  EXPECT_EQ(paraText().rfind(u"[js][vbs]Structured", 0), 0u) << pvToUtf8(paraText());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "macro_keys").empty());
}

// The DOM changes of one run are one step of the history, as the author's
// own edits are: Undo takes both attributes back, Redo gives both again.
TEST_F(MacroKeyTest, TheDomChangesOfAKeyedMacroAreOneUndoStep) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  PVWxDisplayWindow* window = StartWithUserMacros();
  ASSERT_NE(window, nullptr);
  PVShellDocEditor& editor = *documents_->GetManager().GetDocument(0)->GetEditor();
  PVDocument& document = *editor.GetDocument();
  PVNode* para = docroad::findText(document.GetRoot(), u"Structured documents");
  ASSERT_NE(para, nullptr);
  window->SetFocus();
  editor.SetSelection(PVCaretPos(PVSpan(para, 0, 0), &editor, true));

  pressCombination(*window, 'J', false, true);
  // Asserted, not just expected: building a string from a null pointer on the next line would be
  // undefined.
  ASSERT_NE(attributeOf(document, para, u"role"), nullptr);
  EXPECT_EQ(std::u16string(attributeOf(document, para, u"condition")), u"web");
  chooseFromMenu(*front_.GetFrame(), PVOperation::kUndoCommand);
  EXPECT_EQ(attributeOf(document, para, u"role"), nullptr);
  EXPECT_EQ(attributeOf(document, para, u"condition"), nullptr);
  // One Undo has taken back both attributes, and the document counts as unmodified again, so no
  // second step of the macro is left in the history.
  EXPECT_FALSE(editor.IsModified());
  chooseFromMenu(*front_.GetFrame(), PVOperation::kRedoCommand);
  ASSERT_NE(attributeOf(document, para, u"role"), nullptr);
  EXPECT_EQ(std::u16string(attributeOf(document, para, u"role")), u"checked");
  EXPECT_EQ(std::u16string(attributeOf(document, para, u"condition")), u"web");
}

// In the plain-text view the same keys run the same macros: the macro's
// text lands at the caret of the markup, as one edit of the document.
TEST_F(MacroKeyTest, KeysOfTheAuthorsMacrosRunThemInThePlainTextView) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  ASSERT_NE(StartWithUserMacros(), nullptr);
  auto* child = dynamic_cast<PVWxDocFrame*>(front_.GetFrame()->GetActiveChild());
  ASSERT_NE(child, nullptr);
  PVWxViewHost& views = *child->GetViewHost();
  wxWindow* plainText = views.GetMainView()->GetModeButton(kViewPlainText);
  // The button gets a press and a release at its middle, the pair that makes up a click.
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent click(type);
    click.SetPosition(wxPoint(plainText->GetClientSize().x / 2, plainText->GetClientSize().y / 2));
    click.SetEventObject(plainText);
    plainText->ProcessWindowEvent(click);
  }
  pvguitest::PumpEvents();
  // The source view is used from here on, so the test stops if the click did not change the view.
  ASSERT_EQ(views.GetHost().GetViewType(), kViewPlainText);
  SrcEditWnd* text = views.GetSourceView()->GetEditorWindow();
  ASSERT_NE(text, nullptr);
  const std::u16string shown = views.GetSourceView()->GetShownText();
  const std::size_t at = shown.find(u"Structured documents");
  ASSERT_NE(at, std::u16string::npos);
  const PVInt32 line = 1 + static_cast<PVInt32>(std::count(shown.begin(), shown.begin() + at, u'\n'));
  const PVInt32 offset = static_cast<PVInt32>(at - (shown.rfind(u'\n', at) + 1));
  text->SetFocus();
  // Start and end are the same, which makes it a caret and not a selection.
  text->Core().SetSelection({line, offset, line, offset});

  pressCombination(*text, 'K', true, false);
  EXPECT_NE(views.GetSourceView()->GetShownText().find(u"[js]Structured documents"), std::u16string::npos)
      << pvToUtf8(views.GetSourceView()->GetShownText().substr(at > 40 ? at - 40 : 0, 120));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "macro_keys_plain_text").empty());
}

}  // namespace
