#pragma once

#include <wx/panel.h>

#include <memory>

class PVSiteUrlMapPage;
class PVUrlMapEntryForm;
class PVUrlMapList;
class PVWxSiteControls;
class wxListEvent;

// The URL map page: the heading list (1023) over the rows (5001) with Add,
// Edit and Remove; the two lists keep their columns in step.
class PVWxUrlMapPage : public wxPanel {
public:
  PVWxUrlMapPage(wxWindow* parent, PVSiteUrlMapPage& page);
  ~PVWxUrlMapPage() override;

  void ShowRows();
  PVUrlMapList& Rows() const { return *rows_; }

private:
  void SizeColumns();
  void OnColumnSized(wxListEvent& event);

  PVSiteUrlMapPage& page_;
  PVUrlMapList* heading_;
  PVUrlMapList* rows_;
  std::unique_ptr<PVWxSiteControls> buttons_;
  bool adjusting_ = false;
};

// The mapping dialog: three parts, each a check box and a field, the local
// one with Browse, and the label naming the site's FTP root.
class PVUrlMapEntryDlg : public wxDialog {
public:
  PVUrlMapEntryDlg(wxWindow* parent, PVUrlMapEntryForm& form);
  ~PVUrlMapEntryDlg() override;

private:
  PVUrlMapEntryForm& form_;
  std::unique_ptr<PVWxSiteControls> controls_;
};
