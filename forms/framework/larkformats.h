#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/lists/larkchoicefmt.h"
#include "forms/framework/lists/larklocalfmt.h"

#include <string>
#include <vector>

class CLarkOb;

// One layer of a form: its id, its name and whether it is shown.
struct CLarkLayerItem {
  PVInt32 m_nID = 0;
  std::string m_strName;
  bool m_bVisible = true;
  bool m_bLocked = false;
  bool operator==(const CLarkLayerItem&) const = default;
};

// The layers of a form, kept by its view object. The list and its record
// arrive with the view object; until then it answers the visibility of the
// layers it holds.
class CLayerFmt {
public:
  std::size_t GetCount() const { return m_items.size(); }
  const CLarkLayerItem* Find(PVInt32 id) const;
  // The layer of id 0, named "Default", shown.
  void AddDefaultLayer();
  // A layer the list does not hold counts as neither visible nor hidden.
  bool IsLayerVisible(PVInt32 id) const;
  bool IsLayerHidden(PVInt32 id) const;
  bool operator==(const CLayerFmt&) const = default;

  std::vector<CLarkLayerItem> m_items;
};

