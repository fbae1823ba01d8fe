#pragma once

#include "forms/designer/properties/larkpropertyowner.h"

class CLarkView;
class wxWindow;

// The design view as its property window's owner on the toolkit: posted
// messages run after the current event through the window's event queue.
class LarkWxViewPropertyOwner : public ILarkPropertyOwner {
public:
  // window: the one whose queue carries the posted messages; it outlives this owner.
  LarkWxViewPropertyOwner(CLarkView& view, wxWindow& window) : m_view(view), m_window(window) {}
  void PostViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) override;
  void SendViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) override;
  void PostViewCommand(PVUInt32 id) override;
  void SelectionChanged() override;
  bool HasWindow() const override { return true; }
  ILarkLayerDesigner* LayerDesigner() override;

private:
  CLarkView& m_view;
  wxWindow& m_window;
};
