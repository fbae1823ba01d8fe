/*
 * Loads and saves the link an asset folder keeps in its shortcut file, and sorts link URLs by
 * scheme. Reading turns the file's bytes into UTF-16 and picks two keys out of one section;
 * writing rebuilds the text and swaps it in by a rename. Both take the file's location from one
 * helper, so they agree on it. The URL functions touch no file and can be given the value that
 * reading returned.
 */
#include "assets/trees/fxassetsurl.h"

#include "assets/namespace/fxnamespace.h"
#include "assets/pvfxfolders.h"
#include "base/urls/pvurl.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

constexpr std::u16string_view kSection = u"InternetShortcut";
constexpr std::u16string_view kUrlKey = u"URL";
constexpr std::u16string_view kModifiedKey = u"Modified";

std::string shortcutPath(std::u16string_view folder) {
  return pvToUtf8(FXNamespace::ChildPath(folder, kFXAssetsUrlFile));
}

std::u16string_view trimmed(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

FXAssetsUrl FXReadAssetsUrl(std::u16string_view folder) {
  FXAssetsUrl values;
  std::ifstream in(shortcutPath(folder), std::ios::binary);
  if (!in) return values;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::u16string text = pvFromUtf8(bytes);
  // A leading U+FEFF would hide the "[" of the first line and with it the section.
  if (text.starts_with(u'\xFEFF')) text.erase(0, 1);
  bool inSection = false;
  std::u16string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find(u'\n');
    const std::u16string_view line = trimmed(rest.substr(0, end));
    // A last line without a newline empties rest, which ends the loop.
    rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
    if (line.starts_with(u'[')) {
      const std::size_t close = line.find(u']');
      // For "[InternetShortcut]" the bracket is at 17, so substr(1, 16) is the bare name. A header
      // without "]" closes the current section.
      inSection = close != std::u16string_view::npos && pvEqualNoCase(trimmed(line.substr(1, close - 1)), kSection);
      continue;
    }
    const std::size_t equals = line.find(u'=');
    if (!inSection || equals == std::u16string_view::npos) continue;
    const std::u16string_view key = trimmed(line.substr(0, equals));
    const std::u16string value(trimmed(line.substr(equals + 1)));
    // The first occurrence of a key wins, even when its value is empty.
    if (pvEqualNoCase(key, kUrlKey) && !values.url) values.url = value;
    else if (pvEqualNoCase(key, kModifiedKey) && !values.modified) values.modified = value;
  }
  return values;
}

bool FXWriteAssetsUrl(std::u16string_view folder, const FXAssetsUrl& values) {
  std::u16string text = u"[InternetShortcut]\r\n";
  if (values.url) text += u"URL=" + *values.url + u"\r\n";
  if (values.modified) text += u"Modified=" + *values.modified + u"\r\n";
  const std::string path = shortcutPath(folder);
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << pvToUtf8(text);
    if (!out.flush()) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

FXLinkKind FXLinkKindOf(std::u16string_view url) {
  if (url.empty()) return FXLinkKind::kNone;
  const std::u16string text(url);
  PVUrl parsed(text.c_str());
  // The scheme has to be non-null before a string_view is built from it.
  if (!parsed.IsValid() || !parsed.GetScheme()) return FXLinkKind::kNone;
  const std::u16string_view scheme = parsed.GetScheme();
  if (pvEqualNoCase(scheme, u"file")) return FXLinkKind::kFavorites;
  // A secure link is as good as a plain one.
  if (pvEqualNoCase(scheme, u"http") || pvEqualNoCase(scheme, u"https")) return FXLinkKind::kRemote;
  return FXLinkKind::kOther;
}

std::u16string FXLinkLocalPath(std::u16string_view url) {
  return FXLinkKindOf(url) == FXLinkKind::kFavorites ? FXUrlToPath(url) : std::u16string();
}
