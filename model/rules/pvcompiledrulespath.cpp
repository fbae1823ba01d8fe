/*
 * Turns a source path into the path of its compiled rules, creating no file or folder. The
 * declaration tag goes between stem and new suffix, first on the path as given. The resolved
 * source path then decides whether that name stands or an escaped one in the cache folder is used.
 * Since the names are the only link to files compiled earlier, a change in tag, hash or escaping
 * makes those files unfindable.
 */
#include "model/rules/pvcompiledrulespath.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "base/urls/pvpath.h"
#include "base/pvrc/pvuserdirs.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

namespace {

namespace fs = std::filesystem;

// The closing slash keeps a folder such as "/usrdata/" from matching "/usr/".
constexpr const char* kSystemFolders[] = {"/usr/", "/etc/", "/opt/", "/var/"};
// File names longer than this are shortened with a hash of the full path.
constexpr std::size_t kNameLimit = 200;

bool equalNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (pvToUpper(a[i]) != pvToUpper(b[i])) return false;
  return true;
}

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 1469598103934665603ull;
  // Each byte is mixed in before the multiplication, which wraps at 64 bits; unsigned char keeps
  // bytes above 127 from being sign-extended.
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// "~" with the declaration's file name and eight hex digits of its full
// path; empty without a declaration.
std::u16string declarationTag(std::u16string_view declarationPath) {
  if (declarationPath.empty()) return {};
  const std::size_t slash = declarationPath.find_last_of(u"/\\");
  std::u16string name(slash == std::u16string_view::npos ? declarationPath : declarationPath.substr(slash + 1));
  const std::size_t dot = name.find_last_of(u'.');
  // A name that only starts with a dot, such as ".decl", is kept whole rather than erased to
  // nothing.
  if (dot != std::u16string::npos && dot > 0) name.erase(dot);
  char hex[12];
  std::snprintf(hex, sizeof hex, "-%08x", static_cast<unsigned>(fnv1a(pvNativePath(declarationPath)) & 0xFFFFFFFFu));
  return u"~" + name + pvFromUtf8(hex);
}

std::u16string withRulesSuffix(std::u16string_view path, bool xml, std::u16string_view tag) {
  const std::size_t slash = path.find_last_of(u"/\\");
  const std::size_t dot = path.find_last_of(u'.');
  // A dot in a folder name is no suffix: "/a.b/doc" becomes "/a.b/doc.rls", while "/a/doc.dtd" for
  // XML becomes "/a/doc.rlx".
  const bool hasSuffix = dot != std::u16string_view::npos && (slash == std::u16string_view::npos || dot > slash);
  const std::u16string_view stem = hasSuffix ? path.substr(0, dot) : path;
  const bool schema = hasSuffix && equalNoCase(path.substr(dot), u".xsd");
  return std::u16string(stem) + std::u16string(tag) + (schema ? u".rld" : xml ? u".rlx" : u".rls");
}

fs::path fullPath(const std::string& path) {
  std::error_code error;
  // Resolves links and ".." as far as the path exists, so the rest may be missing; on an error the
  // path is only tidied as text.
  fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? fs::absolute(path, error).lexically_normal() : full;
}

// One file name per full path: "%" and "/" are escaped, so different paths
// never share a name.
std::string cacheName(const std::string& compiledPath) {
  std::string name;
  // Expects an absolute path, whose leading slash is dropped: "/usr/a%b.rls" gives
  // "usr%2Fa%25b.rls".
  for (char c : compiledPath.substr(1)) {
    if (c == '%')
      name += "%25";
    else if (c == '/')
      name += "%2F";
    else
      name += c;
  }
  if (name.size() <= kNameLimit) return name;
  char prefix[24];
  std::snprintf(prefix, sizeof prefix, "%016llx-", static_cast<unsigned long long>(fnv1a(compiledPath)));
  // The prefix takes 17 characters, 16 hex digits and a hyphen, so the last 183 of the name are
  // kept to make 200. Keeping the end preserves the suffix.
  return prefix + name.substr(name.size() - (kNameLimit - 17));
}

}  // namespace

bool pvIsUnderSystemFolder(const std::string& fullPath) {
  for (const char* folder : kSystemFolders)
    if (fullPath.rfind(folder, 0) == 0) return true;
  return false;
}

std::string pvRulesCacheDir() {
  const std::string cache = pvUserCacheDir();
  return cache.empty() ? cache : cache + "/rules";
}

std::u16string pvCompiledRulesPath(std::u16string_view sourcePath, bool xml, std::u16string_view declarationPath) {
  const std::u16string tag = declarationTag(declarationPath);
  const std::u16string beside = withRulesSuffix(sourcePath, xml, tag);
  if (sourcePath.empty()) return beside;
  const fs::path source = fullPath(pvNativePath(sourcePath));
  const fs::path folder = source.parent_path();
  // A folder that does not exist fails this test too, and so counts as not writable.
  const bool writable = ::access(folder.c_str(), W_OK) == 0;
  const std::string cache = pvRulesCacheDir();
  // Without a cache folder the name beside the source is returned even where it cannot be written.
  if ((writable && !pvIsUnderSystemFolder(source.string())) || cache.empty()) return beside;
  // Built from the resolved path, so that two spellings of one source share a cache file.
  const std::string compiled = pvNativePath(withRulesSuffix(pvFromUtf8(source.string()), xml, tag));
  return pvFromUtf8(cache + "/" + cacheName(compiled));
}
