/*
 * Answers the asset manager's questions about folders, names, times and products, mostly by
 * wrapping path, settings and dialog helpers. Folder paths pass through folderWithSeparator, so
 * they can be compared as text. The numbered names feed both a plain probe and an exclusive
 * creation. The one value kept between calls is the notify code, which FXCommandSourceScope sets
 * and puts back.
 */
#include "assets/pvfxfolders.h"

#include "assets/pvassetmessages.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/core/pvsizetext.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvtextedits.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "base/urls/pvfilefilter.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvurlpaths.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvnoticedialogs.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/customization/pvcustomizationfolders.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

std::u16string folderWithSeparator(std::u16string_view path) {
  return pvEnsureTrailingChar(pvNormalizeSeparators(path), u'/');
}

// The heap text is copied and freed here; a null result gives the fallback as written, with
// "${PVDIR}" not expanded.
std::u16string iniString(const char16_t* name, const char16_t* fallback) {
  const HeapText value(pvGetIniString(name, fallback));
  return value ? std::u16string(value.get()) : std::u16string(fallback);
}

// An empty path and a failed stat both give false, so FXIsDirectory and FXFileExists can both be
// false for one path.
bool statOf(std::u16string_view path, struct stat& info) {
  return !path.empty() && ::stat(pvNativePath(path).c_str(), &info) == 0;
}

std::size_t lastSeparator(std::u16string_view path) { return path.find_last_of(u"/\\"); }

// The numbered names of a path: "name(2).ext" for n = 2 and so on; the path
// itself for n = 1. The extension is the file name's, after its last "." but
// a leading one.
class NumberedNames {
public:
  explicit NumberedNames(std::u16string_view path) {
    const std::size_t nameStart = lastSeparator(path) == std::u16string_view::npos ? 0 : lastSeparator(path) + 1;
    const std::size_t dot = path.rfind(u'.');
    // The dot must lie after the first character of the name. "/a.b/c" has its dot in a folder and
    // "/a/.profile" at the start of the name, so neither has an extension, while "/a/b.tar.gz"
    // splits before ".gz" and numbers as "/a/b.tar(2).gz".
    if (dot != std::u16string_view::npos && dot > nameStart) {
      base_ = path.substr(0, dot);
      extension_ = path.substr(dot);
    } else {
      base_ = path;
    }
  }
  std::u16string operator()(int n) const {
    if (n == 1) return base_ + extension_;
    return base_ + u"(" + pvFromUtf8(std::to_string(n)) + u")" + extension_;
  }

private:
  std::u16string base_;
  std::u16string extension_;  // with its dot
};

// Empties the folder but leaves the folder itself to the caller. Each removal has its own error
// code, so one stubborn entry does not stop its siblings; only a failure to read the folder ends
// the loop.
void deleteTree(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    // is_directory follows links, so the link test is needed to keep the recursion out of a linked
    // folder.
    if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
      deleteTree(entry->path());
      fs::remove(entry->path(), ignored);
    } else {
      fs::remove(entry->path(), ignored);  // a link goes, its target stays
    }
  }
}

// Composite forms are spelled out first, as their seconds are hidden: "%T" becomes "%H:%M:%S", and
// removing "%S" with the ":" before it leaves "%H:%M". "%r" is expanded only when it is the whole
// format, and ends as "%I:%M %p".
std::string withoutSeconds(std::string format) {
  if (format == "%r") format = "%I:%M:%S %p";
  for (std::size_t at; (at = format.find("%T")) != std::string::npos;) format.replace(at, 2, "%H:%M:%S");
  for (std::size_t at; (at = format.find("%S")) != std::string::npos;) {
    std::size_t from = at;
    if (from > 0 && (format[from - 1] == ':' || format[from - 1] == '.')) --from;
    format.erase(from, at + 2 - from);
  }
  return format;
}

int gCommandNotifyCode = 0;

}  // namespace

bool FXHasWebBrowser() { return gEngine && gEngine->GetHost() && gEngine->GetHost()->IsBrowserAvailable(); }

namespace {

// The user's own asset root, filled from the shipped one the first time; the shipped root stays as it is.
void seedUserRoot(const std::u16string& shipped, const std::u16string& own) {
  std::error_code error;
  const fs::path target(pvNativePath(own));
  // An existing target is never filled again, so what the user changed or deleted there stays that
  // way.
  if (fs::exists(target, error) || !FXIsDirectory(shipped)) return;
  // fs::copy makes no missing parent folders. Errors go into the code and are not reported, so the
  // root is returned either way.
  fs::create_directories(target.parent_path(), error);
  fs::copy(pvNativePath(shipped), target, fs::copy_options::recursive | fs::copy_options::skip_symlinks, error);
}

}  // namespace

std::u16string FXGetAssetsRoot() {
  const PVSettingText& setting = pvSettings().assets_path;
  // The setting wins over the ini value, which has its own default.
  const std::u16string root =
      folderWithSeparator(setting ? *setting : iniString(u"assets_path", u"${PVDIR}\\Assets"));
  // The user's own root, the default where the user has a folder, starts as a copy of the shipped one.
  if (!pvPerUserFolder().empty() && root == folderWithSeparator(pvPerUserFolder() + u"/Assets")) {
    // Reached only when the root is the default place in the user's folder; a root set elsewhere
    // is used as it is.
    const HeapText shipped(pvPrependPvdir(u"Assets"));
    if (shipped) seedUserRoot(folderWithSeparator(shipped.get()), root);
  }
  return root;
}

std::u16string FXGetTemplatesRoot() {
  return folderWithSeparator(iniString(u"assets_template_path", u"${PVDIR}\\Asset Templates"));
}

bool FXIsDirectory(std::u16string_view path) {
  struct stat info {};
  return statOf(path, info) && S_ISDIR(info.st_mode);
}

bool FXFileExists(std::u16string_view path) {
  struct stat info {};
  return statOf(path, info) && !S_ISDIR(info.st_mode);
}

std::u16string FXGetParentFolder(std::u16string_view path, bool trailing) {
  const std::size_t last = lastSeparator(path);
  std::u16string parent;
  // A separator at position 0 would leave an empty parent, so "/a" gives "/". For "/a/b" the text
  // before position 2 gives "/a".
  if (last == 0)
    parent = u"/";
  else if (last != std::u16string_view::npos)
    parent = pvNormalizeSeparators(path.substr(0, last));
  return trailing ? pvEnsureTrailingChar(parent, u'/') : parent;
}

std::u16string FXGetFileName(std::u16string_view path) {
  std::size_t last = lastSeparator(path);
  // The colon counts only when there is no separator: "C:pic.jpg" gives "pic.jpg". A bare
  // "pic.jpg" gives an empty text, not itself, and so does a path that ends in a separator.
  if (last == std::u16string_view::npos) last = path.rfind(u':');
  if (last == std::u16string_view::npos) return {};
  return std::u16string(path.substr(last + 1));
}

std::u16string FXMakeUniqueFileName(std::u16string_view path) {
  const NumberedNames names(path);
  // Starts at 1, the path itself. The answer can be outdated at once, as nothing reserves the
  // name.
  for (int n = 1;; ++n)
    if (std::u16string candidate = names(n); !FXFileExists(candidate)) return candidate;
}

std::optional<std::u16string> FXCreateUniqueFile(std::u16string_view path) {
  const NumberedNames names(path);
  for (int n = 1; n < 100000; ++n) {
    std::u16string candidate = names(n);
    // O_EXCL lets the system test and create in one step. Unlike in FXMakeUniqueFileName, a folder
    // or a dangling link of that name counts as taken.
    const int fd = ::open(pvNativePath(candidate).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return candidate;
    }
    // Only a taken name is worth another number. A missing folder or a denied right would fail for
    // each of them, so the search ends at once.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool FXDeleteFolderTree(std::u16string_view path) {
  const fs::path folder(pvNativePath(path));
  std::error_code error;
  if (fs::is_symlink(folder, error)) return false;  // not a folder of its own: nothing of its target goes
  deleteTree(folder);
  // rmdir takes only an empty folder, so anything deleteTree could not remove makes the answer
  // false.
  return ::rmdir(folder.c_str()) == 0;
}

std::u16string FXUrlToPath(std::u16string_view url) {
  const std::u16string text(url);
  const HeapText path(pvUrlToFilePath(text.c_str()));
  return path ? std::u16string(path.get()) : std::u16string();
}

std::u16string FXPathToUrl(std::u16string_view path) {
  const std::u16string text(path);
  const HeapText url(pvPathToFileUrl(text.c_str()));
  if (!url) return {};
  // Only the bar form of a drive ("file:///C|/") changes: on this system a
  // "|" elsewhere is part of a name.
  std::u16string result(url.get());
  constexpr std::u16string_view kPrefix = u"file:///";
  const std::size_t drive = kPrefix.size();
  if (result.starts_with(kPrefix) && result.size() > drive + 1 && result[drive + 1] == u'|' &&
      ((result[drive] >= u'A' && result[drive] <= u'Z') || (result[drive] >= u'a' && result[drive] <= u'z')))
    result[drive + 1] = u':';
  return result;
}

bool FXMatchesFilter(std::u16string_view filters, std::u16string_view name) {
  return pvMatchesFileFilter(filters, name);
}

bool FXWildcardMatch(std::u16string_view pattern, std::u16string_view text) { return pvWildcardMatch(pattern, text); }

std::u16string FXFormatFileSize(std::uint32_t bytes) { return pvFileSizeText(bytes); }

std::u16string FXFormatFileTime(std::time_t time) {
  // Dates and times follow the user's environment without changing the locale of the process. The
  // fallback is a duplicate because the global locale itself must not be passed to freelocale.
  const locale_t user = ::newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  const locale_t used = user ? user : ::duplocale(LC_GLOBAL_LOCALE);
  std::tm local{};
  ::localtime_r(&time, &local);
  const std::string format =
      std::string(::nl_langinfo_l(D_FMT, used)) + " " + withoutSeconds(::nl_langinfo_l(T_FMT, used));
  char text[128];
  // Gives 0 when the text does not fit in the 128 bytes, and the result is then empty. A "%p" can
  // be empty in some locales, which leaves the blank that is trimmed below.
  const std::size_t length = ::strftime_l(text, sizeof text, format.c_str(), &local, used);
  ::freelocale(used);
  std::string result(text, length);
  while (!result.empty() && result.back() == ' ') result.pop_back();
  return pvFromUtf8(result);
}

std::u16string FXBrowseForFolder(std::u16string_view title, std::u16string_view initialFolder) {
  const std::u16string shownTitle(title);
  return pvChooseFolder(shownTitle.c_str(), initialFolder).value_or(u"");
}

std::u16string FXBrowseImageFile() {
  PVFileDialogRequest request;
  const std::u16string_view filters = pvU16View(pvLoadMessage(fxmsg::kImageFileFilters));
  // The message holds pairs of label and pattern with "|" between them. In "Images|*.png|All|*.*"
  // the first round finds bars at 6 and 12 and goes on at 13; the second finds no closing bar and
  // takes the rest. A last label without a pattern is dropped.
  for (std::size_t from = 0; from < filters.size();) {
    const std::size_t bar = filters.find(u'|', from);
    const std::size_t next = bar == std::u16string_view::npos ? filters.size() : filters.find(u'|', bar + 1);
    if (bar == std::u16string_view::npos) break;
    const std::size_t end = next == std::u16string_view::npos ? filters.size() : next;
    request.filters.push_back({std::u16string(filters.substr(from, bar - from)),
                               std::u16string(filters.substr(bar + 1, end - bar - 1))});
    from = end + 1;
  }
  request.mustExist = true;
  return pvChooseFile(request).value_or(u"");
}

int FXGetCommandNotifyCode() { return gCommandNotifyCode; }

// Saves the code it replaces, so scopes can nest; they must end in reverse order, as locals do.
FXCommandSourceScope::FXCommandSourceScope(int notifyCode) : previous_(gCommandNotifyCode) {
  gCommandNotifyCode = notifyCode;
}

FXCommandSourceScope::~FXCommandSourceScope() { gCommandNotifyCode = previous_; }

int FXGetResourcesInUse() { return 0; }

std::u16string FXGetProductName() {
  // Without an engine or host the product is taken to be kQuentaProduct; a code that matches
  // neither product gives an empty name.
  const int code = gEngine && gEngine->GetHost() ? gEngine->GetHost()->GetProductCode() : PVEngineHost::kQuentaProduct;
  if (code == PVEngineHost::kQuentaProduct) return std::u16string(pvU16View(pvLoadMessage(fxmsg::kQuentaProductName)));
  if (code == PVEngineHost::kHtmlEditorProduct)
    return std::u16string(pvU16View(pvLoadMessage(fxmsg::kHtmlEditorProductName)));
  return {};
}

std::u16string FXFormatLowResourcesText(int percentInUse, std::u16string_view separator) {
  const std::u16string product = FXGetProductName();
  std::u16string text;
  return pvFormatMessageString(text, fxmsg::kLowResources, percentInUse, std::u16string(separator), product);
}

std::uint32_t FXGetDllVersion(std::u16string_view) { return 0; }
