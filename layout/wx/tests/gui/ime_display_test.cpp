// Inline composition in a display window over the toolkit's own input
// context: the window takes part once associated, a composition (the simple
// input method's hexadecimal entry, which needs no input-method server)
// shows at the caret, and what the input method commits is typed into the
// document as one typing run; a scroll hands a pending composition over first.
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvophistory.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguiime.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ime/gtk/pvgtkimecontext.h"
#include "platform/ime/pvimecomposition.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/frame.h>

namespace {

// Each test gets a shown window with the document open and the caret in a paragraph. The input
// context is installed before the window exists and removed only after the window is gone, so
// association and dissociation both find it in place.
class ImeDisplayTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto context = std::make_unique<PVGtkImeContext>();
    // The next line moves ownership away, so this borrowed pointer is what the tests use to query
    // the context, and it must not be used after TearDown.
    context_ = context.get();
    pvImeInstallContext(std::move(context));
    // release() gives up the fixture's ownership of the document, so nothing here deletes it.
    editor_.SetDocument(openDocument(styleData("docbook.xml")).release());
    frame_ = new wxFrame(nullptr, wxID_ANY, "composition", wxDefaultPosition, wxSize(640, 480));
    window_ = new PVWxDisplayWindow(frame_);
    display_ = std::make_unique<PVDocDisplay>(window_->GetSurface(),
                                              pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
    window_->SetDisplay(display_.get());
    window_->SetImeView(&editor_, 3);
    frame_->Show();
    pvguitest::PumpEvents();
    display_->SetEditor(&editor_);
    window_->SetFocus();
    // Into the first paragraph's text, wherever the fonts put it.
    PVNode* para = FindElementWhoseTextStarts(editor_.GetDocument()->GetRoot(), u"Items");
    ASSERT_NE(para, nullptr);
    // Start and end are both 2, which makes a collapsed caret inside the word rather than a
    // selection that typing would replace.
    editor_.SetSelection(PVCaretPos(PVSpan(para, 2, 2), &editor_, false));
    Pump();
  }
  void TearDown() override {
    // The window drops its pointer to the display first, because display_ is destroyed only after
    // TearDown. wxFrame::Destroy may defer the deletion, so events are pumped before the context
    // is removed.
    window_->SetDisplay(nullptr);
    frame_->Destroy();
    pvguitest::PumpEvents();
    pvImeRemoveContext();
  }

  // Searches depth first, testing a child before its descendants; the node passed in is not tested
  // itself. Null means that no element's text begins with the given string.
  static PVNode* FindElementWhoseTextStarts(PVNode* node, std::u16string_view start) {
    for (PVNode* child = node->GetFirstChild(); child; child = child->GetNext()) {
      if (child->IsElement()) {
        const std::u16string_view text(static_cast<const PVContentNode*>(child)->GetText(), child->GetLength());
        if (text.starts_with(start)) return child;
      }
      if (PVNode* found = FindElementWhoseTextStarts(child, start)) return found;
    }
    return nullptr;
  }
  void Pump() {
    window_->Refresh(false);
    window_->Update();
    pvguitest::WaitUntilPainted(*window_);
  }
  // Any type other than GDK_KEY_RELEASE is sent as a press.
  bool Key(guint keyval, guint state = 0, GdkEventType type = GDK_KEY_PRESS) {
    return pvguitest::ImeKey(*window_, keyval, state, type == GDK_KEY_RELEASE);
  }
  bool StartHexEntry() { return pvguitest::ImeStartHexEntry(*window_); }
  GtkIMContext* Native() const { return context_->GetNativeContext(window_); }
  // Takes the whole text of the node holding the caret, so a test can compare it before and after
  // an input.
  std::u16string CaretText() const {
    const PVNode* node = editor_.GetSelection()->GetContainerNode();
    return std::u16string(static_cast<const PVContentNode*>(node)->GetText(), node->GetLength());
  }

  // Members are destroyed in reverse order: the display goes before the editor it was given, and
  // ui_ goes last.
  RecordedUi ui_;
  PVDocEditor editor_;
  PVGtkImeContext* context_ = nullptr;
  wxFrame* frame_ = nullptr;
  PVWxDisplayWindow* window_ = nullptr;
  std::unique_ptr<PVDocDisplay> display_;
};

TEST_F(ImeDisplayTest, WhatTheInputMethodCommitsIsTypedAsOneRun) {
  ASSERT_NE(Native(), nullptr);
  ASSERT_NE(editor_.GetSelection(), nullptr);
  ASSERT_TRUE(editor_.GetSelection()->IsCollapsed());
  const std::u16string before = CaretText();
  const int done = pvHistoryOf(editor_).DoneCount();
  // Emitting the signal directly stands for a finished conversion, with no keys involved. The
  // string is nine bytes in UTF-8 but three UTF-16 units, hence the growth by 3 below, while the
  // history gains a single entry.
  g_signal_emit_by_name(Native(), "commit", "日本語");
  Pump();
  EXPECT_NE(CaretText().find(u"日本語"), std::u16string::npos);
  EXPECT_EQ(CaretText().size(), before.size() + 3);
  EXPECT_EQ(pvHistoryOf(editor_).DoneCount(), done + 1);
}

TEST_F(ImeDisplayTest, ACompositionShowsAtTheCaretUntilTheInputMethodCommitsIt) {
  const std::u16string before = CaretText();
  ASSERT_TRUE(StartHexEntry());
  for (guint key : {GDK_KEY_6, GDK_KEY_5, GDK_KEY_e, GDK_KEY_5}) Key(key);
  Pump();
  const std::u16string composed = context_->GetCompositionString(window_);
  EXPECT_NE(composed.find(u"65e5"), std::u16string::npos);
  EXPECT_EQ(CaretText(), before);  // nothing typed while composing
  pvguitest::SaveScreenshot(*frame_, "ime-composition");

  // The space ends the entry: the digits 65e5 become the one character U+65E5, and the composition
  // string empties.
  Key(GDK_KEY_space);
  Pump();
  EXPECT_TRUE(context_->GetCompositionString(window_).empty());
  EXPECT_NE(CaretText().find(u"日"), std::u16string::npos);
}

TEST_F(ImeDisplayTest, AScrollHandsAPendingCompositionToTheDocumentFirst) {
  const std::u16string before = CaretText();
  ASSERT_TRUE(StartHexEntry());
  Key(GDK_KEY_4), Key(GDK_KEY_1);
  // Fatal on purpose: without a pending composition the checks after the scroll would prove
  // nothing.
  ASSERT_FALSE(context_->GetCompositionString(window_).empty());
  wxScrollWinEvent scroll(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
  scroll.SetEventObject(window_);
  // ProcessEvent runs the handlers before it returns, so the composition has been dealt with by
  // the time the window is repainted.
  window_->GetEventHandler()->ProcessEvent(scroll);
  Pump();
  EXPECT_TRUE(context_->GetCompositionString(window_).empty());
  EXPECT_GT(CaretText().size(), before.size());  // the pending text went in as typed
}

TEST_F(ImeDisplayTest, ADissociatedWindowHasNoContextOfOurs) {
  // The context itself stays installed; only this window's link to it is cut, and associating
  // again gives the window a native context once more.
  ImeDissociate(window_);
  EXPECT_EQ(Native(), nullptr);
  EXPECT_TRUE(context_->GetCompositionString(window_).empty());
  EXPECT_TRUE(ImeAssociate(window_));
  EXPECT_NE(Native(), nullptr);
}

}  // namespace
