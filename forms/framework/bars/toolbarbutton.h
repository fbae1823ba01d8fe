#pragma once

#include "base/core/pvtypes.h"

// One button of a tool bar as the bar keeps it and stores it: the image,
// the command, the state and style bits, the owner's data and the string.
struct LarkToolBarButton {
  PVInt32 image = 0;
  PVInt32 command = 0;
  PVUInt8 state = 0;
  PVUInt8 style = 0;
  PVUInt32 data = 0;
  PVInt32 string = 0;

  bool IsSeparator() const;
  bool IsHidden() const;
  bool operator==(const LarkToolBarButton&) const = default;
};

// State bits of a button.
namespace larktb {
inline constexpr PVUInt8 kChecked = 0x01;
inline constexpr PVUInt8 kPressed = 0x02;
inline constexpr PVUInt8 kEnabled = 0x04;
inline constexpr PVUInt8 kHidden = 0x08;
inline constexpr PVUInt8 kIndeterminate = 0x10;
inline constexpr PVUInt8 kWrap = 0x20;
// Style bits of a button.
inline constexpr PVUInt8 kButton = 0x00;
inline constexpr PVUInt8 kSeparator = 0x01;
inline constexpr PVUInt8 kCheck = 0x02;
inline constexpr PVUInt8 kGroup = 0x04;

// A separator's width travels in its image field; a plain one is this wide.
inline constexpr int kPlainSeparatorWidth = 8;
}  // namespace larktb

// A separator of the width (0: the plain width), with the command id.
LarkToolBarButton LarkSeparatorButton(PVInt32 command = 0, int width = 0);
// An enabled push button of the command showing the image.
LarkToolBarButton LarkCommandButton(PVInt32 command, PVInt32 image);
// The width a separator takes on the bar.
int LarkSeparatorWidth(const LarkToolBarButton& separator);
