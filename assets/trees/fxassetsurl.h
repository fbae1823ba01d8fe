#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Internet-shortcut file "Assets.url" of an asset folder: one section,
// "InternetShortcut", with the link target ("URL") and, for mirrored remote
// folders, the last modification stamp seen ("Modified"). Values have no
// length limit; the file is written whole.

inline constexpr char16_t kFXAssetsUrlFile[] = u"Assets.url";

struct FXAssetsUrl {
  std::optional<std::u16string> url;
  std::optional<std::u16string> modified;
};

// The folder's file; nothing in it when it is missing or unreadable.
FXAssetsUrl FXReadAssetsUrl(std::u16string_view folder);
// Writes the file whole (through a temporary file renamed over it); false when it cannot be written.
bool FXWriteAssetsUrl(std::u16string_view folder, const FXAssetsUrl& values);

// What a folder's link makes it.
enum class FXLinkKind {
  kNone,       // no link, or a value that cannot be read as a URL
  kFavorites,  // file: the link's target is an asset folder elsewhere on disk
  kRemote,     // http or https: the folder stands for one on a web server
  kOther,      // a URL of another scheme (ftp, javascript, data ...): no link, and no page
};
FXLinkKind FXLinkKindOf(std::u16string_view url);
// The local path a file URL names; empty for other URLs.
std::u16string FXLinkLocalPath(std::u16string_view url);
