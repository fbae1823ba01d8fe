#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class PVCommand;

// The browsers the user configured for previews: the items of the browser
// program list (read at start-up from html_browser and html_browser0 to 9).
std::vector<std::u16string> pvConfiguredBrowsers();
// Asks the user for a further browser program and adds it at the end of the
// list; false when none was chosen or it is listed already.
bool pvAddBrowserFromFile();
// Removes the list's item of that index; false when there is none.
bool pvRemoveBrowser(std::size_t index);
// A browser as the list shows it: at most 33 characters, the folders
// between the leading separator and a tail that fits given as "...".
std::u16string pvShortBrowserLabel(std::u16string_view browser);

// The list of configured browsers (dialog 4168): previews in the selected
// one (102), adds a browser (103), removes the selected one (104), opens
// help (4) or closes (2). The dialog is made once and shown again: its list
// is filled again whenever the number of browsers changed.
class PVBrowserListDialog {
public:
  enum Control : int {
    kClose = 2,
    kHelp = 4,
    kList = 101,
    kPreview = 102,
    kAdd = 103,
    kRemove = 104,
  };
  static constexpr PVUInt16 kMsgTitle = 4168;
  static constexpr PVUInt16 kMsgPreview = 4686;
  static constexpr PVUInt16 kMsgAdd = 4688;
  static constexpr PVUInt16 kMsgRemove = 4689;
  static constexpr PVUInt16 kMsgHelp = 3796;
  static constexpr PVInt32 kCmdPreview = 20000;
  static constexpr unsigned long kHelpTopic = 8;
  static constexpr std::size_t kMaxLabel = 33;

  // Commands go to the sender; by default to the active document.
  using Sender = std::function<bool(PVCommand&)>;
  explicit PVBrowserListDialog(Sender send = {});

  // Fills the list again when the number of browsers differs from the
  // number shown last (or when forced); true when it was filled.
  bool Refill(bool force = false);
  const std::vector<std::u16string>& GetLabels() const { return labels_; }
  const std::vector<std::u16string>& GetBrowsers() const { return browsers_; }
  // -1 for no selection.
  void Select(int row);
  int GetSelection() const { return selection_; }
  bool IsEnabled(int control) const;
  // A button was pressed; true when the dialog closes.
  bool Press(int control);

private:
  bool Send(PVCommand& command);

  Sender send_;
  std::vector<std::u16string> browsers_;
  std::vector<std::u16string> labels_;
  std::size_t shownCount_ = 0;
  bool filled_ = false;
  int selection_ = -1;
};

// Shows the browser-list dialog (command 20000 without a browser). The
// window layer installs it; without one nothing is shown.
using PVBrowserListShower = std::function<void()>;
void pvSetBrowserListShower(PVBrowserListShower shower);
// False when no shower is installed.
bool pvShowBrowserList();
