// Forms of the forms toolkit inside a document window, with the test's form
// (a panel with a text field, as the runtime's form shows itself): each
// form's window sits in the display window at its element's place, clicks
// move the active form, Page Down inside a form scrolls the document, a
// deleted element's focused form hides at once and goes at the next idle,
// and printing prints each form's picture.
#include "base/commands/pvcommand.h"
#include "base/tests/temp_folder.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvdocformhost.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/tests/editor_doc_site.h"
#include "engine/tests/editor_test_support.h"
#include "formsdata/fakes/pvfakeqftforms.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplayprintout.h"
#include "layout/wx/pvwxdisplayprintsource.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvreplacement.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguiprint.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/formhosts/pvwxdocformwindow.h"
#include "shell/wx/frame/pvwxwindowhook.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace {

namespace fs = std::filesystem;

// The two rec elements get forms and stand near the top. The 60 paragraphs after them make the
// document much taller than the window, which the scrolling tests need.
std::string document() {
  std::string text =
      "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (p|rec)*><!ELEMENT p (#PCDATA)>"
      "<!ELEMENT rec (#PCDATA)>]><doc><p>Before the forms.</p><rec>one</rec><p>Between.</p><rec>two</rec>";
  for (int i = 0; i < 60; ++i) text += "<p>Paragraph " + std::to_string(i) + " after the forms.</p>";
  return text + "</doc>";
}

// The document accepts every form, and commits a form's data through the mapper.
class FormSite final : public EditorDocSite {
public:
  bool ShouldCreate(PVDocEditor*, PVNode*, PVReplacement*) override { return true; }
  HRESULT BindForm(PVDocEditor*, PVNode*, IQFTForm*) override { return S_OK; }
  // True means that the data was not committed: either there is no mapper or the mapper returned a
  // negative result.
  bool CommitFormData(PVDocEditor*, PVNode*, IQFTForm* form, IQFTMapper* mapper) override {
    return !mapper || mapper->PutFormDataToDocument(form, nullptr) < 0;
  }
};

class Application final : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  // Only the fixture's editor has a site; any other editor, or null, gets none.
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    return editor && editor == site.editor ? &site : nullptr;
  }
  FormSite site;
};

int countOf(const std::vector<std::string>& calls, const std::string& call) {
  return int(std::count(calls.begin(), calls.end(), call));
}

// Shows a document with two forms in a real display window, with fake form classes that record the
// calls made to them. Forms, panels and fields share one index, the order in which the forms were
// made: 0 for the first rec and 1 for the second.
class DocFormWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_.Write("rec.qft", "form");
    folder_.Write("doc.css", "doc, p, rec { display: block; margin: 4px }");
    pvInstallWxWindowHooks();
    pvInstallWxDocFormWindows();
    pvInstallFormsHost();
    frame_ = new wxFrame(nullptr, wxID_ANY, "forms", wxPoint(0, 0), wxSize(640, 420));
    // The runtime's form shows itself in a panel of its own with a field.
    classes_.setUpForm = [this](PVFakeQFTForm& form) {
      auto* panel = new wxPanel(frame_, wxID_ANY, wxDefaultPosition, wxSize(200, 60));
      panel->Hide();
      panel->SetBackgroundColour(*wxRED);
      auto* field = new wxTextCtrl(panel, wxID_ANY, "field", wxPoint(10, 10), wxSize(120, -1));
      panels_.emplace_back(panel);
      fields_.push_back(field);
      form.width = 200;
      form.height = 60;
      form.window = panel;
    };
    // Set before the document is loaded, so that the host can already find the site when it is
    // asked for this editor.
    application_.site.editor = &editor_;
    edtest::load(editor_, document());
    // Declares the form for each rec element. It has to be known before the editor gets its
    // display, since the forms come with the layout.
    PVQftReplacementData data;
    data.formFile = pvFromUtf8(folder_.Native("rec.qft"));
    data.runMode = 0;
    data.displayStyle = 0;
    editor_.GetDocType()->AddQftReplacement(PVSelector(PVQName(u"*", u"rec")), data);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    window_ = new PVWxDisplayWindow(frame_);
    // The editor is to own the display, but the window needs it first, so it stays in this pointer
    // until the window has been shown and has its size. display_ and the window only refer to it.
    auto display = std::make_unique<PVDocDisplay>(window_->GetSurface(), pvFromUtf8(folder_.Native("doc.css")));
    display_ = display.get();
    window_->SetDisplay(display_);
    row->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(row);
    frame_->Show();
    frame_->Layout();
    pvguitest::PumpEvents();
    // After the move the local pointer is empty, and display_ is the way to reach the display.
    editor_.SetMainDisplay(std::move(display));
    display_->SetEditor(&editor_);
    window_->Refresh();
    pvguitest::WaitUntilPainted(*frame_);
  }
  void TearDown() override {
    // The forms go first, while their windows still exist. Then the window lets go of the display
    // before the editor deletes it, so that no later paint reaches a deleted display. The form
    // windows' support is removed last, after the pumped events have destroyed the frame.
    editor_.ClearAllFormatInfo();
    pvShutdownFormsHost();
    window_->SetDisplay(nullptr);
    editor_.SetMainDisplay(nullptr);
    frame_->Destroy();
    pvguitest::PumpEvents();
    pvRemoveWxDocFormWindows();
  }
  PVNode* Rec(int skip) { return edtest::find(*editor_.GetDocument(), u"rec", skip); }
  // at() throws when no form with that index was made, so a missing form fails the test instead of
  // being read past the end.
  std::vector<std::string>& FormCalls(int index) { return classes_.forms.at(std::size_t(index))->calls; }
  std::vector<std::string>& MapperCalls() { return classes_.mappers.at(0)->calls; }
  // A press or release of the left button in a form's field, as the toolkit delivers it.
  void Button(int form, wxEventType type) {
    // The event goes to the field inside the form, not to the display window, so the active form
    // can change only if the form's child windows are watched.
    wxMouseEvent event(type);
    event.SetEventObject(fields_.at(std::size_t(form)));
    event.SetPosition(wxPoint(5, 5));
    fields_.at(std::size_t(form))->GetEventHandler()->ProcessEvent(event);
  }
  void Click(int form) {
    Button(form, wxEVT_LEFT_DOWN);
    Button(form, wxEVT_LEFT_UP);
  }

  TempFolder folder_;
  RecordedUi ui_;
  Application application_;
  // Holds a pointer to application_, which is therefore declared before it. The editor comes later
  // still and so is destroyed before both.
  PVEngineBase engine_{&application_};
  PVFakeQFTClasses classes_;
  PVDocEditor editor_;
  wxFrame* frame_ = nullptr;
  PVWxDisplayWindow* window_ = nullptr;
  PVDocDisplay* display_ = nullptr;
  // Weak references turn null when a panel is destroyed, which is how the deletion test sees that
  // it has gone. fields_ holds plain pointers, valid only as long as their panels.
  std::vector<wxWeakRef<wxPanel>> panels_;
  std::vector<wxTextCtrl*> fields_;
};

TEST_F(DocFormWindowsTest, EachFormsWindowSitsInTheDisplayAtItsElement) {
  ASSERT_EQ(panels_.size(), 2u);
  for (wxPanel* panel : {panels_[0].get(), panels_[1].get()}) {
    ASSERT_NE(panel, nullptr);
    // The panel was made as a child of the frame, so this shows that it was moved into the display
    // window.
    EXPECT_EQ(panel->GetParent(), window_);
    EXPECT_TRUE(panel->IsShown());
  }
  const PVDocFormHost* first = pvGetDocFormHost(Rec(0), false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(panels_[0]->GetPosition(), wxPoint(first->GetPlacedX(), first->GetPlacedY()));
  EXPECT_LT(panels_[0]->GetPosition().y, panels_[1]->GetPosition().y);
  EXPECT_GT(panels_[0]->GetPosition().y, 0) << "below the first paragraph";
  pvguitest::SaveScreenshot(*frame_, "doc-form-windows");
}

TEST_F(DocFormWindowsTest, ClickingFromOneFormIntoAnotherCommitsTheFirstAndActivatesTheSecondOnRelease) {
  // An empty selection inside the first rec makes that element's form the one to activate.
  editor_.SelectSpan(PVSpan(Rec(0), 1, 1));
  ASSERT_EQ(pvActivateDocFormHost(editor_), Rec(0));

  // Press and release are sent apart because each has its own effect: the press commits and
  // deactivates the first form, and the release activates the second.
  Button(1, wxEVT_LEFT_DOWN);
  EXPECT_EQ(MapperCalls(), std::vector<std::string>{"PutFormDataToDocument"});
  EXPECT_EQ(countOf(FormCalls(0), "Deactivate"), 1);
  EXPECT_EQ(countOf(FormCalls(1), "Activate"), 0) << "not before the button is released";
  Button(1, wxEVT_LEFT_UP);
  EXPECT_EQ(countOf(FormCalls(1), "Activate"), 1);
  EXPECT_EQ(pvActiveFormNode(editor_), Rec(1));

  // Clicking into the active form changes nothing.
  const std::vector<std::string> before = FormCalls(1);
  Click(1);
  EXPECT_EQ(FormCalls(1), before);
  EXPECT_EQ(MapperCalls().size(), 1u);
  EXPECT_EQ(pvActiveFormNode(editor_), Rec(1));
}

// A window the form makes later is watched as well.
TEST_F(DocFormWindowsTest, AWindowMadeInsideAFormLaterMovesTheActiveFormToo) {
  // Made after the form was already in place. It takes the old field's slot, so that Click(1)
  // presses the new window.
  auto* later = new wxTextCtrl(panels_[1].get(), wxID_ANY, "later", wxPoint(10, 30));
  fields_[1] = later;
  Click(1);
  EXPECT_EQ(pvActiveFormNode(editor_), Rec(1));
}

TEST_F(DocFormWindowsTest, PageDownInsideAFormScrollsTheDocumentAndTheFormsWithIt) {
  Click(0);
  ASSERT_EQ(pvActiveFormNode(editor_), Rec(0));
  const int top = panels_[0]->GetPosition().y;
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = WXK_PAGEDOWN;
  key.SetEventObject(fields_[0]);
  // True means that the key was handled before the field got it.
  EXPECT_TRUE(fields_[0]->GetEventHandler()->ProcessEvent(key)) << "the field never sees the key";
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return display_->GetScrollY() > 0; }));
  pvguitest::WaitUntilPainted(*frame_);
  // The form moves up by as much as the document scrolled: from 30 with a scroll of 300 it goes to
  // -270, above the window.
  EXPECT_EQ(panels_[0]->GetPosition().y, top - display_->GetScrollY());
  // An arrow key stays with the form's field.
  wxKeyEvent arrow(wxEVT_KEY_DOWN);
  arrow.m_keyCode = WXK_LEFT;
  arrow.SetEventObject(fields_[0]);
  const int scrolled = display_->GetScrollY();
  fields_[0]->GetEventHandler()->ProcessEvent(arrow);
  pvguitest::WaitUntilPainted(*frame_);
  EXPECT_EQ(display_->GetScrollY(), scrolled);
}

TEST_F(DocFormWindowsTest, AFieldOutsideTheDisplayIsScrolledIntoView) {
  PVDocFormHost* host = pvGetDocFormHost(Rec(0), false);
  ASSERT_TRUE(host && host->GetWindow());
  const int height = window_->GetClientSize().y;
  // A field's rectangle from its rows in the display's client area, as the form gives it: on the screen.
  const auto showClientRows = [&](int top, int bottom) {
    const wxPoint from = window_->ClientToScreen(wxPoint(10, top));
    const wxPoint to = window_->ClientToScreen(wxPoint(100, bottom));
    host->GetWindow()->ShowScreenRect(from.x, from.y, to.x, to.y);
  };
  showClientRows(10, 30);
  EXPECT_EQ(display_->GetScrollY(), 0) << "in sight already";
  // The bottom row is 120 below the window's lower edge, so the document scrolls by exactly 120
  // and no further.
  showClientRows(height + 100, height + 120);
  EXPECT_EQ(display_->GetScrollY(), 120) << "down until its bottom row shows";
  // From the scroll of 120, a top row 50 above the window needs 50 back: 120 - 50 = 70.
  showClientRows(-50, -30);
  EXPECT_EQ(display_->GetScrollY(), 70) << "up until its top row shows";
}

TEST_F(DocFormWindowsTest, DeletingTheElementOfTheFocusedFormHidesItAtOnceAndDeletesItAtTheNextIdle) {
  Click(1);
  ASSERT_EQ(pvActiveFormNode(editor_), Rec(1));
  PVNode* element = Rec(1);
  // The span lies in the parent and runs from just before the element to just after it, so the
  // command deletes the whole element and not only its text.
  editor_.SelectSpan(PVSpan(element->GetParent(), element->GetAnchor(), element->GetAnchor() + 1));
  PVCommand clear(57632, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor_, clear));
  // The panel must outlive the command, since the focus is inside it; it is only hidden. The next
  // idle is played by pvDeletePendingItems, after which the weak reference is null.
  ASSERT_NE(panels_[1].get(), nullptr) << "kept until the idle";
  EXPECT_FALSE(panels_[1]->IsShown());
  EXPECT_EQ(pvActiveFormNode(editor_), nullptr);
  pvDeletePendingItems();
  pvguitest::PumpEvents();
  EXPECT_EQ(panels_[1].get(), nullptr);
  EXPECT_TRUE(panels_[0]->IsShown()) << "the other form stays";
}

// A form declared to run on a double click runs modally for the element
// double-clicked, in place of the word selection.
TEST_F(DocFormWindowsTest, ADoubleClickRunsTheFormDeclaredForIt) {
  folder_.Write("p.qft", "form");
  PVQftReplacementData data;
  data.formFile = pvFromUtf8(folder_.Native("p.qft"));
  data.runMode = 3;  // "ModalDouble"
  // Added after the display was set up; a form with this run mode is not made with the layout,
  // only on the double click.
  editor_.GetDocType()->AddQftReplacement(PVSelector(PVQName(u"*", u"p")), data);
  PVNode* first = edtest::find(*editor_.GetDocument(), u"p");
  PVCaretPoint point;
  ASSERT_TRUE(display_->GetCaretPoint(first, 3, false, nullptr, &point));
  // The caret point is in document coordinates, so the scroll position is taken off, and half the
  // height puts the click in the middle of the line rather than on its edge.
  const wxPoint at(point.x - display_->GetScrollX(), point.y + point.height / 2 - display_->GetScrollY());
  const std::size_t before = classes_.forms.size();
  // The order in which the toolkit reports a double click: the second press comes as a
  // double-click event in place of a plain press.
  for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(window_);
    window_->GetEventHandler()->ProcessEvent(event);
    pvguitest::PumpEvents();
  }
  // Just one new form: neither the single click before it nor the last release may start another.
  ASSERT_EQ(classes_.forms.size(), before + 1);
  const std::vector<std::string>& calls = classes_.forms.back()->calls;
  EXPECT_EQ(countOf(calls, "StartForm " + folder_.Native("p.qft") + " 0"), 1);
  EXPECT_EQ(countOf(calls, "DoModal"), 1);
}

// The form's picture is printed at the printer's scale: the red of the
// form's panel shows on the page.
TEST_F(DocFormWindowsTest, PrintingPrintsEachFormsSnapshot) {
  if (!pvguitest::HavePdfTools()) GTEST_SKIP() << "no PDF tools";
  // The snapshots are the screen's pixels: the forms shown and painted first.
  ASSERT_TRUE(pvguitest::WaitUntil([&] {
    return std::all_of(panels_.begin(), panels_.end(), [](const wxWeakRef<wxPanel>& panel) {
      return panel && panel->IsShownOnScreen();
    });
  }));
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  PVWxDisplayPrintSource source(*window_);
  PVPrintDecorations decorations;
  PVWxDisplayPrintout printout(source, decorations);
  const fs::path ps = fs::path(folder_.Path()) / "forms.ps";
  ASSERT_GE(pvguitest::PrintToPostScript(printout, ps.string(), wxPAPER_A4), 1);
  fs::create_directories(QN_PRINT_OUT_DIR);
  const std::string stem = std::string(QN_PRINT_OUT_DIR) + "/doc-form-print";
  ASSERT_FALSE(pvguitest::PdfPageTexts(ps.string(), stem).empty());
  wxImage page;
  // Both forms are near the document's top, so the first page is the one to look at.
  ASSERT_TRUE(page.LoadFile(stem + "-1.png", wxBITMAP_TYPE_PNG));
  int red = 0;
  const unsigned char* rgb = page.GetData();
  // Three bytes for each pixel. The limits leave room for shades that scaling mixes in, while
  // white paper and black text fail them.
  for (int i = 0; i < page.GetWidth() * page.GetHeight(); ++i, rgb += 3)
    if (rgb[0] > 200 && rgb[1] < 60 && rgb[2] < 60) ++red;
  // Two forms of 200 x 60 pixels, less their fields, scaled to the page.
  EXPECT_GT(red, 2 * 200 * 20) << "red pixels on the page";
}

}  // namespace
