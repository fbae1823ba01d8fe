#include "remote/sites/pvsitechanges.h"

namespace {

PVSiteChangeHandler changeHandler = nullptr;

std::vector<PVSiteChange>& changes() {
  static std::vector<PVSiteChange> list;
  return list;
}

}  // namespace

void pvSetSiteChangeHandler(PVSiteChangeHandler handler) { changeHandler = handler; }
PVSiteChangeHandler pvSiteChangeHandler() { return changeHandler; }

void pvNoteSiteChange(std::u16string_view oldName, std::u16string_view newName) {
  for (auto& [noteOld, noteNew] : changes()) {
    if (oldName == newName) {
      if (noteOld == oldName || noteNew == oldName) return;
    } else if (noteOld == oldName || noteNew == oldName) {
      noteNew = newName;
      return;
    }
  }
  changes().emplace_back(oldName, newName);
}

const std::vector<PVSiteChange>& pvSiteChanges() { return changes(); }

void pvFlushSiteChanges() {
  if (!changeHandler) return;
  for (const auto& [oldName, newName] : changes())
    changeHandler(oldName, newName.empty() ? std::nullopt : std::optional<std::u16string_view>(newName));
  changes().clear();
}

void pvForgetSiteChanges() { changes().clear(); }
