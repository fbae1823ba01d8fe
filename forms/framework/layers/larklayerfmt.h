#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;
class ILarkLayerDesigner;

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

// The layers of a form, kept by its view object, in display order. The
// first layer is the default one; id 0 in a query always means it. Ids are
// never reused: the next id only grows. The current index names the layer
// the designer places new objects on.
class CLayerFmt {
public:
  static constexpr const char* kClassName = "CLayerFmt";
  static constexpr std::size_t kMaxName = 40;

  // Tag (version 1), current index, next id, current-only, the 16-bit count
  // and the layers. Reading replaces the layers; a current index that names
  // no layer becomes 0, and the next id is above every id read.
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  std::size_t GetCount() const { return m_items.size(); }
  // The layer with that exact id; null when none.
  const CLarkLayerItem* Find(PVInt32 id) const;
  // The first layer of the exact name; null when none.
  CLarkLayerItem* FindByName(std::string_view name);
  // A shown, unlocked layer named "Default" (string 27456) with the next id.
  void AddDefaultLayer();
  // A shown, unlocked layer with the next id, named "Layer" (27455) and its id;
  // not added to the list.
  CLarkLayerItem MakeNewLayer();

  PVInt32 GetCurrentLayerId() const;
  // The index of the first layer with the id; -1 when none.
  PVInt32 FindLayerIndex(PVInt32 id) const;
  // A negative id stands for the current layer's, 0 for the first layer;
  // null when no layer answers.
  const CLarkLayerItem* GetLayer(PVInt32 id) const;
  CLarkLayerItem* GetLayer(PVInt32 id);

  // No such layer: not visible, not locked.
  bool IsLayerVisible(PVInt32 id) const;
  bool IsItemVisible(const CLarkLayerItem& layer) const { return layer.m_bVisible != 0; }
  // With current-only set every layer but the current one is locked.
  bool IsLayerLocked(PVInt32 id) const;
  bool IsItemLocked(const CLarkLayerItem& layer) const;
  // A layer the list holds and hides.
  bool IsLayerHidden(PVInt32 id) const;
  // The designer can place and edit objects on the current layer.
  bool CanEditCurrentLayer() const;

  // Runs the layer dialog over the design view; true when it ended with OK.
  bool EditLayers(ILarkLayerDesigner& view);

  // The dialog's layers in its order, empty places left out; the dialog's
  // list is emptied: its layers now belong to this list.
  void TakeFromListBox(std::vector<std::optional<CLarkLayerItem>>& box);

  // The layers only.
  bool operator==(const CLayerFmt& other) const { return m_items == other.m_items; }

  std::vector<CLarkLayerItem> m_items;
  PVInt32 m_nCurrentIndex = 0;
  PVInt32 m_nNextID = 0;
  bool m_bCurrentOnly = false;  // every layer but the current one counts as locked
};
