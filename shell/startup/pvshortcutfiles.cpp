/*
 * Turns a name given to the open command into a local path or a remote URL. A name that is not
 * remote is unquoted, normalised and followed through a symbolic link, and only then tested for a
 * shortcut extension; the shortcut's URL comes from a small INI reader. A result of none from
 * pvResolveOpenName means that the message has already been shown.
 */
#include "shell/startup/pvshortcutfiles.h"

#include "base/core/pvformat.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlkinds.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/docroad/pvdocpaths.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr PVUInt16 kMsgUnusableShortcut = 7010;

std::u16string_view trimmed(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r')) text.remove_suffix(1);
  return text;
}

// `suffix` must be in lower case: only the text is folded, and only its letters A to Z.
bool endsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
  if (text.size() < suffix.size()) return false;
  text = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

// Quotation marks around a name, as a shell hands it over, are dropped.
std::u16string unquoted(std::u16string_view name) {
  if (!name.empty() && name.front() == u'"') name.remove_prefix(1);
  // Whatever follows the last quotation mark goes too: "/a/b c.txt" x, with the marks, gives /a/b
  // c.txt.
  const std::size_t quote = name.rfind(u'"');
  if (quote != std::u16string_view::npos) name = name.substr(0, quote);
  return std::u16string(name);
}

std::u16string followSymlink(const std::u16string& path) {
  std::error_code ec;
  const std::filesystem::path native(pvNativePath(path));
  if (!std::filesystem::is_symlink(native, ec)) return path;
  // canonical fails on a dangling link; the link's own path is then kept.
  const std::filesystem::path target = std::filesystem::canonical(native, ec);
  return ec ? path : pvFromUtf8(target.string());
}

}  // namespace

// The first matching key wins, and an empty value is returned as such, not as missing. Only the
// first "=" splits a line: "Key=a=b" gives "a=b".
std::optional<std::u16string> pvReadIniFileValue(std::u16string_view path, std::u16string_view section,
                                                  std::u16string_view key) {
  // Opened as binary, so lines ended by CR LF keep their CR until trimmed() drops it.
  std::ifstream in(pvNativePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  bool inSection = false;
  std::string line;
  while (std::getline(in, line)) {
    const std::u16string wide = pvFromUtf8(line);
    const std::u16string_view text = trimmed(wide);
    if (text.starts_with(u'[')) {
      inSection = text.size() >= 2 && text.back() == u']' && text.substr(1, text.size() - 2) == section;
      continue;
    }
    if (!inSection) continue;
    const std::size_t equals = text.find(u'=');
    if (equals != std::u16string_view::npos && trimmed(text.substr(0, equals)) == key)
      return std::u16string(trimmed(text.substr(equals + 1)));
  }
  return std::nullopt;
}

std::optional<std::u16string> pvReadShortcutUrl(std::u16string_view path) {
  if (endsWithNoCase(path, u".url")) return pvReadIniFileValue(path, u"InternetShortcut", u"URL");
  // A missing Type is an empty optional, which does not equal "Link".
  if (endsWithNoCase(path, u".desktop") && pvReadIniFileValue(path, u"Desktop Entry", u"Type") == u"Link")
    return pvReadIniFileValue(path, u"Desktop Entry", u"URL");
  return std::nullopt;
}

std::optional<std::u16string> pvResolveOpenName(std::u16string_view name) {
  const std::u16string given(name);
  if (pvIsRemoteUrl(given.c_str())) return given;
  // The link is followed before the extension is looked at, so a link "a" to "b.url" is handled as
  // a shortcut.
  const std::u16string path = followSymlink(pvNormalDocumentPath(unquoted(name)));
  const bool shortcut = endsWithNoCase(path, u".url") || endsWithNoCase(path, u".desktop");
  if (!shortcut) return path;
  const std::optional<std::u16string> url = pvReadShortcutUrl(path);
  // A desktop file that is no link is an ordinary file.
  if (!url && endsWithNoCase(path, u".desktop")) return path;
  const std::u16string text = url.value_or(u"");
  PVUrl parsed(text.c_str());
  const PVWChar* local = parsed.IsValid() && parsed.GetKind() == kUrlFile ? parsed.GetLocalPath(nullptr) : nullptr;
  if (!local || !*local) {
    std::u16string message;
    pvErrorBox(pvFormatMessageString(message, kMsgUnusableShortcut, text.c_str()).c_str());
    return std::nullopt;
  }
  // Copied because `parsed` ends with this call. A shortcut that points to another shortcut is not
  // resolved further.
  return std::u16string(local);
}
