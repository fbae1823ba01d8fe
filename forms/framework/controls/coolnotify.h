#pragma once

#include "base/core/pvtypes.h"

#include <cstdint>

// The private notification protocol of the combo-like controls, their
// popups and their owners. The decimal codes and the item indexes are fixed.
inline constexpr int CCN_HOTCHANGE = 1975;
inline constexpr int CCN_POPUPOPEN = 1976;
inline constexpr int CCN_POPUPCLOSE = 1977;
inline constexpr int CCN_SELECT = 1978;
inline constexpr int CCN_CANCEL = 1979;
inline constexpr int CCN_SELDEFAULT = 1980;
inline constexpr int CCN_SELEXTRA = 1981;
inline constexpr int CCN_TEAROFF = 1982;
inline constexpr int CCN_QUERYSTATE = 1984;
inline constexpr int CPN_CUSTOMCOLOURS = 1985;

// Item indexes: cells are 0 .. count-1.
inline constexpr int CCI_NONE = -1;
inline constexpr int CCI_DEFAULT = -2;
inline constexpr int CCI_MIXED = -3;
inline constexpr int CCI_EXTRA = 1000;

// The id a combo's popup puts in its records.
inline constexpr PVUInt32 kCoolPopupId = 1;

// One notification: who sends it (its id and the sending object), the code
// and the value, whose meaning depends on the code.
struct NMCOOLCOMBO {
  PVUInt32 idFrom = 0;
  int code = 0;
  const void* pSender = nullptr;
  PVInt32 value = 0;
};

// A receiver of the protocol: a combo, a picker or any owner. The answer is
// the reply (0 when the code asks for none).
class ICoolNotifyTarget {
public:
  virtual std::intptr_t OnCoolNotify(const NMCOOLCOMBO& record) = 0;

protected:
  ~ICoolNotifyTarget() = default;
};
