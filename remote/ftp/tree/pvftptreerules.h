#pragma once

#include "remote/ftp/items/pvftpitem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class PVFtpConfig;

// The rules of the ZAR Uzevuvidevoz tree that need no window.

// Whether an edited label can name a folder, a server or a remote
// directory: not empty, not "." or "..", and without "/" (which the server
// would take as a path).
bool pvFtpTreeLabelAllowed(std::u16string_view text);

// "New Folder", or "New Folder(2)", "New Folder(3)" ...: the first name not taken.
std::u16string pvFtpNewFolderName(const std::function<bool(std::u16string_view)>& taken);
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

// The feedback of a drag over the tree: a line scrolled every 250 ms while
// the cursor is within 15 pixels of the top or the bottom edge, and a node
// with hidden children expanded once the cursor has rested on it for 5 s.
class PVFtpTreeDragFeedback {
public:
  static constexpr int kEdgePixels = 15;
  static constexpr int kScrollMs = 250;
  static constexpr int kHoverMs = 5000;

  enum class Scroll { kNone, kUp, kDown };
  // The zone of a point at y in a window of the height.
  static Scroll ScrollAt(int y, int height);

  enum class Hover { kKeep, kStop, kStart };
  // The node under the cursor (null: none) and whether it has children not
  // shown: what the hover timer does. A new node stops it, and starts it
  // again when it can be expanded.
  Hover OnHover(const void* node, bool expandable);
  void Clear() { hover_ = nullptr; }

private:
  const void* hover_ = nullptr;
};
