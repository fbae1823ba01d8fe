/*
 * Reads the application's command bars from the toolbar file in force, with the shared file as
 * fallback, and saves changes to the per-user copy. The set's modified mark links the two: it
 * decides whether a save writes anything.
 */
#include "shell/pvcmdbarmgr.h"

#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/pvtbrfile.h"

#include <filesystem>

std::u16string PVCmdBarMgr::ApplicationReadPath() const {
  std::u16string path = pvChooseToolbarFile(std::nullopt, false, nullptr);
  return pvIsRegularFile(path.c_str()) ? path : std::u16string();
}

std::u16string PVCmdBarMgr::ApplicationUserPath() const {
  return pvPerUserCopy(pvToolbarFile(std::nullopt, false));
}

bool PVCmdBarMgr::ReadApplicationFile(PVCmdBars& set, int productCode) const {
  const std::u16string path = ApplicationReadPath();
  if (!path.empty() && pvtbr::ReadFile(path, set, productCode).ok) return true;
  // A damaged copy of the user's gives way to the program's own file, so
  // that the next write does not lose the bars only that file brings.
  const std::u16string shared = pvSharedToolbarFile(std::nullopt);
  // When the shared file is the one that just failed, a second try is pointless.
  if (shared == path || !pvIsRegularFile(shared.c_str())) return false;
  // Drops whatever the failed read may have left, so that bars of two files do not mix.
  set.Clear();
  return pvtbr::ReadFile(shared, set, productCode).ok;
}

bool PVCmdBarMgr::SaveCommandBars(int productCode) {
  // Having nothing to write counts as success, and an empty set does not replace the user's file.
  if (!applicationSet_.IsModified() || applicationSet_.Count() == 0) return true;
  const std::u16string path = ApplicationUserPath();
  if (path.empty()) return false;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(pvNativePath(path)).parent_path(), ignored);
  if (pvtbr::WriteFile(applicationSet_, u"", productCode, path)) {
    // Cleared only after a successful write, so a failed save is tried again on the next call.
    applicationSet_.ClearModified();
    return true;
  }
  if (!pvGetIniBool(u"do_not_warn_user_if_tbr_is_readonly", false)) {
    std::u16string text;
    pvFormatMessageString(text, static_cast<PVUInt16>(pvtbr::kFileErrorMessage), path.c_str());
    pvErrorBox(text.c_str());
  }
  return false;
}
