#include "forms/runtime/script/larkscriptfiles.h"

#include "base/pvrc/pvuserdirs.h"
#include "forms/framework/util/larkrcdata.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<std::string> readFile(const std::string& path) {
  // A folder of that name opens but throws at the first read.
  struct stat status{};
  if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

// The folder's "forms" folder, made with the folder and its parent when missing.
bool makeFormsFolderIn(const std::string& folder) {
  const std::size_t parent = folder.rfind('/');
  if (parent != std::string::npos && parent > 0) makeFolder(folder.substr(0, parent));
  return makeFolder(folder) && makeFolder(folder + "/forms");
}

}  // namespace

std::vector<std::string> LarkDeclarationsPaths() {
  std::vector<std::string> paths;
  if (std::string user = LarkUserDeclarationsPath(); !user.empty()) paths.push_back(std::move(user));
  if (std::string data = LarkToolkitFile(kLarkDeclarationsFile); !data.empty()) paths.push_back(std::move(data));
  return paths;
}

std::optional<std::vector<std::string>> LarkReadTrimmedLines(const std::string& path) {
  const std::optional<std::string> bytes = readFile(path);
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

std::string LarkCompileCopyPath(std::string_view fileName) {
  const std::string state = pvUserStateDir();
  return state.empty() ? std::string() : state + "/forms/" + std::string(fileName);
}

bool LarkWriteCompileCopy(std::string_view fileName, std::u16string_view text) {
  const std::string path = LarkCompileCopyPath(fileName);
  if (path.empty()) return false;
  const std::string state = pvUserStateDir();
  if (!makeFormsFolderIn(state)) return false;
  return writeNotFollowing(path, pvToUtf8(text));
}

std::string LarkUserDeclarationsPath() {
  const std::string config = pvUserConfigDir();
  return config.empty() ? std::string() : config + "/forms/" + std::string(kLarkDeclarationsFile);
}

bool LarkWriteUserDeclarations(std::u16string_view text) {
  const std::string path = LarkUserDeclarationsPath();
  if (path.empty()) return false;
  const std::string config = pvUserConfigDir();
  if (!makeFormsFolderIn(config)) return false;
  return writeNotFollowing(path, pvToUtf8(text));
}
