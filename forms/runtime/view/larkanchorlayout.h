#pragma once

#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkview.h"

#include <memory>
#include <string>
#include <vector>

class CLarkOb;

// What the layout asks of the live control of an object: the class of its
// window ("ComboBox" for a combo box; empty without a window) and the height
// of its dropped-down list.
class ILarkLayoutControls {
public:
  virtual ~ILarkLayoutControls() = default;
  virtual std::string WindowClassOf(const CLarkOb& object) const = 0;
  virtual PVInt32 DroppedHeightOf(const CLarkOb& object) const = 0;
};

// One object that follows the size of its running form.
class CLarkAnchorItem {
public:
  CLarkAnchorItem(CLarkOb& object, LarkResizeRule horizontal, LarkResizeRule vertical)
      : m_pObject(&object), m_horizontal(horizontal), m_vertical(vertical) {}

  // Takes the object's rectangle as the start rectangle; a combo box counts
  // with its dropped-down list.
  bool CaptureRect(const ILarkLayoutControls* controls);
  // The rectangle for a change of the form's size.
  LarkRect Follow(PVInt32 dx, PVInt32 dy, bool allowShrink) const;

  CLarkOb& Object() const { return *m_pObject; }
  const LarkRect& StartRect() const { return m_rcStart; }

private:
  LarkRect m_rcStart;
  CLarkOb* m_pObject;  // not owned
  LarkResizeRule m_horizontal;
  LarkResizeRule m_vertical;
};

// The anchored objects of a running form: each edge moves by its factor of
// the change of the form's width or height from the base size.
class CLarkAnchorLayout {
public:
  explicit CLarkAnchorLayout(bool allowShrink, const ILarkLayoutControls* controls = nullptr)
      : m_bAllowShrink(allowShrink), m_pControls(controls) {}
  virtual ~CLarkAnchorLayout() = default;

  void SetBaseSize(PVInt32 width, PVInt32 height) {
    m_nBaseWidth = width;
    m_nBaseHeight = height;
  }
  void Add(CLarkOb& object, LarkResizeRule horizontal, LarkResizeRule vertical);
  // Takes every start rectangle; stays uncaptured when one fails.
  bool Capture();
  // The form's new size: the objects whose rectangle changes take it and update.
  void Apply(PVInt32 width, PVInt32 height);

  bool IsCaptured() const { return m_bCaptured; }
  bool AllowsShrink() const { return m_bAllowShrink; }
  std::size_t GetCount() const { return m_entries.size(); }
  LarkSize GetBaseSize() const { return {m_nBaseWidth, m_nBaseHeight}; }

private:
  bool m_bCaptured = false;
  bool m_bAllowShrink;
  const ILarkLayoutControls* m_pControls;  // not owned; none: no window is measured
  PVInt32 m_nBaseWidth = 0;
  PVInt32 m_nBaseHeight = 0;
  std::vector<std::unique_ptr<CLarkAnchorItem>> m_entries;
};
