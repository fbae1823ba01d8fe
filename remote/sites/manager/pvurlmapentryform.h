#pragma once

#include "remote/sites/manager/pvsitecontrols.h"

#include <array>
#include <string>

// The three folders of a URL-map row: HTTP, FTP and local. A part the
// author switched off holds "[None]".
using PVUrlMapRow = std::array<std::u16string, 3>;
inline constexpr std::u16string_view kUrlMapPartOff = u"[None]";

// The label of the mapping dialog that names the site's FTP root R:
// "/R"): with its quotes, the slash only when R has none.
std::u16string pvUrlMapEntryLabel(std::u16string_view remoteDir);

// The mapping dialog without its window: each part a check box that
// switches it on and a field (the local one with Browse).
class PVUrlMapEntryForm {
public:
  enum Control {
    kHttpOn = 1051, kHttp = 1003, kFtpOn = 1052, kFtp = 1004, kLocalOn = 1053, kLocal = 1005, kBrowse = 1007,
    kLabel = 1058
  };

  explicit PVUrlMapEntryForm(std::u16string label);

  PVSiteControls& Controls() { return controls_; }
  const PVSiteControls& Controls() const { return controls_; }

  // Shows a row: a part is on unless its text is exactly "[None]".
  void ShowRow(const PVUrlMapRow& row);
  // The fields enabled with their checks; run when the dialog opens.
  void Open() { EnableParts(false); }
  // A check box clicked: the fields follow the checks, and an enabled
  // field that holds "[None]" is emptied.
  void OnClick(int id);
  // Whether OK gives a row: a part is on and a text is not empty.
  bool GivesRow() const;
  // The row OK gives, "[None]" for a part switched off.
  PVUrlMapRow Row() const;

private:
  void EnableParts(bool clearOff);

  PVSiteControls controls_;
};
