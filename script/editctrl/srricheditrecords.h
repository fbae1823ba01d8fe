#pragma once

#include "script/textblock/srtextblock.h"

#include <cstdint>
#include <string_view>

class CSRRichEditCtrl;

// The records and numbers of the rich-edit face. Notifications are calls on
// the owner (ISRRichEditOwner) carrying these records; the message numbers
// survive only where a record carries them (ENPROTECTED::msg).

inline constexpr std::uint32_t ENM_CHANGE = 0x00000001;
inline constexpr std::uint32_t ENM_SELCHANGE = 0x00080000;
inline constexpr std::uint32_t ENM_PROTECTED = 0x00200000;

inline constexpr unsigned EN_CHANGE = 0x0300;
inline constexpr unsigned EN_PROTECTED = 0x0704;
inline constexpr unsigned EN_SELCHANGE = 0x0702;

inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_CHAR = 0x0102;
inline constexpr unsigned WM_CUT = 0x0300;
inline constexpr unsigned WM_PASTE = 0x0302;
inline constexpr unsigned WM_CLEAR = 0x0303;
inline constexpr unsigned EM_REPLACESEL = 0x00C2;
inline constexpr unsigned EM_SETCHARFORMAT = 0x0444;

inline constexpr unsigned SCF_DEFAULT = 0;
inline constexpr unsigned SCF_SELECTION = 1;
inline constexpr unsigned SCF_ALL = 4;

inline constexpr unsigned FR_DOWN = 1;
inline constexpr unsigned FR_WHOLEWORD = 2;
inline constexpr unsigned FR_MATCHCASE = 4;

inline constexpr std::uint16_t SEL_EMPTY = 0;
inline constexpr std::uint16_t SEL_TEXT = 1;

struct CHARRANGE {
  int cpMin = 0;
  int cpMax = 0;
  bool operator==(const CHARRANGE&) const = default;
};

struct NMHDR {
  const CSRRichEditCtrl* hwndFrom = nullptr;
  int idFrom = 0;
  unsigned code = 0;
};

struct SELCHANGE {
  NMHDR nmhdr;
  CHARRANGE chrg;  // anchor, then active end
  std::uint16_t seltyp = SEL_EMPTY;
};

struct ENPROTECTED {
  NMHDR nmhdr;
  unsigned msg = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  CHARRANGE chrg;
};

struct FINDTEXTEXW {
  CHARRANGE chrg;
  std::u16string_view lpstrText;
  CHARRANGE chrgText;
};

// The device a FORMATRANGE prints on: its resolution and the text block's painting.
class ISRPrintDevice {
public:
  virtual ~ISRPrintDevice() = default;
  virtual int LogPixelsX() const = 0;
  virtual int LogPixelsY() const = 0;
  // Draws the part of the block inside docRect (document units), with the
  // device's window origin at origin.
  virtual void PaintTextBlock(const CSRTextBlock& block, const SRRect& docRect, SRPoint origin) = 0;
};

struct FORMATRANGE {
  ISRPrintDevice* hdc = nullptr;
  ISRPrintDevice* hdcTarget = nullptr;
  SRRect rc;      // twips: where the text goes
  SRRect rcPage;  // twips: the whole page
  CHARRANGE chrg;
};

// Who hears the control's notifications: the parent of a rich-edit control.
class ISRRichEditOwner {
public:
  virtual ~ISRRichEditOwner() = default;
  virtual void OnSelChange(const SELCHANGE&) {}
  virtual void OnChange(int /*controlId*/) {}
  // Non-zero refuses the change.
  virtual long OnProtected(const ENPROTECTED&) { return 0; }
};
