// The button-image dialog: a category per image set and the program's
// categories; a click on an image chooses it, Cancel chooses none, and the
// category shown last opens next.
#include "cmdbars/wx/pvbuttonimagedialog.h"

#include "cmdbars/pvbuttonimages.h"
#include "cmdbars/pviconsets.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>

namespace {

// A square of its own colour for every image id.
wxBitmap imageOf(int id) {
  wxBitmap bitmap(16, 16);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(wxColour(static_cast<unsigned char>(id * 37), static_cast<unsigned char>(id * 11), 160)));
  dc.Clear();
  return bitmap;
}

TEST(ButtonImageDialog, AClickedImageIsChosenCancelChoosesNoneAndTheCategoryIsKept) {
  gLastImageCategory = 2;
  {
    PVButtonImageDialog dialog(nullptr, pvButtonImageCategories(PVIconSetManager()), imageOf);
    EXPECT_EQ(dialog.GetPicker().GetToolCount(), 22u);  // the Table category
    dialog.ShowCategory(0);
    wxTheApp->CallAfter([&] {
      pvguitest::PumpEvents();
      EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "button_image_dialog").empty());
      wxCommandEvent click(wxEVT_TOOL, 57603);
      dialog.GetPicker().GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(dialog.Choose(), 57603);
    EXPECT_EQ(gLastImageCategory, 0);
  }
  PVButtonImageDialog again(nullptr, pvButtonImageCategories(PVIconSetManager()), imageOf);
  EXPECT_EQ(again.GetPicker().GetToolCount(), 23u);  // Standard again
  wxTheApp->CallAfter([&] { again.EndModal(wxID_CANCEL); });
  EXPECT_EQ(again.Choose(), PVButtonImageDialog::kCancelled);
  gLastImageCategory = 0;
}

}  // namespace
