#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the images of the icon sets go: the toolbar manager's image store.
class PVToolbarImageSink {
public:
  virtual ~PVToolbarImageSink() = default;
  // Reads a strip of images and keeps them under the ids, left to right;
  // false when the file could not be read.
  virtual bool AddStrip(const std::string& path, const std::vector<int>& ids) = 0;
  virtual void RemoveImages(const std::vector<int>& ids) = 0;
};

// What a customization offers the icon sets.
struct PVIconCustomization {
  std::u16string name;
  // The entries of its "QUENTA_ICON_GROUP" list ("name" or "name,N"); none
  // when it has no such list.
  std::optional<std::vector<std::u16string>> iconGroups;
  std::string iconIndex;           // the file its "QUENTA_ICON_INDEX" names; empty: none
  std::vector<std::string> files;  // its files
};

// The icon sets: strips of ten images a row, up to eight rows a set, with
// set numbers 1 to 20 and image ids 1000 + 100 × set + 10 × row + column.
class PVIconSetManager {
public:
  static constexpr int kSetCount = 20;
  static constexpr int kRows = 8;
  static constexpr int kColumns = 10;
  static constexpr int kFirstImageId = 1000;

  struct Set {
    std::u16string name;
    std::array<bool, kRows> rowLoaded{};
    int number = 0;
  };

  PVIconSetManager() = default;
  PVIconSetManager(const PVIconSetManager&) = delete;
  PVIconSetManager& operator=(const PVIconSetManager&) = delete;

  void SetImageSink(PVToolbarImageSink* sink) { sink_ = sink; }
  void SetIconFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& GetIconFolder() const { return folder_; }

  // The three built-in sets' strips "set<s>row<r>.bmp" under the ids 11 to 250.
  void LoadBuiltInSets();
  // The sets a customization names; their numbers, or none without a group list.
  std::optional<std::vector<int>> LoadCustomizationSets(const PVIconCustomization& customization);
  void LoadCustomizationList(const std::vector<const PVIconCustomization*>& customizations);
  // The sets of "icons.ini" in the icon folder.
  void LoadIndexedSets();
  // Parks active sets (false) or brings parked ones back (true).
  void ActivateSets(const std::vector<int>& numbers, bool activate);
  void RemoveSets(const std::vector<int>& numbers);
  // Forgets every set, active or parked, and its images: the state before any load.
  void Clear();

  static int MakeImageId(int set, int row, int column) { return kFirstImageId + 100 * set + 10 * row + column; }
  // 0 when no active set has the name.
  int MakeImageIdByName(std::u16string_view name, int row, int column) const;
  const Set* FindSetByName(std::u16string_view name) const;
  const Set* FindSet(int number) const;
  const Set* FindSetByGroup(int group) const;
  bool IsParked(int number) const { return parked_.count(number) != 0; }

  // "~name;row:column", or a decimal number read by index-file group.
  int ParseImageRef(std::u16string_view text) const;
  std::u16string ImageRefToText(int id) const;
  // As ParseImageRef with the number in hexadecimal; failures give 0.
  int ParseHexImageRef(std::u16string_view text) const;
  std::u16string ImageIdToHexText(int id) const;
  // A face's text form as files and macros keep it: an icon set's
  // "~name;row:column" or the id in hexadecimal; 0 without a number.
  int FaceFromText(std::u16string_view text) const;

  bool HasSets() const { return !active_.empty(); }
  // Walks the active sets by name from position 1; false past the last,
  // and the position is 0 after the last.
  bool NextSet(int& position, int& number, std::u16string& name) const;

private:
  // The new set's number; none when the name is taken or no number is free.
  std::optional<int> CreateSet(std::u16string_view name);
  bool LoadStrip(Set& set, int row, const std::string& path);
  void RemoveSet(int number);
  void SortSets();
  std::optional<int> ParseNamedRef(std::u16string_view text) const;
  int GroupImageId(long value, int otherwise) const;

  PVToolbarImageSink* sink_ = nullptr;  // not owned
  std::string folder_;
  std::map<int, Set> active_;
  std::map<int, int> groups_;           // index-file group to set number
  std::map<int, Set> parked_;
  std::array<bool, kSetCount + 1> slots_{};  // slot i: set number i in use
  std::vector<int> sorted_;             // active set numbers by name, case ignored
};

// The program's icon-set manager.
PVIconSetManager& pvIconSets();
// The icon folder: `toolbar_icon_path`, by default the Icons folder of PVDIR.
std::string pvToolbarIconFolder();
