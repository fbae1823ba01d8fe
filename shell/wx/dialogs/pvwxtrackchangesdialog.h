#pragma once

#include <memory>

#include <wx/dialog.h>
#include <wx/panel.h>

class PVAppProfile;
class wxBitmapComboBox;
class wxChoice;
class wxImageList;
class wxNotebook;
class wxPaintEvent;

// The one page of the track-changes options: the colour and the mark of
// inserted and of deleted text, each with a sample drawn as the views will.
// The page opens with the profile's values and stores them on OK.
class PVWxTrackChangesPage : public wxPanel {
public:
  static constexpr int kTemplateId = 1129;
  static constexpr int kInsertedColourId = 1130, kDeletedMarkId = 1132, kDeletedColourId = 1133;
  static constexpr int kInsertedMarkId = 1135, kInsertedSampleId = 1138, kDeletedSampleId = 1139;

  PVWxTrackChangesPage(wxWindow* parent, PVAppProfile* profile);
  ~PVWxTrackChangesPage() override;

  wxChoice* GetInsertedMark() const { return insertedMark_; }
  wxBitmapComboBox* GetInsertedColour() const { return insertedColour_; }
  wxBitmapComboBox* GetDeletedColour() const { return deletedColour_; }
  wxChoice* GetDeletedMark() const { return deletedMark_; }
  wxWindow* GetInsertedSample() const { return insertedSample_; }
  wxWindow* GetDeletedSample() const { return deletedSample_; }

  // Stores the four selections in the profile (none kept without one).
  void OnOK();

private:
  void Fill();
  void PaintInsertedSample(wxPaintEvent& event);
  void PaintDeletedSample(wxPaintEvent& event);

  PVAppProfile* profile_;
  std::unique_ptr<wxImageList> swatches_;
  wxBitmapComboBox* insertedColour_ = nullptr;
  wxChoice* insertedMark_ = nullptr;
  wxBitmapComboBox* deletedColour_ = nullptr;
  wxChoice* deletedMark_ = nullptr;
  wxWindow* insertedSample_ = nullptr;
  wxWindow* deletedSample_ = nullptr;
};

// The modal dialog that hosts the track-changes page in a sheet of its own.
class PVWxTrackChangesDialog : public wxDialog {
public:
  static constexpr int kTemplateId = 1128;
  PVWxTrackChangesDialog(wxWindow* parent, PVAppProfile* profile);

  wxNotebook* GetSheet() const { return sheet_; }
  PVWxTrackChangesPage* GetPage() const { return page_; }

private:
  wxNotebook* sheet_ = nullptr;
  PVWxTrackChangesPage* page_ = nullptr;
};
