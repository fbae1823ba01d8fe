#pragma once

#include "styleeditor/quickstyles/pvquickstylesmodel.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxCheckBox;
class wxComboBox;
class wxListCtrl;
class wxListEvent;
class wxMouseEvent;
class wxTextCtrl;

// The "Quick Styles Editor" dialog: the element types of the active
// document with five properties from the sheet, six push-like buttons and
// a size number and entry that set them for the selected rows.
class PVWxQuickStylesDlg : public wxDialog {
public:
  enum Id : int {
    kApply = 30201, kSave = 30202, kBlock = 30204, kBold = 30205, kItalic = 30206, kSizeNumber = 30208,
    kSizeEntry = 30209, kHelp = 30210, kLeft = 30211, kCenter = 30212, kRight = 30213, kList = 30303
  };
  // Where the dialog keeps its size when it closes.
  using SizeStore = std::function<void(int width, int height)>;

  PVWxQuickStylesDlg(wxWindow* parent, std::function<void()> redraw, SizeStore storeSize);
  // Runs on the sheet; false when it was cancelled (also when there is no sheet).
  bool Run(const std::u16string& sheetPath);

  PVQuickStylesModel& GetModel() { return model_; }
  wxListCtrl* GetList() const { return list_; }
  // Tests drive the dialog while it runs; null outside Run.
  static PVWxQuickStylesDlg* GetRunning();

private:
  void FillList(int selectedRow);
  void ShowRow(int row);
  void OnSelectionChanged();
  void LoadControls();
  void EnableEditors(bool enabled);
  void SetColumn(int column, const std::u16string* text);
  void OnToggle(int id);
  void OnAlign(int id);
  void OnSize();
  void OnSizeEntryClosed();
  void OnDoubleClick(wxMouseEvent& event);
  void OnColumnClick(wxListEvent& event);
  bool Write(bool (PVQuickStylesModel::*write)());
  void Close(int answer);

  PVQuickStylesModel model_;
  std::function<void()> redraw_;
  SizeStore storeSize_;
  std::vector<std::u16string> sizeEntries_;
  wxListCtrl* list_;
  wxCheckBox* bold_;
  wxCheckBox* italic_;
  wxCheckBox* block_;
  wxCheckBox* left_;
  wxCheckBox* center_;
  wxCheckBox* right_;
  wxTextCtrl* sizeNumber_;
  wxComboBox* sizeEntry_;
  bool loading_ = false;
};

// Installs the dialog for the program over the given window; the size
// store keeps its size in the per-user settings.
void pvInstallWxQuickStyles(wxWindow* parent, PVWxQuickStylesDlg::SizeStore storeSize);
