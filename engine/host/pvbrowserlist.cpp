/*
 * Lets the user see and change the configured browsers. The free functions work on the shared
 * program list, while the dialog shows a copy of it that Refill takes anew. Removing acts on the
 * list directly; previewing and adding go out as a command, to the sender if one was given, else
 * to the active editor.
 */
#include "engine/host/pvbrowserlist.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhelprequests.h"
#include "engine/html/pvprogramlist.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr char16_t kEllipsis[] = u"...";

PVBrowserListShower& shower() {
  static PVBrowserListShower installed;
  return installed;
}

}  // namespace

std::vector<std::u16string> pvConfiguredBrowsers() { return pvListItems(pvBrowserList().items); }

bool pvAddBrowserFromFile() {
  const std::optional<std::u16string> chosen = pvUserInterface().ChooseFile(pvLoadMessage(PVBrowserListDialog::kMsgAdd), u"");
  // A ";" would split the entry in two.
  if (!chosen || chosen->empty() || chosen->find(u';') != std::u16string::npos) return false;
  PVProgramList& list = pvBrowserList();
  const std::size_t before = list.items.size();
  pvAddProgramToList(list, *chosen, true);
  return list.items.size() != before;
}

bool pvRemoveBrowser(std::size_t index) {
  const std::vector<std::u16string> browsers = pvConfiguredBrowsers();
  if (index >= browsers.size()) return false;
  // The index counts in the list as it is now, but the removal itself goes by the browser's text.
  pvRemoveProgramFromList(pvBrowserList(), browsers[index]);
  return true;
}

std::u16string pvShortBrowserLabel(std::u16string_view browser) {
  constexpr std::size_t kMax = PVBrowserListDialog::kMaxLabel;
  if (browser.size() <= kMax) return std::u16string(browser);
  // The root stands where the other system keeps its drive letter.
  const std::u16string_view head = browser.substr(0, browser.starts_with(u'/') ? 1 : 0);
  // With a leading "/" the tail gets 33 - 1 - 3 = 29 characters, otherwise 30.
  // "/usr/local/share/applications/tools/browser" has 43; its last 29 begin with "re/applications"
  // and are trimmed to the separator, giving "/.../applications/tools/browser".
  const std::size_t room = kMax - head.size() - (std::size(kEllipsis) - 1);
  std::u16string_view tail = browser.substr(browser.size() - room);
  // The tail begins at a separator when one lies within it.
  const std::size_t separator = tail.find_first_of(u"/\\");
  if (separator != std::u16string_view::npos) tail.remove_prefix(separator);
  return std::u16string(head) + kEllipsis + std::u16string(tail);
}

// ---- The dialog ----

PVBrowserListDialog::PVBrowserListDialog(Sender send) : send_(std::move(send)) {}

bool PVBrowserListDialog::Refill(bool force) {
  std::vector<std::u16string> browsers = pvConfiguredBrowsers();
  // Only the count is compared, so a change that leaves it equal needs force.
  if (filled_ && !force && browsers.size() == shownCount_) return false;
  browsers_ = std::move(browsers);
  labels_.clear();
  for (const std::u16string& browser : browsers_) labels_.push_back(pvShortBrowserLabel(browser));
  shownCount_ = browsers_.size();
  filled_ = true;
  // Rows may have moved, so an old selection could point at another browser.
  selection_ = -1;
  return true;
}

void PVBrowserListDialog::Select(int row) {
  selection_ = row >= 0 && std::size_t(row) < browsers_.size() ? row : -1;
}

bool PVBrowserListDialog::IsEnabled(int control) const {
  if (control == kPreview || control == kRemove) return selection_ >= 0;
  return true;
}

bool PVBrowserListDialog::Send(PVCommand& command) {
  if (send_) return send_(command);
  return gActiveEditor && pvDispatchCommand(*gActiveEditor, command);
}

bool PVBrowserListDialog::Press(int control) {
  switch (control) {
    case kPreview: {
      if (selection_ < 0) {
        pvBeep();
        return false;
      }
      // A copy, so the text outlives a Refill that happens while the command runs.
      const std::u16string browser = browsers_[std::size_t(selection_)];
      PVCommand command(kCmdPreview, nullptr);
      command.SetString(browser.c_str());
      Send(command);
      return false;
    }
    case kAdd: {
      // The dialog as the value asks for a further browser.
      PVCommand command(kCmdPreview, this, nullptr);
      Send(command);
      // Not forced: if no browser was added, the list and the selection stay.
      Refill();
      return false;
    }
    case kRemove:
      if (selection_ >= 0) pvRemoveBrowser(std::size_t(selection_));
      Refill(true);
      return false;
    case kHelp:
      pvShowHelpContext(kHelpTopic);
      return false;
    case kClose:
      return true;
    default:
      return false;
  }
}

void pvSetBrowserListShower(PVBrowserListShower show) { shower() = std::move(show); }

bool pvShowBrowserList() {
  if (!shower()) return false;
  shower()();
  return true;
}
