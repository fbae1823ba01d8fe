// The item dialogs' windows: their rows, their list and their fields.
#include "assets/pvassetdialogs.h"
#include "assets/wx/pvfxdesktopicon.h"
#include "assets/wx/pvwxassetdialogs.h"
#include "base/tests/temp_folder.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlelement.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Gives null when no window has the id or when it is of another class, so a wrong control type
// fails as well as a missing one.
template <class T>
T* child(wxWindow& dialog, int id) {
  return dynamic_cast<T*>(dialog.FindWindow(id));
}

TEST(AssetDialogsX, DetailsShowTheUsedRowsAndOneEmptyBelow) {
  PVXmlDocument item;
  // Each %ASK:label% starts a row and the text after it is the default. The first row is "Title"
  // with %Filename% replaced by photo.jpg, the second "Alternative text" with "An image"; they
  // appear in edits 101 and 102.
  item.ParseText(u"<ITEM A='%ASK:Title%%Filename%' B='%ASK:Alternative text%An image'/>");
  PVAssetDetailsDlg model;
  model.fileName = u"photo.jpg";
  model.newItem = static_cast<PVXmlElement*>(item.FirstChild());
  // The model is opened before its window is made, so the rows are there for the window to show.
  model.Open();
  PVWxAssetDetailsDlg dialog(nullptr, model);
  dialog.Show();
  // The positions and heights compared below are meaningful only once the window is laid out on
  // the screen.
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  EXPECT_EQ(dialog.GetTitle(), "Asset Details for \"photo.jpg\"");
  EXPECT_EQ(child<wxStaticText>(dialog, 501)->GetLabel(), "Title");
  EXPECT_EQ(child<wxTextCtrl>(dialog, 101)->GetValue(), "photo.jpg");
  EXPECT_EQ(child<wxTextCtrl>(dialog, 102)->GetValue(), "An image");
  EXPECT_TRUE(dialog.Rows().IsRowShown(1));
  EXPECT_FALSE(dialog.Rows().IsRowShown(2));
  // Room for three rows, not for eight.
  const int rowHeight = child<wxTextCtrl>(dialog, 101)->GetSize().GetHeight();
  // The gap above the OK button must exceed the height of an edit, which proves that the hidden
  // third row keeps its place.
  EXPECT_GT(child<wxWindow>(dialog, wxID_OK)->GetPosition().y, child<wxTextCtrl>(dialog, 102)->GetRect().GetBottom() + rowHeight);
  EXPECT_LT(dialog.GetClientSize().GetHeight(), 7 * rowHeight + 80);
  pvguitest::SaveScreenshot(dialog, "asset-details");

  // ChangeValue sends no text event, so the new value reaches the model through
  // TransferDataFromWindow. Row 1 is edit 102, as rows count from 0.
  child<wxTextCtrl>(dialog, 102)->ChangeValue("Typed");
  dialog.TransferDataFromWindow();
  EXPECT_EQ(model.GetValue(1), u"Typed");
  dialog.Hide();
}

TEST(AssetDialogsX, TypeOfAssetListsTheClassesAndFollowsTheSelection) {
  TempFolder folder;
  // Of the three classes only two are listed: Snippet is of type TEXT and is left out, while FILE
  // and file both count. Image is therefore entry 0 and Movie entry 1.
  folder.Write("fxmaster.xml",
               "<M><ITEM CLASS='Image' TYPE='FILE'><D>%ASK:Caption%none</D></ITEM>"
               "<ITEM CLASS='Snippet' TYPE='TEXT'/>"
               "<ITEM CLASS='Movie' TYPE='file' W='%ASK:Width%320' H='%ASK:Height%240'/></M>");
  PVAssetTypeDlg model;
  model.masterPath = folder.Wide("fxmaster.xml");
  model.fileName = u"clip.avi";
  model.Open();
  PVWxAssetTypeDlg dialog(nullptr, model);
  dialog.Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  wxListBox* classes = child<wxListBox>(dialog, 28203);
  ASSERT_NE(classes, nullptr);
  ASSERT_EQ(classes->GetCount(), 2u);
  EXPECT_EQ(classes->GetString(1), "Movie");
  EXPECT_EQ(classes->GetSelection(), 0);
  EXPECT_EQ(child<wxStaticText>(dialog, 501)->GetLabel(), "Caption");
  // Image uses one row and Movie two; the size is kept to check that changing class does not
  // resize the dialog.
  const wxSize size = dialog.GetSize();

  classes->SetSelection(1);
  // SetSelection sends no event, so the one a click would cause is made by hand, with the index of
  // the entry in its integer.
  wxCommandEvent select(wxEVT_LISTBOX, 28203);
  select.SetInt(1);
  classes->GetEventHandler()->ProcessEvent(select);
  EXPECT_EQ(model.chosenClass, u"Movie");
  // Movie asks for W and then H, so "Width" with 320 takes row 0, and "Height" takes row 1 with
  // label 502.
  EXPECT_EQ(child<wxStaticText>(dialog, 502)->GetLabel(), "Height");
  EXPECT_EQ(child<wxTextCtrl>(dialog, 101)->GetValue(), "320");
  EXPECT_TRUE(dialog.Rows().IsRowShown(1));
  EXPECT_FALSE(dialog.Rows().IsRowShown(2));
  EXPECT_EQ(dialog.GetSize(), size);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  pvguitest::SaveScreenshot(dialog, "asset-type");
  dialog.Hide();
}

// This model needs no Open: its two fields are set directly, shown in the edits and written back
// by the transfer.
TEST(AssetDialogsX, PropertiesEditDescriptionAndIcon) {
  PVAssetPropertiesDlg model;
  model.description = u"The logo";
  model.icon = u"/assets/icons/logo.gif";
  PVWxAssetPropertiesDlg dialog(nullptr, model);
  dialog.Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  EXPECT_EQ(child<wxTextCtrl>(dialog, 28224)->GetValue(), "The logo");
  EXPECT_EQ(child<wxTextCtrl>(dialog, 28223)->GetValue(), "/assets/icons/logo.gif");
  EXPECT_NE(child<wxWindow>(dialog, 28225), nullptr);
  pvguitest::SaveScreenshot(dialog, "asset-properties");
  child<wxTextCtrl>(dialog, 28224)->ChangeValue("New words");
  dialog.TransferDataFromWindow();
  EXPECT_EQ(model.description, u"New words");
  dialog.Hide();
  EXPECT_TRUE(FXGetDesktopIcon().IsOk());
}

}  // namespace
