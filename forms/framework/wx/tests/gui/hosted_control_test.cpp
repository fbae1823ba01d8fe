// A forms text box hosted on a form: its own toolkit window in the form's
// window, following the control and taken back with the object.
#include "forms/framework/controlkinds/larkgenericocx.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/forms2/pvfmcontrol.h"
#include "platform/forms2/pvfmids.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/forms2/wx/pvfmwxwindows.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace hosted_control_test {

// Drives a hosted text box through its life in a shown form window: the control is made, written
// to, moved, and then removed in two ways, by releasing its bindings and, for a second one, by
// deleting its object. The classes must be registered and the window maker installed before
// CreateControlWindow, and both are withdrawn at the end, after the frame is gone.
TEST(HostedControlWindow, ATextBoxShowsItsOwnEntryThatFollowsTheControl) {
  ASSERT_EQ(pvRegisterFormsClassObjects(), S_OK);
  pvFmInstallWxWindowMaker();
  LarkTestView view;
  view.designMode = true;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Hosted control", wxDefaultPosition, wxSize(400, 300));
  auto* window = new LarkWxFormWindow(frame, view);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Show();
  auto* ocx = static_cast<CGenericOcx*>(
      view.Adopt(static_cast<CLarkOb*>(CGenericOcx::CreateObject()), "Ocx", {40, 40, 240, 70}));
  ocx->m_clsid = CLSID_PVFmTextBox;
  ASSERT_TRUE(ocx->CreateControlWindow());
  // The window just made is the last child of the form window, so this has to run before another
  // child is added.
  auto* entry = dynamic_cast<wxTextCtrl*>(window->GetChildren().GetLast()->GetData());
  ASSERT_NE(entry, nullptr) << "the control's own window, a child of the form's";
  EXPECT_EQ(entry->GetRect(), wxRect(40, 40, 200, 30));
  auto& box = *static_cast<PVFmControl*>(ocx->GetControlDispatch());
  box.SetText(u"from the control");
  EXPECT_EQ(entry->GetValue(), "from the control");
  ocx->SetRect({20, 20, 320, 60});
  EXPECT_EQ(entry->GetRect(), wxRect(20, 20, 300, 40));
  // At 96 pixels and 72 points to the inch, 300 pixels are 300 * 72 / 96 = 225; the tolerance of 1
  // leaves room for rounding.
  EXPECT_NEAR(box.Width(), 225, 1) << "300 pixels are 225 points";
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "forms_hosted_text_box").empty());
  // Releasing the bindings takes the window back.
  wxWeakRef<wxTextCtrl> held(entry);
  ocx->ReleaseBindings(true);
  EXPECT_EQ(ocx->GetChildWindow(), nullptr);
  // The deletion may wait for the event loop. The weak reference turns null when the window is
  // destroyed, so it can be tested without touching a dead pointer.
  pvguitest::PumpEvents();
  EXPECT_EQ(held.get(), nullptr);
  // An object deleted with its window running takes the window first, then the control.
  auto* other = static_cast<CGenericOcx*>(
      view.Adopt(static_cast<CLarkOb*>(CGenericOcx::CreateObject()), "Ocx", {40, 100, 240, 130}));
  other->m_clsid = CLSID_PVFmTextBox;
  ASSERT_TRUE(other->CreateControlWindow());
  wxWeakRef<wxTextCtrl> second(dynamic_cast<wxTextCtrl*>(window->GetChildren().GetLast()->GetData()));
  ASSERT_TRUE(second);
  view.Delete(other);
  pvguitest::PumpEvents();
  EXPECT_EQ(second.get(), nullptr);
  frame->Destroy();
  pvguitest::PumpEvents();
  pvFmSetWindowMaker(nullptr);
  pvRevokeFormsClasses();
}

}  // namespace hosted_control_test
