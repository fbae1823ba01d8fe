#pragma once

#include "base/core/pvtypes.h"

#include <cstdint>

class ILarkLayerDesigner;

// The design view that owns a property window, as the window reaches it:
// posted messages arrive after the current event, the sent one at once.
class ILarkPropertyOwner {
public:
  static constexpr PVUInt32 kMsgDone = 0x8102;
  static constexpr PVUInt32 kMsgSelect = 0x8103;
  static constexpr PVUInt32 kMsgTakeUndoStep = 0x8104;
  static constexpr PVUInt32 kCmdDeleteSelection = 57632;

  virtual ~ILarkPropertyOwner() = default;
  virtual void PostViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) = 0;
  virtual void SendViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) = 0;
  virtual void PostViewCommand(PVUInt32 id) = 0;
  // The selection changed: the view targets the window again.
  virtual void SelectionChanged() = 0;
  // The view has its window.
  virtual bool HasWindow() const = 0;
  // The view whose layers the layer dialog edits; none without one.
  virtual ILarkLayerDesigner* LayerDesigner() { return nullptr; }
};
