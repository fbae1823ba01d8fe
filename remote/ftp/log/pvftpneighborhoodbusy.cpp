#include "remote/ftp/log/pvftpneighborhoodbusy.h"

#include <algorithm>
#include <array>

namespace {

// The tree's and the list's commands that start FTP work, with copy and paste.
constexpr std::array<int, 9> kGatedCommands = {28116, 28117, 28120, 28121, 28147, 28158, 10053, 57634, 57637};

}  // namespace

PVFtpNeighborhoodBusy::Gate PVFtpNeighborhoodBusy::CommandGate(int command) const {
  switch (command) {
    case kShowLog: return Gate::kEnabled;
    case kStop: return IsBusy() ? Gate::kEnabled : Gate::kDisabled;
    case kRefresh: return IsBusy() ? Gate::kDisabled : Gate::kEnabled;
  }
  const bool gated = std::find(kGatedCommands.begin(), kGatedCommands.end(), command) != kGatedCommands.end();
  return gated && IsBusy() ? Gate::kDisabled : Gate::kPassOn;
}
