#pragma once

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <vector>

class PVSiteSheet;
class PVSiteSheetPage;
class PVWxSiteControls;
class PVWxUrlMapPage;
class wxButton;
class wxNotebook;

// The site manager ("Site Properties"): the site list panel at the left and
// a notebook with the FTP, Firewall, HTTP, URL map and Filters pages, over
// the sheet's logic. Help opens the shown page's topic through the handler.
class SiteTableDlog : public wxDialog {
public:
  using HelpHandler = std::function<void(int topic)>;

  SiteTableDlog(wxWindow* parent, bool singleSite, HelpHandler help);
  ~SiteTableDlog() override;

  PVSiteSheet& Sheet() { return *sheet_; }
  wxNotebook* Notebook() const { return notebook_; }

private:
  wxWindow* MakePanel();
  wxWindow* MakePage(PVSiteSheetPage& page);
  void ShowAll();
  void UpdateApply();
  void OnOk();
  void OnApply();
  void OnCancel();

  std::unique_ptr<PVSiteSheet> sheet_;
  HelpHandler help_;
  wxNotebook* notebook_ = nullptr;
  wxButton* apply_ = nullptr;
  std::vector<std::unique_ptr<PVWxSiteControls>> controls_;
  PVWxUrlMapPage* urlMap_ = nullptr;
};

// The name of a new site: one field (1012).
class PVNewSiteDlg : public wxDialog {
public:
  explicit PVNewSiteDlg(wxWindow* parent);
  std::u16string Name() const;
};
