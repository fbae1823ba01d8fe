#pragma once

#include "remote/sites/manager/pvsitesheetpage.h"
#include "remote/sites/manager/pvurlmapentryform.h"
#include "remote/sites/urlmap/pvsitelookup.h"

#include <functional>
#include <vector>

// The widths of the URL map's two lists: the heading list's "Remote" spans
// the HTTP and FTP columns, its "Local" the Path column.
struct PVUrlMapColumns {
  int http = 0, ftp = 0, path = 0;
  // Each a third of the list's client width less a vertical scroll bar.
  static PVUrlMapColumns ForWidth(int clientWidth, int scrollBarWidth);
  int Remote() const { return http + ftp; }
  int Local() const { return path; }
  // The list's columns after the heading's were set to remote and local.
  static PVUrlMapColumns FromHeading(int remote, int local) { return {remote / 2, remote - remote / 2, local}; }
};

// The URL map page: the current site's URL-map entries as rows of their
// HTTP, FTP and local folders, added, edited and removed through the
// mapping dialog. Every change rebuilds the site's entries in the map.
class PVSiteUrlMapPage : public PVSiteSheetPage {
public:
  enum Control { kRows = 5001, kHeading = 1023, kAdd = 5002, kEdit = 5003, kRemove = 5004 };
  // Runs the mapping dialog; true after OK.
  using EntryDialogRunner = std::function<bool(PVUrlMapEntryForm&)>;

  explicit PVSiteUrlMapPage(PVSiteSheet& sheet);

  void SetEntryDialogRunner(EntryDialogRunner runner) { runEntryDialog_ = std::move(runner); }
  const std::vector<PVUrlMapRow>& Rows() const { return rows_; }
  int SelectedRow() const { return selected_; }
  void SelectRow(int row);

  void Create() override;
  void Refresh() override;
  void SiteDeleted(std::u16string_view name) override;
  void OnClick(int id) override;
  bool Apply() override;
  void Cancel() override;

  // The label of the mapping dialog for the current site.
  static std::u16string EntryLabel();

private:
  void Fill();
  void UpdateButtons();
  void Add();
  void Edit();
  void Remove();
  void RebuildEntries();

  PVSiteLookup working_;
  std::vector<PVUrlMapRow> rows_;
  int selected_ = -1;
  EntryDialogRunner runEntryDialog_;
};
