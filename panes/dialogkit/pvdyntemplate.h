#pragma once

#include "base/core/pvtypes.h"
#include "panes/dialogkit/pvdyngeometry.h"

#include <string>
#include <string_view>
#include <vector>

// One control of a kit template: the window class and style bits it is made
// with, its rectangle in dialog units (and in pixels for the window layer),
// its control id and text.
struct PVDynControlRecord {
  std::u16string className;
  PVUInt32 style = 0;
  PVUInt32 extendedStyle = 0;
  PVInt16 x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  PVDynRect pixels;
  PVUInt16 id = 0;
  std::u16string text;
};

// The template a kit dialog is made from: the dialog record and its
// controls in chain order.
struct PVDynTemplate {
  static constexpr PVInt16 kCentred = -20000;  // modeless at (0, 0): placed when shown
  static constexpr PVUInt32 kModalStyle = 0x00C801C4;
  static constexpr PVUInt32 kModelessStyle = 0x00C801C5;
  static constexpr PVUInt32 kChildVisible = 0x50000000;
  static constexpr PVUInt32 kClientEdge = 0x200;

  PVUInt32 style = 0;
  PVInt16 x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::u16string title;
  PVUInt16 pointSize = 8;
  std::u16string face;
  std::vector<PVDynControlRecord> controls;
  PVDynRect unionRect;  // pixels: the union of every control written

  // Appends a control made from a pixel rectangle and widens the union.
  void AppendControl(std::u16string_view className, PVUInt32 style, std::u16string_view text, PVInt16 left,
                     PVInt16 top, PVInt16 width, PVInt16 height, PVUInt16 id);
  const PVDynControlRecord* FindControl(PVUInt16 id) const;
};

// Window classes and style bits of the template entries.
namespace pvdyn {
inline constexpr char16_t kButton[] = u"BUTTON";
inline constexpr char16_t kStatic[] = u"STATIC";
inline constexpr char16_t kEdit[] = u"EDIT";
inline constexpr char16_t kListBox[] = u"LISTBOX";
inline constexpr char16_t kComboBox[] = u"COMBOBOX";
inline constexpr char16_t kScrollBar[] = u"SCROLLBAR";

inline constexpr PVUInt32 kButtonTypeMask = 0x0F;
inline constexpr PVUInt32 kPushButton = 0x0;
inline constexpr PVUInt32 kCheckBox = 0x2;
inline constexpr PVUInt32 kAutoCheckBox = 0x3;
inline constexpr PVUInt32 kRadioButton = 0x4;
inline constexpr PVUInt32 kGroupBox = 0x7;
inline constexpr PVUInt32 kOwnerDrawButton = 0xB;
inline constexpr PVUInt32 kComboTypeMask = 0x3;
inline constexpr PVUInt32 kDropDown = 0x2;
inline constexpr PVUInt32 kDropDownList = 0x3;
inline constexpr PVUInt32 kComboOwnerDrawFixed = 0x10;
inline constexpr PVUInt32 kListUseTabStops = 0x80;
inline constexpr PVUInt32 kListExtendedSel = 0x800;
}  // namespace pvdyn
