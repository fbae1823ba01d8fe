#include "forms/runtime/script/larkscriptfiles.h"

#include "base/pvrc/pvuserdirs.h"
#include "forms/framework/util/larkrcdata.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool makeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST; }

// Replaces the file's content, never through a symbolic link; false when
// it cannot be opened or not all of it was written.
bool writeNotFollowing(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += std::size_t(n);
  }
  const bool closed = ::close(fd) == 0;
  return closed && written == bytes.size();
}

// The file of the name in the "forms" folder below the base folder; empty when the base is unknown.
std::string formsFile(const std::string& base, std::string_view name) {
  return base.empty() ? std::string() : base + "/forms/" + std::string(name);
}

// Writes the text as UTF-8 into that file, never through a symbolic link; the
// "forms" folder is made with the base and its parent when missing.
bool writeFormsFile(const std::string& base, std::string_view name, std::u16string_view text) {
  const std::string path = formsFile(base, name);
  if (path.empty()) return false;
  const std::size_t parent = base.rfind('/');
  if (parent != std::string::npos && parent > 0) makeFolder(base.substr(0, parent));
  if (!makeFolder(base) || !makeFolder(base + "/forms")) return false;
  return writeNotFollowing(path, pvToUtf8(text));
}

}  // namespace

std::vector<std::string> LarkDeclarationsPaths() {
  std::vector<std::string> paths;
  if (std::string user = LarkUserDeclarationsPath(); !user.empty()) paths.push_back(std::move(user));
  if (std::string data = LarkToolkitFile(kLarkDeclarationsFile); !data.empty()) paths.push_back(std::move(data));
  return paths;
}

std::optional<std::vector<std::string>> LarkReadTrimmedLines(const std::string& path) {
  const std::optional<std::string> bytes = LarkReadRegularFile(path);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  std::string_view rest(*bytes);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    const std::size_t last = line.find_last_not_of(" \t\r\f\v");
    lines.emplace_back(last == std::string_view::npos ? std::string_view{} : line.substr(0, last + 1));
  }
  return lines;
}

std::string LarkCompileCopyPath(std::string_view fileName) { return formsFile(pvUserStateDir(), fileName); }

bool LarkWriteCompileCopy(std::string_view fileName, std::u16string_view text) {
  return writeFormsFile(pvUserStateDir(), fileName, text);
}

std::string LarkUserDeclarationsPath() { return formsFile(pvUserConfigDir(), kLarkDeclarationsFile); }

bool LarkWriteUserDeclarations(std::u16string_view text) {
  return writeFormsFile(pvUserConfigDir(), kLarkDeclarationsFile, text);
}
