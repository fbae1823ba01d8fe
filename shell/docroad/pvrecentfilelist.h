#pragma once

#include <string>
#include <string_view>
#include <vector>

class PVAppProfile;

// A most-recent-first list of files and remote URLs kept in a profile
// section, one entry a value named by a format ("File%d", from 1).
class PVRecentFileList {
public:
  PVRecentFileList(std::u16string section, std::u16string entryFormat, std::size_t size);

  // Puts the path first; an equal entry (without regard to case for local
  // paths) moves up rather than appearing twice. The last entry falls off.
  void Add(std::u16string_view path);
  // Removes the first entry equal to the path; true when one was removed.
  bool Remove(std::u16string_view path);

  void ReadList(const PVAppProfile& profile);
  void WriteList(PVAppProfile& profile) const;

  std::size_t GetSize() const { return size_; }
  const std::vector<std::u16string>& Entries() const { return entries_; }
  const std::u16string& GetSection() const { return section_; }
  // The display names of the menu (remote URLs shortened to 30 characters).
  std::vector<std::u16string> MenuLabels() const;

private:
  std::u16string EntryName(std::size_t index) const;

  std::u16string section_;
  std::u16string format_;
  std::size_t size_;
  std::vector<std::u16string> entries_;
};

// The recent-file length kept in "MRU Menu Length"/"pvapp" (default 4), within 0..15.
int pvClampRecentLength(long long length);
