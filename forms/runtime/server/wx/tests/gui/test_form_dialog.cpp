// A form started by the control on the toolkit: its dialog over the
// editor's frame, the modal run, the boxes of its frame object.
#include "forms/framework/larkview.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/qfwindowsystem.h"
#include "forms/runtime/server/tests/qftestsupport.h"
#include "forms/runtime/server/tests/qftformfixture.h"
#include "forms/runtime/server/wx/qfwxwindowsystem.h"
#include "platform/com/pvbstr.h"
#include "platform/guitest/pvguitest.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxdisabledowner.h"

#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <string>

namespace {

namespace fs = std::filesystem;

// 0 until the window is realized, or when the display is not X11.
long xWindowOf(wxWindow& window) {
  GdkWindow* surface = gtk_widget_get_window(window.GetHandle());
  return surface && GDK_IS_X11_WINDOW(surface) ? static_cast<long>(gdk_x11_window_get_xid(surface)) : 0;
}

// The window manager's size hints of the window, as xprop prints them.
std::string sizeHintsOf(wxWindow& window) {
  const std::string command = "xprop -id " + std::to_string(xWindowOf(window)) + " WM_NORMAL_HINTS";
  std::string out;
  // If xprop cannot be started the result is empty, which the caller's wait treats as not ready
  // yet.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

// The value after a line's label in xprop's hints ("program specified minimum size: 320 by 200").
std::string hint(const std::string& hints, const std::string& label) {
  const std::size_t at = hints.find(label);
  if (at == std::string::npos) return {};
  // When the label is on a last line without a newline, end is npos and substr simply takes the
  // rest. The space after the label stays in the value: " 320 by 200".
  const std::size_t end = hints.find('\n', at);
  return hints.substr(at + label.size(), end - at - label.size());
}

// Hidden dialogs are passed over, because a closed one may stay in the list until the toolkit
// deletes it.
wxDialog* formDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsShown()) return dialog;
  return nullptr;
}

// Each test gets its own editor frame, a fake application that carries the frame's X id, a folder
// with two forms, and a form control that is not started yet. Tests start a form through Start, or
// through StartFormNoDisp for a child form.
class FormDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    qfInstallWxWindowSystem();
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("qft-dialog-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    // The two files differ in this value only: three bits set here, none in fixed.qft, which the
    // test of the dialog of one size uses.
    qfWriteTestForm(dir_ / "order.qft", 0x70000);
    qfWriteTestForm(dir_ / "fixed.qft", 0);
    pvSetFormFileFolders({dir_});
    editor_ = new wxFrame(nullptr, wxID_ANY, "Editor", wxPoint(40, 40), wxSize(900, 700));
    editor_->Show();
    // The application is given the id as a number, so the frame must have one first; 0 would not
    // lead back to the editor.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return xWindowOf(*editor_) != 0; }));
    application_ = std::make_unique<FakeApplication>(xWindowOf(*editor_));
    ASSERT_EQ(CQFTForm::Create(IID_IQFTForm, form_.PutVoid()), S_OK);
  }
  void TearDown() override {
    // The control is released while the application and the editor still exist. Destroy defers the
    // frame's deletion, and pumping events lets it happen before the next test.
    form_.Reset();
    application_.reset();
    editor_->Destroy();
    pvguitest::PumpEvents();
    pvSetFormFileFolders({});
    fs::remove_all(dir_);
  }

  HRESULT Start(const char* name, LONG runMode, PVComPtr<IDispatch>& view) {
    BSTR path = pvAllocBstr(pvFromUtf8((dir_ / name).string()));
    const HRESULT hr = form_->StartForm(path, runMode, view.Put());
    // StartForm does not take over the path; it is freed here whether the call succeeded or not.
    SysFreeString(path);
    return hr;
  }
  static ILarkView& viewOf(const PVComPtr<IDispatch>& view) {
    // Goes down through CSLCmdTarget, the base through which the object offers IDispatch. Neither
    // cast is checked, so the pointer must come from a successful Start.
    return *static_cast<CLarkRunView*>(static_cast<CSLCmdTarget*>(view.Get()));
  }

  // Not owned here: the toolkit deletes the frame after Destroy.
  wxFrame* editor_ = nullptr;
  std::unique_ptr<FakeApplication> application_;
  fs::path dir_;
  PVComPtr<IQFTForm> form_;
};

TEST_F(FormDialogTest, AStartedFormShowsItsCaptionAndClientSizeCentredOverTheEditor) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start("order.qft", 0, view), S_OK);
  wxDialog* dialog = formDialog();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(pvguitest::WaitUntilShownWindowsPainted());
  EXPECT_EQ(dialog->GetTitle(), "Order");
  EXPECT_EQ(dialog->GetClientSize(), wxSize(320, 200));
  EXPECT_EQ(dialog->GetParent(), editor_);
  // Compares the centres of the outer rectangles, with up to 40 pixels of difference allowed on
  // each axis.
  const wxPoint centre = dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2;
  const wxPoint editorCentre = editor_->GetScreenRect().GetPosition() + editor_->GetSize() / 2;
  EXPECT_LE(std::abs(centre.x - editorCentre.x), 40);
  EXPECT_LE(std::abs(centre.y - editorCentre.y), 40);
  pvguitest::SaveScreenshot(*dialog, "form_dialog_started");
  EXPECT_EQ(form_->EndForm(), S_OK);
  pvguitest::PumpEvents();
  EXPECT_FALSE(formDialog()) << "EndForm closes a modeless popup";
}

TEST_F(FormDialogTest, AFrameWithoutTheThreeBitsGivesADialogOfOneSize) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start("fixed.qft", 0, view), S_OK);
  wxDialog* dialog = formDialog();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !sizeHintsOf(*dialog).empty(); }));
  const std::string hints = sizeHintsOf(*dialog);
  const std::string minimum = hint(hints, "minimum size:");
  // Without this check two missing labels would both give an empty string and count as equal.
  EXPECT_FALSE(minimum.empty()) << hints;
  EXPECT_EQ(minimum, hint(hints, "maximum size:")) << hints;
  form_->EndForm();
}

// DoModal blocks, so the check and the message that ends the form are queued beforehand and run
// inside the modal loop. Two rounds show that either result comes through, and that one control
// can start a form again after the last has ended.
TEST_F(FormDialogTest, DoModalDisablesTheEditorUntilTheFormEnds) {
  for (PVUInt32 result : {1u, 2u}) {
    SCOPED_TRACE(result);
    PVComPtr<IDispatch> view;
    ASSERT_EQ(Start("order.qft", 0, view), S_OK);
    // Starts as true, so the test cannot pass unless the queued call has run and seen the editor
    // disabled.
    bool editorWasEnabled = true;
    ILarkView& form = viewOf(view);
    editor_->CallAfter([&] {
      editorWasEnabled = editor_->IsEnabled();
      form.PostFormMessage({kLarkMsgEndForm, result, 1, {}});
    });
    LONG ended = 0;
    EXPECT_EQ(form_->DoModal(&ended), S_OK);
    EXPECT_EQ(ended, LONG(result));
    EXPECT_FALSE(editorWasEnabled);
    // Checked before events are pumped: the editor must be usable as soon as DoModal returns.
    EXPECT_TRUE(editor_->IsEnabled());
    pvguitest::PumpEvents();
    EXPECT_FALSE(formDialog());
  }
}

TEST_F(FormDialogTest, AfterTheModalRunTheEditorHasItsKeyboardFocusBack) {
  auto* document = new wxTextCtrl(editor_, wxID_ANY, "document");
  document->SetFocus();
  pvguitest::PumpEvents();
  ASSERT_EQ(pvWxFocusInTopLevel(*editor_), document);
  // The second round starts with the focus that the first one gave back, so a loss in either
  // shows.
  for (PVUInt32 result : {1u, 2u}) {
    SCOPED_TRACE(result);
    PVComPtr<IDispatch> view;
    ASSERT_EQ(Start("order.qft", 0, view), S_OK);
    ILarkView& form = viewOf(view);
    editor_->CallAfter([&] { form.PostFormMessage({kLarkMsgEndForm, result, 1, {}}); });
    LONG ended = 0;
    EXPECT_EQ(form_->DoModal(&ended), S_OK);
    EXPECT_EQ(pvWxFocusInTopLevel(*editor_), document) << "typing goes on in the document";
  }
}

}  // namespace

namespace {

// Run mode 1 makes a child form, where the other tests pass 0 for a popup. The panel then lies in
// the window that IOleWindow reports, and that window must have no other child.
TEST_F(FormDialogTest, AChildFormFillsAPanelInTheControlsOwnWindow) {
  BSTR path = pvAllocBstr(pvFromUtf8((dir_ / "order.qft").string()));
  ASSERT_EQ(form_->StartFormNoDisp(path, 1), S_OK);
  SysFreeString(path);
  LONG width = 0, height = 0;
  form_->get_Width(&width);
  form_->get_Height(&height);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 200);
  PVComPtr<IOleWindow> shown;
  ASSERT_EQ(form_->QueryInterface(IID_IOleWindow, shown.PutVoid()), S_OK);
  void* window = nullptr;
  ASSERT_EQ(shown->GetWindow(&window), S_OK);
  // The window comes out as void* and was stored as a wxWindow*, so it has to be cast back to
  // exactly that type.
  auto* control = static_cast<wxWindow*>(window);
  ASSERT_TRUE(control);
  ASSERT_EQ(control->GetChildren().size(), 1u) << "the form's panel";
  EXPECT_EQ(control->GetChildren()[0]->GetClientSize(), wxSize(320, 200));
  EXPECT_FALSE(formDialog()) << "no popup";
  EXPECT_EQ(form_->EndForm(), S_OK);
}

}  // namespace

namespace {

// A form of two overlapping boxes, drawn as their outlines.
void writeBoxesForm(const fs::path& path) {
  // The box kind is registered before a box is created and written.
  LarkRegisterTestKinds();
  CLarkRunView view;
  for (LarkRect rect : {LarkRect{20, 20, 120, 100}, LarkRect{60, 50, 220, 160}}) {
    auto* box = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
    box->EnsureGeometry().m_rect = rect;
    view.AddObject(box);
  }
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  frame->m_strTitle = "Boxes";
  frame->m_nWidth = 260;
  frame->m_nHeight = 190;
  CSLArchiveWriter archive;
  QftWriteForm(archive, view, *frame);
  // The boxes were handed to the view, but the frame object was not, so it is discarded here once
  // it has been written.
  frame->Discard();
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before a test opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(archive.Bytes().data()), std::streamsize(archive.Bytes().size()));
}

// Each point is chosen to hit one thing. Right edges are exclusive, so the second box, with right
// 220, has its last column at x 219; y 120 is below the first box, which ends at 100. (40, 40) is
// inside the first box and outside the second, and (245, 180) is outside both but within the 260
// by 190 form.
TEST_F(FormDialogTest, TheRunViewPaintsTheFormsObjectsOnItsBackground) {
  writeBoxesForm(dir_ / "boxes.qft");
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start("boxes.qft", 0, view), S_OK);
  wxDialog* dialog = formDialog();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(pvguitest::WaitUntilShownWindowsPainted());
  const std::string shot = pvguitest::SaveScreenshot(*dialog, "form_dialog_boxes");
  wxImage image(wxString::FromUTF8(shot));
  ASSERT_TRUE(image.IsOk());
  const auto colourAt = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
  EXPECT_EQ(colourAt(20, 60), *wxBLACK) << "the first box's left edge";
  EXPECT_EQ(colourAt(219, 120), *wxBLACK) << "the second box's right edge";
  // Keeps an entirely black picture from passing the comparison that follows.
  EXPECT_NE(colourAt(40, 40), *wxBLACK);
  EXPECT_EQ(colourAt(40, 40), colourAt(245, 180)) << "inside and outside the boxes: the form's background";
  form_->EndForm();
}

}  // namespace

namespace {

TEST_F(FormDialogTest, AChildFormWhoseWindowWentWithItsParentEndsQuietly) {
  auto* page = new wxPanel(editor_);
  // Set before the start, so that the control's window is moved into the page.
  ASSERT_EQ(form_->ParentWindow(page), S_OK);
  BSTR path = pvAllocBstr(pvFromUtf8((dir_ / "order.qft").string()));
  ASSERT_EQ(form_->StartFormNoDisp(path, 1), S_OK);
  SysFreeString(path);
  PVComPtr<IOleWindow> shown;
  form_->QueryInterface(IID_IOleWindow, shown.PutVoid());
  void* window = nullptr;
  ASSERT_EQ(shown->GetWindow(&window), S_OK);
  // The rest of the test depends on this: if the window were elsewhere, deleting the page would
  // not take it along.
  ASSERT_EQ(static_cast<wxWindow*>(window)->GetParent(), page);
  // Deletes the children at once. Their destroy events clear the pointers held by the form window
  // and the window system, so EndForm and the release below find nothing left to destroy.
  delete page;  // the page closes with the control's window and the form's panel in it
  EXPECT_EQ(form_->EndForm(), S_OK);
  form_.Reset();
}

}  // namespace

namespace {

// Sends a real key press through the X server, so the whole way from keyboard input to the end of
// the modal loop is covered.
TEST_F(FormDialogTest, EscapeInAModalFormEndsItWithCancel) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start("order.qft", 0, view), S_OK);
  editor_->CallAfter([&] {
    // Runs inside the modal loop. An ASSERT_ that fails here leaves only this lambda, not the
    // test.
    ASSERT_TRUE(pvguitest::WaitUntilShownWindowsPainted());
    wxDialog* dialog = formDialog();
    ASSERT_TRUE(dialog);
    const std::string id = std::to_string(xWindowOf(*dialog));
    // With --sync the tool waits until the dialog has the focus before it sends the key. The key
    // itself is handled after this call has returned to the loop.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + id + " key Escape").c_str()), 0);
  });
  LONG ended = 0;
  EXPECT_EQ(form_->DoModal(&ended), S_OK);
  EXPECT_EQ(ended, 2);
  pvguitest::PumpEvents();
  EXPECT_FALSE(formDialog());
}

}  // namespace
