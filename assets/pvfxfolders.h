#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// The asset manager's questions about paths and folders, the texts its lists
// show, its filters, its two choosers and the resources check. Paths use "/"
// and take "\" as a separator too; folder paths that promise a trailing
// separator end in exactly one "/". Nothing here keeps state.

// Whether the web engine could be created when the program started.
bool FXHasWebBrowser();
// The product's name, the title of the asset manager's message boxes.
std::u16string FXGetProductName();
// The asset root folder (assets_path, read at start-up), with a trailing "/".
std::u16string FXGetAssetsRoot();
// The asset templates folder (assets_template_path, read at each call), with a trailing "/".
std::u16string FXGetTemplatesRoot();

// Through links: a folder, and anything but a folder.
bool FXIsDirectory(std::u16string_view path);
bool FXFileExists(std::u16string_view path);
// The text before the last separator; the root "/" for a path directly in
// it; empty without a separator. With trailing, a "/" is appended unless
// the result ends with one.
std::u16string FXGetParentFolder(std::u16string_view path, bool trailing);
// The text after the last separator, else after the last ":", else empty.
std::u16string FXGetFileName(std::u16string_view path);
// The path when no file has it, else the first free of "name(2).ext",
// "name(3).ext" ... (or "name(2)" without extension); folders do not count.
// Only a probe: a caller that makes the file takes FXCreateUniqueFile.
std::u16string FXMakeUniqueFileName(std::u16string_view path);
// Makes a new empty file under the path or the first free of its numbered
// names, created exclusively (never through a link): two callers at once
// never get the same file. None when the folder refuses.
std::optional<std::u16string> FXCreateUniqueFile(std::u16string_view path);
// Deletes the folder with everything in it; links are deleted, never their
// targets. Failures inside are passed over; the answer is whether the folder
// itself went.
bool FXDeleteFolderTree(std::u16string_view path);
// The local path of a file URL; empty for other URLs.
std::u16string FXUrlToPath(std::u16string_view url);
// The file URL of a path, a first "|" written ":".
std::u16string FXPathToUrl(std::u16string_view path);

// Whether the name matches one pattern of the list ("*.jpg;*.gif", ";" or
// "," between patterns); an empty list, "*" and "*.*" match every name.
bool FXMatchesFilter(std::u16string_view filters, std::u16string_view name);
// The whole text against the whole pattern: "*" any run, "?" one character,
// others equal ignoring case.
bool FXWildcardMatch(std::u16string_view pattern, std::u16string_view text);

// Kilobytes rounded up past each full one, grouped by ",", with "KB": 0KB, 1KB, 1,206KB.
std::u16string FXFormatFileSize(std::uint32_t bytes);
// The time in the user's locale: the short date, a blank, the time without seconds.
std::u16string FXFormatFileTime(std::time_t time);

// The folder the user chose (empty when cancelled or without a window).
std::u16string FXBrowseForFolder(std::u16string_view title, std::u16string_view initialFolder);
// An existing image file the user chose (empty when cancelled or without a window).
std::u16string FXBrowseImageFile();

// The notification code of the command being routed: 0 for a menu, 1 for
// an accelerator; 0 when no command is.
inline constexpr int kMenuNotifyCode = 0;
inline constexpr int kAcceleratorNotifyCode = 1;
int FXGetCommandNotifyCode();
// Marks the commands routed while it lives as coming from that source.
class FXCommandSourceScope {
public:
  explicit FXCommandSourceScope(int notifyCode);
  ~FXCommandSourceScope();
  FXCommandSourceScope(const FXCommandSourceScope&) = delete;
  FXCommandSourceScope& operator=(const FXCommandSourceScope&) = delete;

private:
  int previous_;
};

// The percentage of system resources in use when they run low, else 0
// ("go on"). This system keeps no such meter: always 0.
int FXGetResourcesInUse();
// The warning for that percentage, naming the product.
std::u16string FXFormatLowResourcesText(int percentInUse, std::u16string_view separator);
// The version a library reports of itself; libraries here report none: 0.
std::uint32_t FXGetDllVersion(std::u16string_view library);
