/*
 * Turns the paths given to asset commands into local files and reads, copies or checks them.
 * Nearly everything passes through localPathOf, which resolves a path against the active document;
 * an empty result means the path is not local, and the work then goes to the lent network port or
 * the remote edit manager. Write permission is decided separately, by resolving the target and the
 * current roots on disk and comparing their parts. The port is a plain global pointer that may be
 * null, so it is tested before each use.
 */
#include "assets/access/pvfxfiles.h"

#include "assets/pvassetmessages.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/streams/pvtextfile.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlresolve.h"
#include "base/urls/pvurlservices.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;

namespace {

PVFxNetwork* gNetwork = nullptr;

// Makes "a\b" and "a/b" the same path, also on platforms where a backslash is an ordinary
// character in file names.
fs::path pathOf(std::u16string_view text) {
  std::string native = pvToUtf8(text);
  for (char& c : native)
    if (c == '\\') c = '/';
  return fs::path(native);
}

// The path's deepest existing folder resolved, with the rest of the path
// (normalised) after it.
fs::path resolved(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error).lexically_normal();
  if (error) return {};
  // Climbs to the nearest part that exists, so a file not yet made can be judged. If only /docs
  // exists, /docs/new/x.txt stops at /docs, which is resolved and gets new/x.txt put back behind
  // it.
  fs::path existing = absolute;
  // A link counts as existing, so that a dangling one fails to resolve.
  while (!existing.empty() && !fs::exists(fs::symlink_status(existing, error))) {
    // The root is its own parent, so without this the loop would not end when even the root is not
    // found.
    if (existing == existing.root_path()) break;
    existing = existing.parent_path();
  }
  const fs::path real = fs::canonical(existing, error);
  // The empty path tells pvIsInAssetRoot that nothing could be resolved, and it then refuses the
  // target or skips the root.
  if (error) return {};
  return (real / absolute.lexically_relative(existing)).lexically_normal();
}

// Compares whole parts, so /docs holds /docs/a but not /docs2/a, which a plain text prefix would
// let in.
bool startsWith(const fs::path& path, const fs::path& root) {
  auto at = path.begin();
  for (auto part = root.begin(); part != root.end(); ++part, ++at) {
    // A root that exists gets "." as its remainder in resolved, and normalising turns /docs/. into
    // /docs/, whose last part is empty.
    if (part->empty()) continue;  // a trailing separator
    if (at == path.end() || *at != *part) return false;
  }
  return true;
}

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

// The active document's path or URL, the base of relative paths.
std::u16string activeDocumentBase() {
  return gActiveEditor ? gActiveEditor->GetDocumentPath() : std::u16string(pvActiveDocumentPath());
}

// The local file path of the text against the active document, "\" taken
// as a separator; empty when it has none.
std::u16string localPathOf(std::u16string_view path) {
  // An empty path stays empty and is not resolved against the active document.
  if (path.empty()) return {};
  const std::u16string text(path);
  const HeapText local(pvUrlLocalPath(text.c_str(), activeDocumentBase().c_str()));
  if (!local) return {};
  std::u16string file(local.get());
  for (char16_t& c : file)
    if (c == u'\\') c = u'/';
  return file;
}

void showPathMessage(PVUInt16 number, std::u16string_view path) {
  std::u16string text;
  pvFormatMessageString(text, number, std::u16string(path));
  pvInfoBox(text.c_str());
}

// Cuts at the last separator of either kind: "a/b\c.txt" gives "a/b". A bare name gives an empty
// folder, and so does a file directly under "/".
std::u16string folderOf(std::u16string_view path) {
  const std::size_t last = path.find_last_of(u"\\/");
  return last == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, last));
}

void addRoot(std::vector<std::u16string>& roots, const PVSettingText& setting) {
  if (setting && !setting->empty()) roots.push_back(*setting);
}

// The folder test is needed because some platforms let a stream open a folder.
bool opensForReading(const std::u16string& local) {
  return !local.empty() && std::ifstream(pathOf(local), std::ios::binary).is_open() && !fs::is_directory(pathOf(local));
}

}  // namespace

void pvSetFxNetwork(PVFxNetwork* network) { gNetwork = network; }

bool pvIsInAssetRoot(std::u16string_view path, std::span<const std::u16string> roots) {
  if (path.empty()) return false;
  const fs::path target = resolved(pathOf(path));
  if (target.empty()) return false;
  for (const std::u16string& root : roots) {
    if (root.empty()) continue;
    const fs::path base = resolved(pathOf(root));
    if (!base.empty() && startsWith(target, base)) return true;
  }
  return false;
}

std::u16string pvFxDocumentFolder() {
  PVDocEditor* editor = gActiveEditor;
  if (!editor) return {};
  std::u16string path = editor->GetDocumentPath();
  if (editor->IsRemote()) {
    const PVWChar* copy = PVRemoteEditMgr::GetInstance().GetLocalCopy(path.c_str());
    // A remote document without a local copy has no folder, and so adds no write root.
    path = copy ? copy : u"";
  }
  return folderOf(path);
}

std::u16string pvFxAssetsFolder() {
  // A setting that is present wins even when empty; addRoot then leaves it out of the write roots.
  if (const PVSettingText& setting = pvSettings().assets_path) return *setting;
  const HeapText value(pvGetIniString(u"assets_path", u"${PVDIR}\\Assets"));
  return value ? std::u16string(value.get()) : std::u16string();
}

std::u16string pvFxLocalFile(std::u16string_view path) { return localPathOf(path); }

// Built anew on each call, so the list follows the active document, the settings and the lent
// port.
std::vector<std::u16string> pvFxWriteRoots() {
  std::vector<std::u16string> roots;
  if (std::u16string folder = pvFxDocumentFolder(); !folder.empty()) roots.push_back(std::move(folder));
  const PVStartupSettings& settings = pvSettings();
  addRoot(roots, pvFxAssetsFolder());
  addRoot(roots, settings.document_path);
  addRoot(roots, settings.save_path);
  if (gNetwork) addRoot(roots, gNetwork->ModuleWriteFolder());
  return roots;
}

bool pvFxCanWriteTo(std::u16string_view path, bool report) {
  const std::vector<std::u16string> roots = pvFxWriteRoots();
  const std::u16string local = localPathOf(path);
  // A path without a local form, such as a web URL, is refused before any root is looked at.
  if (!local.empty() && pvIsInAssetRoot(local, roots)) return true;
  if (report) showPathMessage(fxmsg::kRestrictedAccess, path);
  return false;
}

bool pvFxIsLocal(std::u16string_view path) { return !localPathOf(path).empty(); }

std::optional<std::u16string> pvFxLocalPath(std::u16string_view path) {
  const std::u16string text(path);
  // Text that is not a file: URL comes back unresolved, so a relative path stays relative.
  if (!pvIsFileUrl(text.c_str())) return text;
  std::u16string local = localPathOf(path);
  if (local.empty()) return std::nullopt;
  return local;
}

void pvFxReportMissingFile(std::u16string_view path) { showPathMessage(fxmsg::kFileNotFound, path); }

bool pvFxFileExists(std::u16string_view path, int& error, bool report) {
  const std::u16string local = localPathOf(path);
  // Without a port a remote path counts as missing, and error keeps the caller's value.
  if (local.empty()) return gNetwork && gNetwork->Exists(path, error);
  if (opensForReading(local)) {
    error = 0;
    return true;
  }
  if (report)
    pvFxReportMissingFile(path);
  else
    error = 1;
  return false;
}

PVFxFileBytes pvFxReadLocalFile(std::u16string_view path) {
  PVFxFileBytes read;
  const std::u16string local = localPathOf(path);
  std::ifstream in;
  if (!local.empty() && !fs::is_directory(pathOf(local))) in.open(pathOf(local), std::ios::binary);
  if (!in.is_open()) {
    read.error = 1;
    return read;
  }
  try {
    read.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::bad_alloc&) {
    // Drops the part already read, so an error never comes with partial bytes.
    read.bytes.clear();
    read.error = 2;
  }
  return read;
}

std::optional<std::vector<std::uint8_t>> pvFxReadFile(std::u16string_view path) {
  if (!pvFxIsLocal(path)) return gNetwork ? gNetwork->Download(path) : std::nullopt;
  PVFxFileBytes read = pvFxReadLocalFile(path);
  // An empty file gives an empty vector, which differs from no value and lets pvFxCopyFile copy
  // it. The move is written out because returning a member would copy the bytes.
  if (read.error == 0) return std::move(read.bytes);
  pvFxReportMissingFile(path);
  return std::nullopt;
}

std::optional<std::u16string> pvFxOpenTextFile(std::u16string_view path) {
  std::u16string local = localPathOf(path);
  // Only a non-empty path without a local form is fetched. If that fails, local stays empty,
  // opensForReading turns it down and the missing-file message follows.
  if (local.empty() && !path.empty()) {
    const std::u16string url(path);
    PVWChar* fetched = nullptr;
    if (PVRemoteEditMgr::GetInstance().TryFetchLocalCopy(&fetched, url.c_str(), activeDocumentBase().c_str(), 0, 0,
                                                        0) == 0 &&
        fetched)
      local = fetched;
    // The text has been copied into local by now, so the fetched block can go whether or not the
    // fetch succeeded.
    pvFree(fetched);
  }
  if (opensForReading(local)) {
    const HeapText text(pvReadTextFile(local.c_str()));
    if (text) return std::u16string(text.get());
  }
  pvFxReportMissingFile(path);
  return std::nullopt;
}

bool pvFxCopyFile(std::u16string_view source, std::u16string_view destination, bool force, bool needFolder) {
  if (source.empty() || destination.empty()) return false;
  const std::u16string local = localPathOf(destination);
  if (local.empty()) return false;
  // Tests the destination as the caller wrote it: a bare name has no folder of its own to check
  // and is resolved against the active document.
  if (needFolder && destination.find_first_of(u"\\/") != std::u16string_view::npos) {
    const std::u16string folder = folderOf(local);
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(pathOf(folder), error)) return false;
  }
  const fs::path target = pathOf(local);
  // Comes before the source is read, so keeping an existing file costs no read or download, and a
  // missing source goes unnoticed.
  if (!force && std::ifstream(target, std::ios::binary).is_open()) return true;
  // The whole source is in memory before the target is opened and truncated. A failed read thus
  // leaves the old target intact, and copying a file onto itself does not empty it first.
  const std::optional<std::vector<std::uint8_t>> bytes = pvFxReadFile(source);
  if (!bytes) return false;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
  // Closing writes out what is still buffered, so the test below also sees a failure at that
  // point, such as a full disk.
  out.close();
  return bool(out);
}
