#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The asset drop commands' file access: whether a path is local, whether a
// file exists, reading a whole file or a text, copying a file, and where a
// copy may be written. Paths may be local paths, file: URLs or web and FTP
// URLs; relative ones are taken against the active document.

// What the assets layer asks of the network and of the application's
// modules; the shell lends it. Without one nothing remote is reached.
class PVFxNetwork {
public:
  virtual ~PVFxNetwork() = default;
  // Whether the URL can be fetched; error gets the check's status.
  virtual bool Exists(std::u16string_view url, int& error) = 0;
  // The URL's bytes; none after a failure (reported by the download).
  virtual std::optional<std::vector<std::uint8_t>> Download(std::u16string_view url) = 0;
  // The folder the application's modules add to the write roots; empty when none answers.
  virtual std::u16string ModuleWriteFolder() = 0;
};
// Lends the port (not owned); null takes it back.
void pvSetFxNetwork(PVFxNetwork* network);

// Whether the path lies inside one of the roots: the path's deepest
// existing folder and each root are resolved (dot steps and links), then
// compared folder by folder, with case. Empty roots are skipped.
bool pvIsInAssetRoot(std::u16string_view path, std::span<const std::u16string> roots);
// The folders drop commands and CopyAssetFile may write under, in the order
// they are tested: the active document's folder (of its local copy when it
// came from the network), assets_path, document_path, save_path and the
// modules' folder. Missing or empty ones are left out.
std::vector<std::u16string> pvFxWriteRoots();
// Whether the path lies inside a write root; a refusal shows the restricted
// access message when report is set.
bool pvFxCanWriteTo(std::u16string_view path, bool report);

// The asset root: assets_path as read at start-up, else as configured now;
// empty when it is empty.
std::u16string pvFxAssetsFolder();
// The active document's folder (of its local copy when it came from the
// network); empty without one.
std::u16string pvFxDocumentFolder();
// The local file path of the path resolved against the active document;
// empty when it has none.
std::u16string pvFxLocalFile(std::u16string_view path);
// Whether the path has a local file path.
bool pvFxIsLocal(std::u16string_view path);
// For a file: URL its local path (none when it has none); any other text as it is.
std::optional<std::u16string> pvFxLocalPath(std::u16string_view path);
void pvFxReportMissingFile(std::u16string_view path);

// Whether the file exists. Remote paths: the network's answer and its
// error. Local: error 0 when the file opens for reading; else false with
// the missing-file message when report is set (error untouched), else error 1.
bool pvFxFileExists(std::u16string_view path, int& error, bool report);

struct PVFxFileBytes {
  std::vector<std::uint8_t> bytes;
  int error = 0;  // 0 read, 1 cannot be opened, 2 no room
};
// The whole local file.
PVFxFileBytes pvFxReadLocalFile(std::u16string_view path);
// Local files with the missing-file message on failure; other paths downloaded.
std::optional<std::vector<std::uint8_t>> pvFxReadFile(std::u16string_view path);
// The file as text, decoded by its byte-order mark or the default encoding;
// a remote path through its recorded local copy. None (with the
// missing-file message) when no local file can be read.
std::optional<std::u16string> pvFxOpenTextFile(std::u16string_view path);

// Copies the file byte for byte. With needFolder the destination's folder
// must exist; without force an existing destination is kept and counts as
// done. True on success.
bool pvFxCopyFile(std::u16string_view source, std::u16string_view destination, bool force, bool needFolder);
