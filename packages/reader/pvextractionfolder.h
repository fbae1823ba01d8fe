#pragma once

#include "packages/zip/pvziparchive.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The private folder an opened package's files are extracted to: made by
// mkdtemp (mode 0700) under $XDG_RUNTIME_DIR/quenta, else under the user's
// cache folder, named from the package's base name and a random suffix.
// Removed with everything in it when the object goes; symbolic links in it
// are removed, never followed.
class PVExtractionFolder {
public:
  // None when no folder can be made.
  static std::optional<PVExtractionFolder> Make(std::string_view packagePath);
  PVExtractionFolder(PVExtractionFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  PVExtractionFolder& operator=(PVExtractionFolder&& other) noexcept;
  PVExtractionFolder(const PVExtractionFolder&) = delete;
  PVExtractionFolder& operator=(const PVExtractionFolder&) = delete;
  ~PVExtractionFolder() { Remove(); }

  // The folder's absolute path, ending in "/".
  const std::string& Path() const { return path_; }
  // Writes the archive's entry to the file of those folder parts below the
  // folder (pvSplitPackagePath), making the folders on the way; a file
  // there is replaced. Files are created below the folder only, and no
  // symbolic link is followed.
  PVZipReadResult Extract(PVZipArchive& archive, std::string_view entry, const std::vector<std::string>& parts);

private:
  explicit PVExtractionFolder(std::string path) : path_(std::move(path)) {}
  void Remove();

  std::string path_;
};
