#pragma once

// The FTP tree's and the remote list's busy flags, and what they do to the
// commands the log holder sits in the route of.
class PVFtpNeighborhoodBusy {
public:
  enum class Gate {
    kEnabled,
    kDisabled,
    kPassOn  // the tree or the list decides
  };

  // The holder's commands.
  static constexpr int kShowLog = 28160;
  static constexpr int kStop = 28159;
  static constexpr int kRefresh = 28118;

  void SetTreeBusy(bool busy) { treeBusy_ = busy; }
  void SetListBusy(bool busy) { listBusy_ = busy; }
  bool IsTreeBusy() const { return treeBusy_; }
  bool IsBusy() const { return treeBusy_ || listBusy_; }

  // The update state of a command: show-log always, stop while busy,
  // refresh while idle; the tree's and the list's FTP commands are disabled
  // while busy and otherwise theirs to decide.
  Gate CommandGate(int command) const;

private:
  bool treeBusy_ = false;
  bool listBusy_ = false;
};
