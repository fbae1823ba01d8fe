/*
 * Finds and loads the language module for a dialect. The dialect gives a language, the language a
 * file name, and the two folders an ordered list of paths. Each path is checked for ownership and
 * permissions before the opener gets it, and the first library that opens decides the outcome.
 * File-system failures on the way go to the last-error record.
 */
#include "proofing/speller/svmoduleloader.h"

#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "proofing/speller/svlasterror.h"
#include "proofing/speller/svrequestblock.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sv {
namespace {

constexpr std::size_t kMaxPath = 260;
constexpr char kEntryName[] = "SV10LD_RQHandler";

struct DialectPair {
  std::uint16_t dialect;
  std::uint16_t language;
};
constexpr DialectPair kDialects[] = {
    {block::twoLetters('U', 'S'), block::twoLetters('E', 'N')}, {block::twoLetters('U', 'K'), block::twoLetters('E', 'N')},
    {block::twoLetters('C', 'E'), block::twoLetters('E', 'N')}, {block::twoLetters('E', 'J'), block::twoLetters('E', 'N')},
    {block::twoLetters('O', 'Z'), block::twoLetters('E', 'N')}, {block::twoLetters('F', 'R'), block::twoLetters('F', 'R')},
    {block::twoLetters('C', 'F'), block::twoLetters('F', 'R')}, {block::twoLetters('D', 'E'), block::twoLetters('D', 'E')},
    {block::twoLetters('S', 'D'), block::twoLetters('D', 'E')}, {block::twoLetters('B', 'R'), block::twoLetters('P', 'O')},
    {block::twoLetters('P', 'O'), block::twoLetters('P', 'O')}, {block::twoLetters('E', 'S'), block::twoLetters('E', 'S')},
    {block::twoLetters('E', 'A'), block::twoLetters('E', 'S')},
};

// The owner must be the current user or root, with no write bit for group or others: mode 0755
// passes, 0775 does not.
bool privateToUser(const struct stat& info) {
  return (info.st_uid == ::getuid() || info.st_uid == 0) && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

std::uint16_t svLanguageOfDialect(std::uint16_t dialect) {
  for (const DialectPair& pair : kDialects)
    if (pair.dialect == dialect) return pair.language;
  // A code outside the table is its own language, so "IT" leads to libSV10LDIT.so.
  return dialect;
}

std::string svModuleName(std::uint16_t language) {
  std::string name = kTemplateModuleName;
  // Indexes 9 and 10 are the two X's of the template. The low byte is the first letter: 0x4E45
  // gives "E", then "N".
  name[9] = char(language & 0xFF);
  name[10] = char(language >> 8);
  return name;
}

std::optional<std::string> svRegistryModuleFolder() {
  PVRegistry registry(pvDefaultRegistryPath());
  struct stat info {};
  // Checked before reading, since the file's content chooses a folder that code is loaded from.
  if (registry.GetPath().empty() || ::stat(registry.GetPath().c_str(), &info) != 0 || !privateToUser(info))
    return std::nullopt;
  if (registry.Read() != PVRegistry::LoadResult::kLoaded) return std::nullopt;
  const std::optional<std::u16string> location = registry.GetString(kModulesKey, kModulesLocation);
  if (!location) return std::nullopt;
  return pvToUtf8(*location);
}

std::vector<std::string> svModuleCandidates(const std::string& folder, const std::optional<std::string>& registryFolder,
                                            std::uint16_t dialect) {
  const std::string name = svModuleName(svLanguageOfDialect(dialect));
  std::string withSeparator = folder;
  // An empty folder stays empty and gives a bare file name, which svMayLoadModuleFrom refuses as
  // not absolute.
  if (!withSeparator.empty() && withSeparator.back() != '/') withSeparator += '/';
  std::vector<std::string> candidates{withSeparator + name};
  if (registryFolder) candidates.push_back(*registryFolder + name);
  candidates.push_back(withSeparator + kTemplateModuleName);
  return candidates;
}

bool svMayLoadModuleFrom(const std::string& path) {
  if (path.empty() || path.front() != '/' || path.size() > kMaxPath) return false;
  // Keeps the slash, so a file directly under the root gives "/" and not an empty path.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    svRecordFailure(errno, folder);
    return false;
  }
  return S_ISDIR(info.st_mode) && privateToUser(info);
}

SVModuleOpener svSystemModuleOpener() {
  return {[](const std::string& path) { return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); },
          [](void* handle, const char* name) { return ::dlsym(handle, name); },
          [](void* handle) { ::dlclose(handle); }};
}

Result svLoadModule(const std::string& folder, const std::optional<std::string>& registryFolder,
                    std::uint16_t dialect, const SVModuleOpener& opener, SVLoadedModule& loaded) {
  // Cleared first, so a failed load leaves a null handle and there is nothing to unload.
  loaded = {};
  if (dialect == 0) return kNoDialect;
  for (const std::string& path : svModuleCandidates(folder, registryFolder, dialect)) {
    if (!svMayLoadModuleFrom(path)) continue;
    void* handle = opener.open(path);
    if (!handle) {
      // dlopen does not report through errno, so access is asked for the reason. A file that
      // exists but cannot be loaded leaves no record.
      if (::access(path.c_str(), F_OK) != 0) svRecordFailure(errno, path);
      continue;
    }
    void* entry = opener.symbol(handle, kEntryName);
    if (!entry) {
      opener.close(handle);
      // A library without the entry ends the search, and later candidates are not tried.
      return kNoModule;
    }
    loaded.handle = handle;
    loaded.entry = reinterpret_cast<SVModuleEntry>(entry);
    return kOk;
  }
  return kNoModule;
}

}  // namespace sv
