// The local variable and choice dialogs on the toolkit: their commands
// through the buttons and fields, and pictures of both.
#include "forms/framework/wx/larkwxanchordialog.h"
#include "forms/framework/wx/larkwxchoicefmtdialog.h"
#include "forms/framework/wx/larkwxlocalfmtdialog.h"
#include "forms/framework/wx/larkwxpictures.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/pointerscript.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

namespace {

// Runs the list dialogs for local variables, choices and anchors, mostly by events sent to their
// controls, with real typing and dragging where the input itself is tested. Changes show in the
// dialog's logic object while it is open, and the list handed in is compared after the dialog ends
// with OK or Cancel. The dialogs are shown without a modal loop, so the test keeps control between
// steps and destroys them itself. The last test loads pictures by number and needs no dialog.
CLocalItem local(int index, int type, std::string name, std::string initial) {
  CLocalItem item;
  item.m_nIndex = index;
  item.m_nType = type;
  item.m_strName = std::move(name);
  item.m_strInitial = std::move(initial);
  return item;
}

// A failed ASSERT here leaves this helper and not the test, which goes on with the next line. The
// enabled check matters because a sent event would reach the handler of a disabled button too.
void press(wxDialog& dialog, int id) {
  auto* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsEnabled()) << id;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

// The position is the row in the drop-down and not the type number: row 3, long, is stored as type
// 8. SetSelection sends no event, so one is built for the handler.
void chooseType(wxDialog& dialog, int position) {
  auto* type = wxDynamicCast(dialog.FindWindow(CLocalFmtDlg::kType), wxChoice);
  type->SetSelection(position);
  wxCommandEvent event(wxEVT_CHOICE, CLocalFmtDlg::kType);
  event.SetEventObject(type);
  event.SetInt(position);
  type->GetEventHandler()->ProcessEvent(event);
}

// The dialog as it shows now: painted once more after the state its controls took.
void picture(wxDialog& dialog, const char* name) {
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  dialog.Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, name).empty());
}

wxString fieldText(wxDialog& dialog, int id) { return wxDynamicCast(dialog.FindWindow(id), wxTextCtrl)->GetValue(); }

class ListFormatDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    // A button enabled again fades in: the pictures show the end of such changes.
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
  }
};

TEST_F(ListFormatDialogs, LocalVariablesAreMadeRetypedMovedAndDeleted) {
  CLocalFmt edited;
  auto* dialog = new LarkWxLocalFmtDialog(nullptr, edited);
  dialog->Show();
  EXPECT_FALSE(dialog->FindWindow(CLocalFmtDlg::kName)->IsEnabled());
  EXPECT_FALSE(dialog->FindWindow(CLocalFmtDlg::kCmdDelete)->IsEnabled());

  press(*dialog, CLocalFmtDlg::kCmdNew);
  EXPECT_EQ(dialog->List().GetItemCount(), 1u);
  EXPECT_EQ(dialog->List().GetSelection(), 0);
  EXPECT_EQ(fieldText(*dialog, CLocalFmtDlg::kName), "var_double0");
  EXPECT_EQ(fieldText(*dialog, CLocalFmtDlg::kValue), "0.0");
  EXPECT_EQ(wxDynamicCast(dialog->FindWindow(CLocalFmtDlg::kType), wxChoice)->GetStringSelection(), "double");
  EXPECT_TRUE(dialog->FindWindow(CLocalFmtDlg::kValue)->IsEnabled());

  // Retyping drops the initial value "0.0" but keeps the name, which is why var_double0 still
  // turns up in the rows below.
  chooseType(*dialog, 3);  // long
  EXPECT_EQ(fieldText(*dialog, CLocalFmtDlg::kValue), "");
  EXPECT_EQ(dialog->Logic().GetEntries()[0]->m_nType, 8);

  press(*dialog, CLocalFmtDlg::kCmdNew);
  press(*dialog, CLocalFmtDlg::kCmdNew);
  dialog->List().SetSelection(0);
  wxCommandEvent select(wxEVT_LISTBOX, CLocalFmtDlg::kList);
  select.SetEventObject(&dialog->List());
  select.SetInt(0);
  dialog->List().GetEventHandler()->ProcessEvent(select);
  // Down swaps the selected entry with the next and renumbers both, leaving the names alone:
  // 0var_double0, 1var_double1 becomes 0var_double1, 1var_double0.
  press(*dialog, CLocalFmtDlg::kCmdDown);
  const auto indexes = [&] {
    std::vector<std::string> rows;
    for (const auto& entry : dialog->Logic().GetEntries()) rows.push_back(std::to_string(entry->m_nIndex) + entry->m_strName);
    return rows;
  };
  EXPECT_EQ(indexes(), (std::vector<std::string>{"0var_double1", "1var_double0", "2var_double2"}));
  EXPECT_TRUE(dialog->FindWindow(CLocalFmtDlg::kCmdUp)->IsEnabled());
  EXPECT_TRUE(dialog->FindWindow(CLocalFmtDlg::kType)->IsEnabled());
  picture(*dialog, "forms_local_variables");
  // The selection moved along to row 1, so var_double0 is deleted and var_double2 closes the gap,
  // going from index 2 to 1.
  press(*dialog, CLocalFmtDlg::kCmdDelete);
  EXPECT_EQ(indexes(), (std::vector<std::string>{"0var_double1", "1var_double2"}));

  press(*dialog, wxID_OK);
  EXPECT_FALSE(dialog->IsShown());
  ASSERT_EQ(edited.m_items.size(), 2u);
  EXPECT_EQ(edited.m_items[1].m_strName, "var_double2");
  dialog->Destroy();
}

TEST_F(ListFormatDialogs, TheValueFieldTakesTheCharactersOfItsType) {
  CLocalFmt edited;
  auto* dialog = new LarkWxLocalFmtDialog(nullptr, edited);
  dialog->Show();
  press(*dialog, CLocalFmtDlg::kCmdNew);  // a double: "0.0"
  auto* value = wxDynamicCast(dialog->FindWindow(CLocalFmtDlg::kValue), wxTextCtrl);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  value->SetFocus();
  value->SetInsertionPointEnd();
  // The simulator types into whatever has the focus, so the field must have it first.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return wxWindow::FindFocus() == value; }));
  wxUIActionSimulator simulator;
  // Characters are judged one by one, not the number as a whole: after "0.0" the 1 is taken, x is
  // dropped, and - and 5 are taken, which gives "0.01-5".
  simulator.Text("1x-5");
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return value->GetValue() == "0.01-5"; })) << value->GetValue();
  EXPECT_EQ(dialog->Logic().GetInitial(), "0.01-5");
  press(*dialog, wxID_CANCEL);
  dialog->Destroy();
}

TEST_F(ListFormatDialogs, AnIndexGapShowsAnEmptyEntry) {
  CLocalFmt edited;
  // Indexes 0 and 2 leave 1 unused. The list shows a row for each index up to the highest, so
  // there are three rows with an empty entry in the middle, while the edited list keeps its two
  // items.
  edited.m_items = {local(0, 1, "Ready", "1"), local(2, 16, "Label", "Flow (l/min)")};
  auto* dialog = new LarkWxLocalFmtDialog(nullptr, edited);
  dialog->Show();
  EXPECT_EQ(dialog->List().GetItemCount(), 3u);
  EXPECT_FALSE(dialog->Logic().GetEntries()[1].has_value());
  picture(*dialog, "forms_local_variables_gap");
  press(*dialog, wxID_CANCEL);
  EXPECT_EQ(edited.m_items.size(), 2u);  // as it was
  dialog->Destroy();
}

TEST_F(ListFormatDialogs, ADoubleClickOnAnEmptyListMakesAnEntry) {
  CLocalFmt edited;
  auto* dialog = new LarkWxLocalFmtDialog(nullptr, edited);
  dialog->Show();
  const auto doubleClick = [&] {
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetEventObject(&dialog->List());
    click.SetPosition(wxPoint(20, 60));
    dialog->List().GetEventHandler()->ProcessEvent(click);
  };
  doubleClick();
  EXPECT_EQ(dialog->List().GetItemCount(), 1u);
  EXPECT_EQ(dialog->List().GetSelection(), 0);
  // With an entry present the same double click adds nothing.
  doubleClick();
  EXPECT_EQ(dialog->List().GetItemCount(), 1u);
  dialog->Destroy();
}

// A local-variable dialog whose entries may be dragged.
struct DraggableLocals : LarkWxLocalFmtDialog {
  using LarkWxLocalFmtDialog::LarkWxLocalFmtDialog;
  void Allow() { AllowDragging(true); }
};

TEST_F(ListFormatDialogs, AnEntryDraggedBelowTheLastMovesThere) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  CLocalFmt edited;
  edited.m_items = {local(0, 8, "a", "1"), local(1, 8, "b", "2"), local(2, 8, "c", "3")};
  auto* dialog = new DraggableLocals(nullptr, edited);
  dialog->Allow();
  dialog->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  wxVListBox& list = dialog->List();
  const int row = list.GetCharHeight() + 2;
  const wxPoint from = list.ClientToScreen(wxPoint(30, row / 2));
  // Half a row below the end of the entries: with a text height of 18 a row is 20 high, so the
  // drag starts at y 10 in row 0 and ends at y 70, past row 2, which ends at 60.
  const wxPoint drop = list.ClientToScreen(wxPoint(30, 3 * row + row / 2));
  const auto names = [&] {
    std::string text;
    for (const auto& entry : dialog->Logic().GetEntries()) text += std::to_string(entry->m_nIndex) + entry->m_strName;
    return text;
  };
  // Moving a to the end shifts b and c up by one and renumbers all three; the selection follows a
  // to row 2.
  ASSERT_TRUE(pvpointer::Drag(from, drop, [&] { return names() == "0b1c2a"; })) << names();
  EXPECT_EQ(list.GetItemCount(), 3u);
  EXPECT_EQ(list.GetSelection(), 2);
  press(*dialog, wxID_CANCEL);
  dialog->Destroy();
}

TEST_F(ListFormatDialogs, ANewChoiceIsNoneWithTheNextValue) {
  CChoiceFmt edited;
  edited.m_items = {{"Low", 0}, {"High", 1}};
  auto* dialog = new LarkWxChoiceFmtDialog(nullptr, edited);
  dialog->Show();
  EXPECT_EQ(fieldText(*dialog, CChoiceFmtDlg::kText), "Low");
  press(*dialog, CChoiceFmtDlg::kCmdNew);
  EXPECT_EQ(dialog->List().GetItemCount(), 3u);
  EXPECT_EQ(fieldText(*dialog, CChoiceFmtDlg::kText), "(None)");
  // The values 0 and 1 are in use, so the new choice gets 2.
  EXPECT_EQ(fieldText(*dialog, CChoiceFmtDlg::kValue), "2");
  picture(*dialog, "forms_choices");
  press(*dialog, wxID_OK);
  ASSERT_EQ(edited.m_items.size(), 3u);
  EXPECT_EQ(edited.m_items[2], (CChoiceItem{"(None)", 2}));
  dialog->Destroy();
}

void typeInto(wxDialog& dialog, CLarkAnchorDlg::Field field, const char* text) {
  auto* edit = wxDynamicCast(dialog.FindWindow(wxWindowID(field)), wxTextCtrl);
  ASSERT_NE(edit, nullptr);
  // ChangeValue sends no text event, so the dialog learns of the value when it next handles a
  // command and reads the field.
  edit->ChangeValue(text);
}

TEST_F(ListFormatDialogs, TheAnchorDialogEditsACopyAndGivesItBackOnOK) {
  CAnchorFmt edited;
  for (const PVInt32 position : {0, 2}) {
    CLarkAnchor anchor;
    // Ids come from the list's own counter, so that an anchor made later by the dialog can get an
    // id not yet in use.
    anchor.id = edited.m_nNextID++;
    anchor.position = position;
    edited.m_entries.push_back(anchor);
  }
  const std::size_t before = edited.m_entries.size();
  auto* dialog = new LarkWxAnchorDialog(nullptr, edited);
  dialog->Show();
  ASSERT_EQ(dialog->List().GetItemCount(), 2u);
  dialog->List().SetSelection(0);
  wxCommandEvent select(wxEVT_LISTBOX, dialog->List().GetId());
  select.SetInt(0);
  select.SetEventObject(&dialog->List());
  dialog->List().GetEventHandler()->ProcessEvent(select);
  EXPECT_EQ(dialog->Logic().GetSelection(), 0);
  EXPECT_FALSE(dialog->FindWindow(wxWindowID(CLarkAnchorDlg::Field::Weight))->IsEnabled()) << "no colour, no weight";
  typeInto(*dialog, CLarkAnchorDlg::Field::Dx, "40");
  // The anchor dialog's New button has the same id as the choice dialog's.
  press(*dialog, CChoiceFmtDlg::kCmdNew);
  EXPECT_EQ(dialog->List().GetItemCount(), 3u);
  picture(*dialog, "forms_anchors");

  // A copy of the list as it is before OK: two anchors, though the dialog shows three. After OK
  // the edited list has the third and the typed 40.
  CAnchorFmt cancelled = edited;
  press(*dialog, wxID_OK);
  ASSERT_EQ(edited.m_entries.size(), 3u);
  EXPECT_EQ(edited.m_entries[0].dx, 40);
  EXPECT_EQ(cancelled.m_entries.size(), before) << "nothing reached the list before OK";
  dialog->Destroy();
}

}  // namespace

namespace {

// The help and zoom buttons of hot spots come from the drawn pictures; an unknown number has none.
TEST(FormsPictures, HotSpotsTakeTheirPicturesByNumber) {
  LarkWxInstallPictureLoader();
  for (PVInt32 id : {kLarkPictureHelpButton, kLarkPictureZoomButton}) {
    std::unique_ptr<ILarkDC> picture = LarkLoadPicture(id);
    ASSERT_NE(picture, nullptr) << id;
    EXPECT_EQ(picture->GetBitmapSize(), (LarkSize{16, 16}));
  }
  EXPECT_EQ(LarkLoadPicture(4242), nullptr);
  // The loader is global, so it is taken out again for whatever runs next.
  LarkSetPictureLoader(nullptr);
}

}  // namespace
