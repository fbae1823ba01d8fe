#pragma once

#include "forms/framework/larkgeometry.h"

#include <memory>
#include <vector>

// The anchored layout of the forms toolkit's resizable dialogs: every
// registered control has one anchor per axis, whose near and far factors
// say how much of the client area's growth its near (left, top) and far
// (right, bottom) edges follow. Growth below the start counts as none.

// The horizontal and the vertical anchor are two types so that a
// registration cannot mix up the axes.
template <int Axis>
class CNSFlexAnchor {
public:
  CNSFlexAnchor(float nearFactor, float farFactor) : m_fNear(nearFactor), m_fFar(farFactor) {}
  virtual ~CNSFlexAnchor() = default;
  virtual std::unique_ptr<CNSFlexAnchor> Clone() const { return std::make_unique<CNSFlexAnchor>(*this); }
  // The item was captured; extent is the dialog's initial client width (or height).
  virtual void OnCapture(PVInt32 /*extent*/) {}
  float GetNear() const { return m_fNear; }
  float GetFar() const { return m_fFar; }
  void SetNear(float factor) { m_fNear = factor; }
  void SetFar(float factor) { m_fFar = factor; }

private:
  float m_fNear;
  float m_fFar;
};
using CNSFlexHorz = CNSFlexAnchor<0>;
using CNSFlexVert = CNSFlexAnchor<1>;

extern const CNSFlexHorz NSFlexHorzFixed;    // keeps its left and right edge
extern const CNSFlexHorz NSFlexHorzMove;     // moves with the right edge
extern const CNSFlexHorz NSFlexHorzStretch;  // widens with the dialog
extern const CNSFlexVert NSFlexVertFixed;
extern const CNSFlexVert NSFlexVertMove;
extern const CNSFlexVert NSFlexVertStretch;

// The dialog as its layout reaches its controls.
class ILarkFlexHost {
public:
  virtual ~ILarkFlexHost() = default;
  // The control's rectangle in client coordinates (a combo box's with its
  // open list's height); false when the dialog has no such control.
  virtual bool GetControlRect(int controlId, LarkRect& out) const = 0;
  // Moves all the controls at once; false when one of them is gone (nothing moves then).
  virtual bool MoveControls(const std::vector<std::pair<int, LarkRect>>& placements) = 0;
};

// One anchored control: its captured rectangle and its two anchors.
class CNSFlexItem {
public:
  CNSFlexItem(int controlId, const CNSFlexHorz& horz, const CNSFlexVert& vert)
      : m_nControlId(controlId), m_pHorz(horz.Clone()), m_pVert(vert.Clone()) {}
  bool Capture(const ILarkFlexHost& host, LarkSize initial);
  // The rectangle for a growth of (dx, dy): each edge moves by the growth
  // times its factor, truncated toward zero.
  LarkRect Place(PVInt32 dx, PVInt32 dy) const;
  void SetRect(const LarkRect& rect) { m_rect = rect; }
  int GetControlId() const { return m_nControlId; }

private:
  int m_nControlId;
  LarkRect m_rect;
  std::unique_ptr<CNSFlexHorz> m_pHorz;
  std::unique_ptr<CNSFlexVert> m_pVert;
};

class CNSFlexLayout {
public:
  explicit CNSFlexLayout(ILarkFlexHost& host) : m_host(host) {}
  // Registered before the first layout, in the order they are laid out.
  void AddItem(int controlId, const CNSFlexHorz& horz, const CNSFlexVert& vert);
  void SetInitialSize(PVInt32 width, PVInt32 height) { m_initial = {width, height}; }
  LarkSize GetInitialSize() const { return m_initial; }
  // Takes every item's rectangle once; false, to be tried again, when a control is missing.
  bool Capture();
  // Lays the controls out for a client area of cx by cy, capturing first when not yet done.
  void Resize(PVInt32 cx, PVInt32 cy);
  // The rectangles of a layout for cx by cy; empty before the capture.
  std::vector<std::pair<int, LarkRect>> Layout(PVInt32 cx, PVInt32 cy) const;
  bool IsCaptured() const { return m_bCaptured; }

private:
  ILarkFlexHost& m_host;
  LarkSize m_initial;
  std::vector<CNSFlexItem> m_items;
  bool m_bCaptured = false;
};
