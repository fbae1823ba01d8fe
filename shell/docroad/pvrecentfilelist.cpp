/*
 * Holds a bounded, most-recent-first list of paths and URLs and moves it to and from numbered
 * profile values. Add and Remove change only the list in memory, so WriteList must run after them
 * for the change to last. ReadList discards what was held before.
 */
#include "shell/docroad/pvrecentfilelist.h"

#include "platform/text/pvcase.h"
#include "platform/registry/pvappprofile.h"
#include "shell/docroad/pvrecentlabels.h"

#include <algorithm>

namespace {

constexpr std::size_t kDisplayLength = 30;

// One remote side is enough to require an exact match, because the path in a URL may depend on
// case.
bool samePath(std::u16string_view a, std::u16string_view b) {
  return pvIsRemoteUrl(a) || pvIsRemoteUrl(b) ? a == b : pvEqualNoCase(a, b);
}

}  // namespace

PVRecentFileList::PVRecentFileList(std::u16string section, std::u16string entryFormat, std::size_t size)
    : section_(std::move(section)), format_(std::move(entryFormat)), size_(size) {}

void PVRecentFileList::Add(std::u16string_view path) {
  if (size_ == 0 || path.empty()) return;
  // Erasing first keeps a path from appearing twice: B added to a, b, c gives B, a, c.
  std::erase_if(entries_, [&](const std::u16string& entry) { return samePath(entry, path); });
  entries_.insert(entries_.begin(), std::u16string(path));
  if (entries_.size() > size_) entries_.resize(size_);
}

bool PVRecentFileList::Remove(std::u16string_view path) {
  const auto found = std::find(entries_.begin(), entries_.end(), path);
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

// With "File%d", index 0 gives "File1"; a format without "%d" gets the number at its end.
std::u16string PVRecentFileList::EntryName(std::size_t index) const {
  std::u16string name = format_;
  const std::size_t at = name.find(u"%d");
  std::u16string number;
  for (char c : std::to_string(index + 1)) number += static_cast<char16_t>(c);
  if (at != std::u16string::npos) name.replace(at, 2, number);
  else name += number;
  return name;
}

void PVRecentFileList::ReadList(const PVAppProfile& profile) {
  entries_.clear();
  for (std::size_t i = 0; i < size_; ++i) {
    std::u16string entry = profile.GetString(section_, EntryName(i), u"");
    if (!entry.empty()) entries_.push_back(std::move(entry));
  }
}

// Unused slots are written as empty strings, so that entries dropped from the list do not return
// with the next ReadList.
void PVRecentFileList::WriteList(PVAppProfile& profile) const {
  for (std::size_t i = 0; i < size_; ++i)
    profile.WriteString(section_, EntryName(i), i < entries_.size() ? entries_[i] : std::u16string());
}

std::vector<std::u16string> PVRecentFileList::MenuLabels() const {
  std::vector<std::u16string> labels;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::u16string& entry = entries_[i];
    const std::u16string shown = pvIsRemoteUrl(entry) ? pvShortenRemoteUrl(entry, kDisplayLength, true) : entry;
    labels.push_back(pvRecentMenuLabel(static_cast<int>(i), shown));
  }
  return labels;
}

// Clamping before the cast keeps a huge value at 15 instead of a wrapped int.
int pvClampRecentLength(long long length) { return static_cast<int>(std::clamp<long long>(length, 0, 15)); }
