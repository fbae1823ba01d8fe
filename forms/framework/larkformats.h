#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/lists/larkchoicefmt.h"
#include "forms/framework/lists/larklocalfmt.h"

#include <string>
#include <string_view>
#include <vector>

class CLarkOb;
class CSLArchiveReader;
class CSLArchiveWriter;

// One layer of a form: its id, its name, whether it is shown and whether it is locked.
struct CLarkLayerItem {
  // No tag: the id (16 bits, read without sign), the name, the two switches (32 bits each).
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  void Copy(const CLarkLayerItem& other) { *this = other; }
  // The name and both switches; not the id.
  bool IsEqual(const CLarkLayerItem& other) const;
  bool operator==(const CLarkLayerItem& other) const { return IsEqual(other); }

  PVInt32 m_nID = 0;
  std::string m_strName;
  PVInt32 m_bVisible = 1;
  PVInt32 m_bLocked = 0;
};

// The layers of a form, kept by its view object. The list and its record
// arrive with the view object; until then it answers the visibility of the
// layers it holds.
class CLayerFmt {
public:
  static constexpr const char* kClassName = "CLayerFmt";

  // Tag (version 1), current index, next id, current-only, the 16-bit count and the layers.
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  std::size_t GetCount() const { return m_items.size(); }
  const CLarkLayerItem* Find(PVInt32 id) const;
  // The first layer of the exact name; null when none.
  CLarkLayerItem* FindByName(std::string_view name);
  // A shown layer named "Default" with the next id.
  void AddDefaultLayer();
  // A layer the list does not hold counts as neither visible nor hidden.
  bool IsLayerVisible(PVInt32 id) const;
  bool IsLayerHidden(PVInt32 id) const;
  // The layers only.
  bool operator==(const CLayerFmt& other) const { return m_items == other.m_items; }

  std::vector<CLarkLayerItem> m_items;
  PVInt32 m_nCurrentIndex = 0;
  PVInt32 m_nNextID = 0;
  bool m_bCurrentOnly = false;  // every layer but the current one counts as locked
};
