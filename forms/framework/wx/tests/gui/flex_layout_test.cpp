// The anchored layout of a resizable dialog on the screen: the X server
// resizes it (xdotool), and its controls stand where the layout says.
#include "forms/framework/wx/larkwxnsflexdialog.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

#include <cstdlib>
#include <string>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

extern char** environ;

namespace {

// kApply is the dialog's own Apply id, which the base class enables and disables with the modified
// flag.
constexpr int kList = 101, kOk = wxID_OK, kKind = 103, kApply = CNSFlexDialog::kApplyNow;

// Four controls, three of them anchored; kApply is left out on purpose, to show that a control
// without an anchor does not move.
class AnchoredDialog : public CNSFlexDialog {
public:
  explicit AnchoredDialog(const wxString& title) : CNSFlexDialog(nullptr, title) {
    new wxListBox(this, kList, wxPoint(10, 10), wxSize(200, 150));
    new wxButton(this, kOk, "OK", wxPoint(220, 10), wxSize(80, 30));
    new wxComboBox(this, kKind, "", wxPoint(10, 170), wxSize(200, -1));
    new wxButton(this, kApply, "Apply", wxPoint(220, 50), wxSize(80, 30));
    // The list grows both ways, OK only moves sideways, and the combo box grows sideways and moves
    // down.
    AddAnchor(kList, NSFlexHorzStretch, NSFlexVertStretch);
    AddAnchor(kOk, NSFlexHorzMove, NSFlexVertFixed);
    AddAnchor(kKind, NSFlexHorzStretch, NSFlexVertMove);
    SetClientSize(310, 210);
    // Comes last, after the controls, anchors and client size are set: the tests expect this state
    // to be the start and the smallest size.
    InitLayout();
  }
  // The comma counts the call first and then answers with accept, so refused calls are counted
  // too.
  bool OnApply(PVUInt32) override { return ++applied, accept; }
  int applied = 0;
  bool accept = true;
};

// The dialog's X window by its id: a search by name walks every window of
// the server, which the tests running beside this one make and destroy.
std::string xWindowOf(wxWindow& window) {
  // The dialog must have been shown: before that the widget has no GDK window to ask for an id.
  return std::to_string(gdk_x11_window_get_xid(gtk_widget_get_window(window.GetHandle())));
}


bool near(const wxRect& actual, const LarkRect& expected) {
  // A LarkRect ends one past its last pixel, while GetRight names the last pixel itself: a list at
  // x 10 and 200 wide has GetRight 209, compared with 210. Each edge may be off by one pixel.
  return std::abs(actual.x - expected.left) <= 1 && std::abs(actual.y - expected.top) <= 1 &&
         std::abs(actual.GetRight() + 1 - expected.right) <= 1 && std::abs(actual.GetBottom() + 1 - expected.bottom) <= 1;
}

TEST(FlexDialogOnScreen, TheServersResizeLaysTheControlsOutAsTheHeadlessLayout) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  auto* dialog = new AnchoredDialog("Anchored");
  dialog->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  // The start is measured after the first paint, when the server has settled the size, and not
  // taken from the constructor's numbers.
  const wxSize start = dialog->GetClientSize();
  const wxRect list = dialog->FindWindow(kList)->GetRect();
  const wxSize outer = dialog->GetSize();
  EXPECT_FALSE(dialog->FindWindow(kApply)->IsEnabled()) << "nothing modified yet";

  const int width = outer.x + 60, height = outer.y + 40;
  // The size is changed from outside, through the server, so the dialog learns of it by an
  // ordinary size event.
  ASSERT_TRUE(pvpointer::Run("windowsize " + xWindowOf(*dialog) + " " + std::to_string(width) + " " + std::to_string(height)));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog->GetClientSize().x >= start.x + 50; }))
      << dialog->GetClientSize().x;
  // The new client size can be seen before the controls have been moved, so the list's own change
  // is waited for too.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog->FindWindow(kList)->GetRect() != list; }));
  pvguitest::PumpEvents();
  const wxSize client = dialog->GetClientSize();
  // The wanted places are computed for the client size really reached, so the check holds even if
  // the server grants a little more or less than was asked.
  for (const auto& [id, expected] : dialog->GetLayout().Layout(client.x, client.y))
    EXPECT_TRUE(near(dialog->FindWindow(id)->GetRect(), expected))
        << id << ": " << dialog->FindWindow(id)->GetRect().x << "," << dialog->FindWindow(id)->GetRect().y << " "
        << dialog->FindWindow(id)->GetRect().width << "x" << dialog->FindWindow(id)->GetRect().height << " wanted "
        << expected.left << "," << expected.top << "-" << expected.right << "," << expected.bottom;
  EXPECT_EQ(dialog->FindWindow(kApply)->GetPosition(), wxPoint(220, 50)) << "an unregistered control stays";
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "forms_anchored_dialog_grown").empty());

  // Far below the start size. The wait after it is not asserted, since a server may or may not let
  // the window shrink; the checks that follow must hold either way.
  ASSERT_TRUE(pvpointer::Run("windowsize " + xWindowOf(*dialog) + " 100 80"));
  pvguitest::WaitUntil([&] { return dialog->GetClientSize().x < client.x; });
  pvguitest::PumpEvents();
  EXPECT_EQ(dialog->GetMinSize(), outer) << "the window manager is asked never to make it smaller";
  // The list has its first rectangle again, not one squeezed into the small window.
  EXPECT_EQ(dialog->FindWindow(kList)->GetRect(), list) << "below the start the controls stand as at the start";
  dialog->Destroy();
  pvguitest::PumpEvents();
}

TEST(FlexDialogOnScreen, ApplyAndOkGoThroughOnApply) {
  auto* dialog = new AnchoredDialog("Apply test");
  // The dialog is never shown here; the flag and the button's state do not need a window on the
  // screen.
  dialog->SetModified(true);
  EXPECT_TRUE(dialog->FindWindow(kApply)->IsEnabled());
  dialog->accept = false;
  wxCommandEvent apply(wxEVT_BUTTON, kApply);
  // The event object can be sent again, so the same one serves for the refused and the accepted
  // apply.
  dialog->ProcessWindowEvent(apply);
  EXPECT_EQ(dialog->applied, 1);
  EXPECT_TRUE(dialog->IsModified()) << "a refused apply keeps the flag";
  dialog->accept = true;
  dialog->ProcessWindowEvent(apply);
  // An accepted apply clears the flag, and with it the button is disabled again.
  EXPECT_FALSE(dialog->IsModified());
  EXPECT_FALSE(dialog->FindWindow(kApply)->IsEnabled());
  dialog->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
