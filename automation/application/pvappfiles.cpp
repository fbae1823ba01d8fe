/*
 * Makes uniquely named files, tests paths and copies files for the Application object, on top of
 * std::filesystem and POSIX calls. Paths arrive as UTF-16 and are turned into UTF-8 before they
 * reach the system. Failures come back as false or an empty name, with no exception from the
 * file-system queries, which all take an error code. No state is kept between calls.
 */
#include "automation/application/pvappfiles.h"

#include "platform/text/pvutf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path pathOf(std::u16string_view text) { return fs::path(pvToUtf8(text)); }

// The name with its extension (from the last ".") replaced by the given one.
std::string withExtension(std::string name, std::string_view extension) {
  // The names passed in end in ".tmp", so the last dot is that one and dots in a prefix survive:
  // "v1.200B7.tmp" with "txt" gives "v1.200B7.txt".
  if (extension.empty()) return name;
  const auto dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  if (extension.front() != '.') name += '.';
  name += extension;
  return name;
}

bool createExclusive(const fs::path& path) {
  // O_EXCL makes the test for existence and the creation one step, so two programs can't both get
  // the same name.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

std::u16string pvUniqueFileName(std::u16string_view folder, std::u16string_view prefix,
                                std::u16string_view extension) {
  const fs::path directory = pathOf(folder);
  const std::string start = pvToUtf8(prefix);
  const std::string tail = pvToUtf8(extension);
  std::mt19937 numbers(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    // With the prefix "log", the number 0x1A2B and the extension "txt", the first round tries
    // "log1A2B.txt" and round 3 tries "log31A2B.txt". At most 100 times 16 names are tried.
    const std::string stem = attempt == 0 ? start : start + std::to_string(attempt);
    for (int pick = 0; pick < 16; ++pick) {
      char unique[8];
      std::snprintf(unique, sizeof unique, "%04X", static_cast<unsigned>(numbers() & 0xFFFF));
      const fs::path candidate = directory / withExtension(stem + unique + ".tmp", tail);
      if (createExclusive(candidate)) return pvFromUtf8(candidate.string());
      // Relies on createExclusive doing nothing after a failed open that could change errno. Only
      // a name already taken is worth another number.
      if (errno != EEXIST) break;  // the folder refuses: the next prefix
    }
  }
  return {};
}

bool pvIsRegularFile(std::u16string_view path) {
  std::error_code error;
  return fs::is_regular_file(pathOf(path), error);
}

bool pvIsReadableFile(std::u16string_view path) {
  // The type is tested first because access alone would also accept a folder.
  return pvIsRegularFile(path) && ::access(pathOf(path).c_str(), R_OK) == 0;
}

bool pvIsWritableFile(std::u16string_view path) {
  return pvIsRegularFile(path) && ::access(pathOf(path).c_str(), W_OK) == 0;
}

bool pvIsWritableFolder(std::u16string_view path) {
  std::error_code error;
  const fs::path folder = pathOf(path);
  // Creating an entry in a folder takes both write and search permission, hence the two flags.
  return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool pvCopyAssetFile(std::u16string_view source, std::u16string_view destination, bool force) {
  const fs::path from = pathOf(source);
  const fs::path to = pathOf(destination);
  std::error_code error;
  if (to.has_parent_path()) fs::create_directories(to.parent_path(), error);
  // Comes before the look at the source, so a kept destination counts as done even if the source
  // is missing.
  if (fs::exists(to, error) && !force) return true;
  if (!fs::is_regular_file(from, error)) return false;
  return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) && !error;
}
