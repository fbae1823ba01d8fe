/*
 * Writes a modified form's auto-save copy and removes it again once the form is saved. Tick
 * derives the copy's path from the form's path and remembers it in m_strWritten. OnFormSaved
 * derives the path anew and compares it with that member, so both depend on CopyPathOf giving the
 * same result for the same form.
 */
#include "forms/runtime/hosted/frames/larkautosave.h"

#include "base/pvrc/pvuserdirs.h"
#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/util/larktempnames.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "platform/registry/pvappprofile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// The folder's name keeps the path readable; a name too long for the
// file system keeps the file name and a digest of the whole path.
constexpr std::size_t kLongestCopyName = 200;

std::uint64_t pathDigest(const std::string& path) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char c : path) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string copyNameOf(const std::string& formPath) {
  std::string name;
  for (const char c : formPath) {
    // The percent sign is escaped too, so different paths cannot give the same short name: "/a/b"
    // becomes "%2Fa%2Fb", while a name that already holds "%2F" becomes "%252F".
    if (c == '%') name += "%25";
    else if (c == '/') name += "%2F";
    else name += c;
  }
  if (name.size() <= kLongestCopyName) return name;
  char digest[24];
  // Sixteen hex digits and the dash make 17 characters, which is why 17 is subtracted below: 17 +
  // 183 stays at the limit of 200.
  std::snprintf(digest, sizeof digest, "%016llx-", static_cast<unsigned long long>(pathDigest(formPath)));
  const std::string file = std::filesystem::path(formPath).filename().string();
  return digest + file.substr(0, kLongestCopyName - 17);
}

std::string autoSaveFolder() {
  const std::string state = pvUserStateDir();
  return state.empty() ? std::string() : state + "/autosave";
}

}  // namespace

int CLarkAutoSave::ReadIntervalSeconds() {
  const PVAppProfile* profile = LarkFormsProfile();
  return profile ? int(profile->GetInt(u"Settings", u"AutoSave", 0)) : 0;
}

std::string CLarkAutoSave::CopyPathOf(const std::string& formPath) {
  const std::string folder = autoSaveFolder();
  if (formPath.empty() || folder.empty()) return {};
  return folder + "/" + copyNameOf(formPath);
}

bool CLarkAutoSave::Tick(CLarkOleDoc& doc) {
  if (!doc.IsModified()) return false;
  const std::string copy = CopyPathOf(doc.GetPathName());
  if (copy.empty()) return false;
  const std::filesystem::path folder = std::filesystem::path(copy).parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder.parent_path(), error);
  // A failed write returns before m_strWritten changes, so an earlier copy is still remembered and
  // can be deleted later.
  if (!LarkMakePrivateDir(folder.string()) || !doc.SaveCopy(copy)) return false;
  // A copy written for another path (the form was saved under a new name) goes.
  if (!m_strWritten.empty() && m_strWritten != copy) DeleteCopy();
  m_strWritten = copy;
  return true;
}

void CLarkAutoSave::OnFormSaved(const std::string& path) {
  // A save under a new name does not match the remembered copy; that copy stays until the next
  // successful Tick replaces it or this object is destroyed.
  if (m_strWritten.empty() || path.find('~') != std::string::npos || CopyPathOf(path) != m_strWritten) return;
  DeleteCopy();
}

void CLarkAutoSave::DeleteCopy() {
  if (m_strWritten.empty()) return;
  std::error_code error;
  std::filesystem::remove(m_strWritten, error);
  m_strWritten.clear();
}
