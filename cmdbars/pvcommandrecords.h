#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// What the toolbar manager keeps of a command for the buttons and menu
// items that show it, shared by every control of the command id.
struct PVCommandRecord {
  std::u16string toolTip;
  std::u16string description;  // the status-bar prompt
  int enable = -1;             // -1: the command's update decides
  int check = -1;              // -1: the update decides; 1 unchecked; 2 checked; 0 left alone
  int savedImage[2] = {-1, -1};
  bool hasImage = true;
  int image[2] = {0, 0};
};

// The records by command id. A record for command 1 is the template of the
// records that new user commands get.
class PVCommandRecords {
public:
  static constexpr int kTemplateCommand = 1;
  static constexpr int kToolTip = 0;
  static constexpr int kDescription = 1;

  PVCommandRecords() { records_[kTemplateCommand]; }

  PVCommandRecord* Find(int id);
  const PVCommandRecord* Find(int id) const;
  // Writes the id's record (made when missing) from the source; without a
  // source from the template with `hasImage`. False without a template.
  bool Create(const PVCommandRecord* source, int id, bool hasImage);
  // Replaces the tip (kToolTip) or the prompt (kDescription) of the id's
  // record; none clears it. False when the id has no record.
  bool SetText(int id, int which, std::optional<std::u16string_view> text);

private:
  std::map<int, PVCommandRecord> records_;
};
