#pragma once

#include "remote/ftp/log/pvftpneighborhoodbusy.h"
#include "remote/wx/pvftplogwnd.h"

#include <wx/event.h>

#include <optional>
#include <string_view>

class PVAppProfile;
class PVFtpNeighborhoodPane;

// The owner of the FTP tree and the remote list beside it: it holds their log
// window ("ZAR Uzevuvidevoz Log"), their busy flags and the commands that
// show the log and stop their work, and it sits in their command route. The
// holder last made is the current one, which the FTP client and the site
// manager notify.
class PVFtpNeighborhoodLog : public wxEvtHandler {
public:
  explicit PVFtpNeighborhoodLog(PVAppProfile* profile);
  ~PVFtpNeighborhoodLog() override;

  void SetTree(PVFtpNeighborhoodPane* tree) { tree_ = tree; }
  void SetList(PVFtpNeighborhoodPane* list) { list_ = list; }
  PVFtpNeighborhoodPane* Tree() const { return tree_; }

  void SetTreeBusy(bool busy) { busy_.SetTreeBusy(busy); }
  void SetListBusy(bool busy) { busy_.SetListBusy(busy); }
  bool IsBusy() const { return busy_.IsBusy(); }
  bool IsTreeBusy() const { return busy_.IsTreeBusy(); }

  void LogFromTree(std::u16string_view text);
  void LogFromList(std::u16string_view text);
  PVFtpLogWnd& LogWindow() { return *window_; }

  // The holder last made; null when none.
  static PVFtpNeighborhoodLog* Current();

private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);

  PVFtpNeighborhoodPane* tree_ = nullptr;
  PVFtpNeighborhoodPane* list_ = nullptr;
  PVFtpLogWnd* window_;
  PVFtpNeighborhoodBusy busy_;
};

// Called by the FTP client, on any thread, when a server's control connection
// was lost or closed: the current holder's tree redraws on its own thread.
void pvFtpNotifyConnectionState(std::u16string_view serverName);
// The site-change handler the holder installs: hands the change to the current holder's tree.
void pvFtpNeighborhoodSiteChanged(std::u16string_view oldName, std::optional<std::u16string_view> newName);
