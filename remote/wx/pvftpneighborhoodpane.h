#pragma once

#include <optional>
#include <string_view>

// What the log holder asks of the FTP tree and of the remote file list that
// name it as their owner.
class PVFtpNeighborhoodPane {
public:
  virtual ~PVFtpNeighborhoodPane() = default;
  // Asks the pane's FTP session to stop its request (nothing when it is idle).
  virtual void AbortSession() = 0;
  // A control connection of a server was lost or closed: redraw the servers' state.
  virtual void OnConnectionStateChanged() {}
  // A site was renamed (another new name), modified (the same name) or deleted (none).
  virtual void OnSiteChanged(std::u16string_view oldName, std::optional<std::u16string_view> newName) {
    (void)oldName, (void)newName;
  }
};
