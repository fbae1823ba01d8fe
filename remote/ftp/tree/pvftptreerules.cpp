#include "remote/ftp/tree/pvftptreerules.h"

#include "platform/text/pvcase.h"
#include "remote/ftp/neighborhood/pvftpconfig.h"

#include <functional>
#include <string>

namespace {

constexpr std::size_t kDropHeaderBytes = 20;
constexpr std::size_t kBytesPerUrl = 520;

void putInt32(std::vector<std::uint8_t>& block, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) block[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

std::uint32_t getInt32(const std::uint8_t* data) {
  return std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16 |
         std::uint32_t(data[3]) << 24;
}

}  // namespace

bool pvFtpTreeLabelAllowed(std::u16string_view text) {
  return !text.empty() && text != u"." && text != u".." && text.find(u'/') == std::u16string_view::npos;
}

std::u16string pvFtpNewFolderName(const std::function<bool(std::u16string_view)>& taken) {
  const std::u16string base = u"New Folder";
  std::u16string name = base;
  for (int counter = 2; taken(name); ++counter) {
    const std::string number = std::to_string(counter);
    name = base + u"(" + std::u16string(number.begin(), number.end()) + u")";
  }
  return name;
}

std::u16string pvFtpNewFolderPath(const PVFtpConfig& config, std::u16string_view parentPath) {
  const std::u16string prefix = std::u16string(parentPath) + u"\\";
  return prefix + pvFtpNewFolderName([&](std::u16string_view name) { return config.FindFolder(prefix + std::u16string(name)); });
}

bool pvFtpTreeOrder(const PVFtpItem& a, const PVFtpItem& b) {
  const std::u16string& x = a.remotePath;
  const std::u16string& y = b.remotePath;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    const PVWChar cx = pvToUpper(x[i]), cy = pvToUpper(y[i]);
    if (cx != cy) return cx < cy;
  }
  return x.size() < y.size();
}

std::u16string pvFtpRebasePath(std::u16string_view path, std::u16string_view oldPath, std::u16string_view newPath) {
  std::u16string rebased(path);
  const std::size_t at = oldPath.empty() ? std::u16string::npos : rebased.find(oldPath);
  if (at != std::u16string::npos) rebased.replace(at, oldPath.size(), newPath);
  return rebased;
}

bool pvFtpTreeTakesDrop(PVFtpItem::Kind kind) {
  return kind == PVFtpItem::kServer || kind == PVFtpItem::kRemoteDirectory;
}

std::vector<std::uint8_t> pvFtpFileDragBlock(const std::vector<std::u16string>& urls) {
  std::vector<std::uint8_t> block(kBytesPerUrl * urls.size() + 22, 0);
  putInt32(block, 0, kDropHeaderBytes);
  putInt32(block, 16, 1);
  std::size_t at = kDropHeaderBytes;
  for (const std::u16string& url : urls) {
    for (char16_t c : url) {
      if (at + 4 > block.size()) break;  // a URL longer than its share is cut
      block[at++] = std::uint8_t(c);
      block[at++] = std::uint8_t(c >> 8);
    }
    at += 2;  // its null
  }
  return block;
}

std::vector<std::u16string> pvFtpFileDragUrls(const std::uint8_t* data, std::size_t size) {
  std::vector<std::u16string> urls;
  if (size < kDropHeaderBytes + 2 || getInt32(data) != kDropHeaderBytes || getInt32(data + 16) != 1) return urls;
  std::u16string current;
  for (std::size_t at = kDropHeaderBytes; at + 1 < size; at += 2) {
    const char16_t c = char16_t(data[at] | data[at + 1] << 8);
    if (c != 0) {
      current += c;
      continue;
    }
    if (current.empty()) break;
    urls.push_back(std::move(current));
    current.clear();
  }
  return urls;
}

bool PVFtpTreeActivation::OnKeyboardMove(std::int64_t now) {
  lastMove_ = now;
  if (running_) return false;
  running_ = true;
  return true;
}

bool PVFtpTreeActivation::OnTick(std::int64_t now) {
  if (!running_ || now - lastMove_ < kQuietMs || arrowHeld_) return false;
  running_ = false;
  return true;
}

PVFtpTreeDragFeedback::Scroll PVFtpTreeDragFeedback::ScrollAt(int y, int height) {
  const int fromBottom = height - y;
  if (y < kEdgePixels && y < fromBottom) return Scroll::kUp;
  if (fromBottom < kEdgePixels && fromBottom <= y) return Scroll::kDown;
  return Scroll::kNone;
}

PVFtpTreeDragFeedback::Hover PVFtpTreeDragFeedback::OnHover(const void* node, bool expandable) {
  if (node == hover_) return Hover::kKeep;
  hover_ = node;
  return node && expandable ? Hover::kStart : Hover::kStop;
}
