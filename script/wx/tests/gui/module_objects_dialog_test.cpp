// The module objects dialog as a window: the buttons follow the fields and
// the selection, refusals show their message, and OK makes the module
// create the listed objects.
#include "script/wx/slmoduleobjectsdlg.h"

#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvresources.h"
#include "script/module/slengineclass.h"
#include "script/module/slmodule.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace {

// The headless interface stands in for message boxes and records them in shown(). The global
// pointer is set once ui exists and is cleared in the destructor body, which runs before ui is
// destroyed, so it never points to a dead object.
struct ModuleObjectsDialog : ::testing::Test {
  ModuleObjectsDialog() { pvSetUserInterface(&ui); }
  ~ModuleObjectsDialog() override { pvSetUserInterface(nullptr); }

  // Null when the id is absent or the window has another type, so callers name the type they
  // expect.
  template <class T>
  T* control(wxDialog& dialog, int id) {
    return dynamic_cast<T*>(dialog.FindWindow(id));
  }
  void press(wxDialog& dialog, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(control<wxButton>(dialog, id));
    control<wxButton>(dialog, id)->GetEventHandler()->ProcessEvent(click);
  }
  // SetValue, unlike ChangeValue, sends a text event, which lets the dialog bring its buttons up
  // to date as if the user had typed.
  void fill(wxDialog& dialog, const wxString& name, const wxString& progId) {
    control<wxTextCtrl>(dialog, CSLModuleObjectsDlg::kNameEdit)->SetValue(name);
    control<wxTextCtrl>(dialog, CSLModuleObjectsDlg::kProgIdEdit)->SetValue(progId);
  }
  bool enabled(wxDialog& dialog, int id) { return control<wxButton>(dialog, id)->IsEnabled(); }

  PVHeadlessUserInterface ui{false};
  CSLModule module{nullptr, &kSLVBScriptEngineClass};
  // Only "Known.Class" can be made.
  CSLModuleObjectList::Checker checker = [](std::u16string_view progId) {
    return progId == u"Known.Class" ? S_OK : E_FAIL;
  };
};

TEST_F(ModuleObjectsDialog, ButtonsFollowTheFieldsAndRefusalsShowTheirMessage) {
  CSLModuleObjectsDlg dialog(nullptr, module, checker);
  wxListCtrl* list = control<wxListCtrl>(dialog, CSLModuleObjectsDlg::kList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetColumnCount(), 2);
  EXPECT_FALSE(enabled(dialog, CSLModuleObjectsDlg::kAddButton));
  fill(dialog, "Helper", "Unknown.Class");
  EXPECT_TRUE(enabled(dialog, CSLModuleObjectsDlg::kAddButton));
  // Filled fields are enough for Add, but Replace also needs a selected row, and the list is still
  // empty.
  EXPECT_FALSE(enabled(dialog, CSLModuleObjectsDlg::kReplaceButton));
  press(dialog, CSLModuleObjectsDlg::kAddButton);
  ASSERT_EQ(ui.shown().size(), 1u);
  // Without the resource string the fallback "?" makes the comparison fail instead of reading an
  // empty optional.
  EXPECT_EQ(ui.shown()[0].text, pvResourceString(28314).value_or(u"?"));
  // The style also holds bits other than the icon, so the mask takes out the icon before
  // comparing.
  EXPECT_EQ(ui.shown()[0].style & pvmb::kIconMask, pvmb::kIconStop);
  EXPECT_EQ(list->GetItemCount(), 0);

  fill(dialog, "Helper", "Known.Class");
  press(dialog, CSLModuleObjectsDlg::kAddButton);
  press(dialog, CSLModuleObjectsDlg::kAddButton);  // the same name twice
  // A repeated name is no reason for refusal: both presses add a row.
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(list->GetItemText(1, 1), "Known.Class");
  // Adding a row does not select it, so there is nothing to delete yet.
  EXPECT_FALSE(enabled(dialog, CSLModuleObjectsDlg::kDeleteButton));
}

TEST_F(ModuleObjectsDialog, SelectingCopiesTheRowAndDeletingMovesTheSelection) {
  CSLModuleObjectsDlg dialog(nullptr, module, checker);
  wxListCtrl* list = control<wxListCtrl>(dialog, CSLModuleObjectsDlg::kList);
  for (const char* name : {"A", "B"}) {
    fill(dialog, name, "Known.Class");
    press(dialog, CSLModuleObjectsDlg::kAddButton);
  }
  // Selecting row 1 must copy its name back into the field; the field already holds "B" from the
  // last fill, so the enabled Replace button is the further sign that the selection arrived.
  list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  EXPECT_EQ(control<wxTextCtrl>(dialog, CSLModuleObjectsDlg::kNameEdit)->GetValue(), "B");
  EXPECT_TRUE(enabled(dialog, CSLModuleObjectsDlg::kReplaceButton));
  press(dialog, CSLModuleObjectsDlg::kDeleteButton);
  ASSERT_EQ(list->GetItemCount(), 1);
  // Row 1 was the last of two; after its deletion the selection falls to row 0, in the window and
  // in the dialog's model alike, so a second press of Delete works without selecting again.
  EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);  // the new last
  EXPECT_EQ(dialog.Objects().Selection(), 0);
  press(dialog, CSLModuleObjectsDlg::kDeleteButton);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_FALSE(enabled(dialog, CSLModuleObjectsDlg::kDeleteButton));
}

TEST_F(ModuleObjectsDialog, OkLeavesOutWhatCannotBeCreatedAnyMore) {
  CSLModuleObjectsDlg dialog(nullptr, module, checker);
  fill(dialog, "Helper", "Known.Class");
  press(dialog, CSLModuleObjectsDlg::kAddButton);
  ASSERT_EQ(dialog.Objects().Rows().size(), 1u);
  // The class registry of this program has no Known.Class.
  ASSERT_TRUE(dialog.TransferDataFromWindow());
  // The checker let the row in, but creating the object on OK fails. That failure does not keep
  // the dialog open: the transfer still succeeds and the object is simply left out.
  EXPECT_TRUE(module.GetCreatedObjects().empty());
}

}  // namespace
