#pragma once

#include "remote/ftp/items/pvftpitem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PVFtpConfig;

// The rules of the ZAR Uzevuvidevoz tree that need no window.

// Whether an edited label can name a folder, a server or a remote
// directory: not empty, not "." or "..", and without "/" (which the server
// would take as a path).
bool pvFtpTreeLabelAllowed(std::u16string_view text);

// "New Folder" inside the folder, or "New Folder(2)", "New Folder(3)" ...:
// the first path the configuration does not register.
std::u16string pvFtpNewFolderPath(const PVFtpConfig& config, std::u16string_view parentPath);

// The order of a node's children: remote paths without regard to case.
bool pvFtpTreeOrder(const PVFtpItem& a, const PVFtpItem& b);

// The path with the first occurrence of oldPath replaced by newPath (a
// renamed directory's descendant); unchanged when it holds none.
std::u16string pvFtpRebasePath(std::u16string_view path, std::u16string_view oldPath, std::u16string_view newPath);

// Whether local files dropped on a node of this kind are uploaded: only a
// server or a remote directory takes them.
bool pvFtpTreeTakesDrop(PVFtpItem::Kind kind);

// The bytes of a "PVFtpFile" drag: the 20-byte drop header (text offset 20,
// point 0, 0, non-client 0, wide 1), then the URLs as UTF-16 texts each
// ended by a null and one more null, in a block of 520 bytes per URL + 22.
std::vector<std::uint8_t> pvFtpFileDragBlock(const std::vector<std::u16string>& urls);
// The URLs a "PVFtpFile" block holds; none when it is not one.
std::vector<std::u16string> pvFtpFileDragUrls(const std::uint8_t* data, std::size_t size);

// The delayed activation after keyboard moves: the first move is announced
// at once (3842) and starts a 500 ms timer; a tick activates the selected
// node (3841) only once 300 ms have passed since the last move and no arrow
// key is held down. Times in milliseconds.
class PVFtpTreeActivation {
public:
  static constexpr int kTimerMs = 500;
  static constexpr int kQuietMs = 300;

  // A keyboard move; true when the move is to be announced and the timer started.
  bool OnKeyboardMove(std::int64_t now);
  // A tick of the timer; true when the node is to be activated (the timer stops).
  bool OnTick(std::int64_t now);
  void SetArrowHeld(bool held) { arrowHeld_ = held; }
  bool IsTimerRunning() const { return running_; }

private:
  std::int64_t lastMove_ = 0;
  bool running_ = false;
  bool arrowHeld_ = false;
};
