// Text another program drags onto a document's display, with the drop's
// macros reading and moving the drop through the Application object: the
// dropped range, the drop point, and a new drop point that takes the text
// elsewhere (the X server's own pointer events through xdotool, so the
// toolkit's drag and drop runs as for a user).
#include "automation/pvapplicationobj.h"
#include "automation/range/pvrangeobj.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/tests/editor_test_support.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/docwindow/pvwxdisplaydroptarget.h"
#include "shell/wx/tests/gui/pointerscript.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

// The document-level drop macros, as the test gives them.
struct MacroHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
  bool RunNamedMacro(std::u16string_view name) override {
    const auto found = macros.find(std::u16string(name));
    if (found == macros.end()) return false;
    found->second();
    return true;
  }
  std::map<std::u16string, std::function<void()>> macros;
};

// Another program's text, offered as an editor offers a selection.
class TextDragSource : public wxWindow {
public:
  TextDragSource(wxWindow* parent, const wxString& text) : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(120, 80)) {
    SetBackgroundColour(*wxLIGHT_GREY);
    Bind(wxEVT_MOTION, [this, text](wxMouseEvent& event) {
      if (!event.LeftIsDown() || dragging_) return;
      dragging_ = true;
      wxTextDataObject data(text);
      wxDropSource source(data, this);
      source.DoDragDrop(wxDrag_CopyOnly);
    });
  }

private:
  bool dragging_ = false;
};

// The macros call the objects by name: the type library is registered.
class DropMacrosTest : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    const std::string path = styleData("docbook.xml");
    editor_.SetDocument(openDocument(path).release());
    editor_.SetFileName(pvFromUtf8(path).c_str());
    frame_ = new wxFrame(nullptr, wxID_ANY, "drop macros", wxPoint(0, 0), wxSize(900, 420));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    source_ = new TextDragSource(frame_, "dropped words");
    row->Add(source_, 0, wxALL, 4);
    window_ = new PVWxDisplayWindow(frame_);
    auto display = std::make_unique<PVDocDisplay>(window_->GetSurface(),
                                                  pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
    display_ = display.get();
    window_->SetDisplay(display_);
    editor_.SetMainDisplay(std::move(display));
    window_->SetDropTarget(new PVWxDisplayDropTarget(nullptr, *window_));
    row->Add(window_, 1, wxEXPAND | wxALL, 4);
    frame_->SetSizer(row);
    frame_->Show();
    frame_->Layout();
    pvguitest::PumpEvents();
    display_->SetEditor(&editor_);
    gActiveEditor = &editor_;
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  void TearDown() override {
    gActiveEditor = nullptr;
    window_->SetDisplay(nullptr);
    editor_.SetMainDisplay(nullptr);
    frame_->Destroy();
    pvguitest::PumpEvents();
    PVAutomationTestRegistry::TearDown();
  }
  // The pointer presses on the source, moves in steps onto the point and
  // lets go there; the test runs the toolkit's events until the drop is in.
  void DragTextTo(const wxPoint& drop) {
    ASSERT_TRUE(pvpointer::Drag(source_->ClientToScreen(wxPoint(40, 40)), drop,
                                [&] { return Markup().find("dropped words") != std::string::npos; }));
  }
  // The screen point just after the offset in the text of the element.
  wxPoint PointAfter(PVNode* node, PVUInt32 offset) {
    PVCaretPoint point;
    if (!node || !display_->GetCaretPoint(node, offset, false, nullptr, &point)) return {};
    return window_->ClientToScreen(
        wxPoint(point.x + 1 - display_->GetScrollX(), point.y + point.height / 2 - display_->GetScrollY()));
  }
  std::string Markup() { return edtest::written(*editor_.GetDocument()); }
  // The text of a member of the Range an Application member answers.
  std::u16string RangeMember(const char16_t* rangeOf, const char16_t* member) {
    domtest::Answer range = domtest::call(&application_, rangeOf);
    if (FAILED(range.hr) || !range.get()) return u"(none)";
    return domtest::text(domtest::call(range.get(), member));
  }

  MacroHost host_;
  PVEngineBase engine_{&host_};
  PVDocEditor editor_;
  PVApplicationObj application_;
  wxFrame* frame_ = nullptr;
  TextDragSource* source_ = nullptr;
  PVWxDisplayWindow* window_ = nullptr;
  PVDocDisplay* display_ = nullptr;
};

TEST_F(DropMacrosTest, TheAfterDropMacroReadsTheDroppedTextAndTheElementAtTheDrop) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  std::u16string dropped, container;
  host_.macros[u"On_Document_After_DropText"] = [&] {
    dropped = RangeMember(u"DropRange", u"Text");
    container = RangeMember(u"DropPoint", u"ContainerName");
  };
  PVNode* title = edtest::find(*editor_.GetDocument(), u"title");
  const wxPoint at = PointAfter(title, 7);  // "Styling| notes"
  ASSERT_NE(at, wxPoint());
  DragTextTo(at);
  EXPECT_NE(Markup().find("<title>Stylingdropped words notes</title>"), std::string::npos) << Markup();
  EXPECT_EQ(dropped, u"dropped words");
  EXPECT_EQ(container, u"title");
  EXPECT_EQ(RangeMember(u"DropRange", u"Text"), u"(none)") << "the dropped range lasts as long as the macros";
  window_->Refresh();
  pvguitest::WaitUntilPainted(*frame_);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "drop_macros_after_drop").empty());
}

TEST_F(DropMacrosTest, ABeforeDropMacroThatMovesTheDropPointMakesTheTextLandThere) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  PVNode* last = edtest::find(*editor_.GetDocument(), u"para", 6);  // "Text<footnote/>."
  ASSERT_NE(last, nullptr);
  std::u16string moved = u"(not run)";
  host_.macros[u"On_Document_Before_DropText"] = [&] {
    const PVCaretPos end(PVSpan(last, last->GetLength(), last->GetLength()), &editor_, false);
    PVComPtr<IDispatch> range;
    if (FAILED(CreateRangeObj(&end, range.Put()))) return;
    domtest::Answer answer = domtest::call(&application_, u"MoveDropPoint", {domtest::arg(range.Get())});
    moved = answer.error;
  };
  std::u16string container;
  host_.macros[u"On_Document_After_DropText"] = [&] { container = RangeMember(u"DropPoint", u"ContainerName"); };
  const wxPoint at = PointAfter(edtest::find(*editor_.GetDocument(), u"title"), 7);
  ASSERT_NE(at, wxPoint());
  DragTextTo(at);
  EXPECT_EQ(moved, u"");
  const std::string written = Markup();
  EXPECT_NE(written.find("<title>Styling notes</title>"), std::string::npos) << "nothing at the pointer";
  EXPECT_NE(written.find("</footnote>.dropped words</para>"), std::string::npos) << written;
  EXPECT_EQ(container, u"para");
}

}  // namespace
