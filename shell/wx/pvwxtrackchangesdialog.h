#pragma once

#include <map>
#include <memory>
#include <string>

#include <wx/dialog.h>
#include <wx/panel.h>

class wxBitmapComboBox;
class wxComboBox;
class wxImageList;
class wxNotebook;

// The one page of the track-changes options: how inserted and deleted text
// is marked and coloured. What the controls offer and keep belongs to the
// track-changes options themselves; the page holds the controls.
class PVWxTrackChangesPage : public wxPanel {
public:
  static constexpr int kTemplateId = 1129;
  explicit PVWxTrackChangesPage(wxWindow* parent);
  ~PVWxTrackChangesPage() override;

  wxComboBox* GetInsertedMark() const { return insertedMark_; }
  wxBitmapComboBox* GetInsertedColour() const { return insertedColour_; }
  wxBitmapComboBox* GetDeletedColour() const { return deletedColour_; }
  wxComboBox* GetDeletedMark() const { return deletedMark_; }

private:
  wxComboBox* insertedMark_ = nullptr;
  wxBitmapComboBox* insertedColour_ = nullptr;
  wxBitmapComboBox* deletedColour_ = nullptr;
  wxComboBox* deletedMark_ = nullptr;
  std::unique_ptr<wxImageList> images_;
  std::map<std::u16string, int> values_;  // names of the offered values
};

// The modal dialog that hosts the track-changes page in a sheet of its own.
class PVWxTrackChangesDialog : public wxDialog {
public:
  static constexpr int kTemplateId = 1128;
  explicit PVWxTrackChangesDialog(wxWindow* parent);

  wxNotebook* GetSheet() const { return sheet_; }
  PVWxTrackChangesPage* GetPage() const { return page_; }

private:
  wxNotebook* sheet_ = nullptr;
  PVWxTrackChangesPage* page_ = nullptr;
};
