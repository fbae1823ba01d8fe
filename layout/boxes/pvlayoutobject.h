#pragma once

#include "base/core/pvtypes.h"
#include "model/nodes/pvlayoutobject.h"

#include <string>

class PVNode;

// A replacement text (kind 9): shown instead of the element's content.
class PVReplacementText : public PVLayoutObject {
public:
  explicit PVReplacementText(std::u16string text) : PVLayoutObject(9, false), text_(std::move(text)) {}
  const std::u16string& GetText() const override { return text_; }

private:
  std::u16string text_;
};

// The marker drawn where a float is anchored; one program-wide instance
// for each side. Without a bitmap it is 16 by 16 and drawn as an arrow.
class PVFloatPlaceMarker : public PVLayoutObject {
public:
  explicit PVFloatPlaceMarker(bool left) : PVLayoutObject(2, true), left_(left) {}
  bool IsLeft() const { return left_; }
  PVInt32 GetWidth() const override { return 16; }
  PVInt32 GetHeight() const override { return 16; }
  static PVFloatPlaceMarker& Left();
  static PVFloatPlaceMarker& Right();

private:
  bool left_;
};

// The layout object of one of a node's three properties; null when the node
// has none or it is not a layout object.
PVLayoutObject* pvLayoutObjectOf(const PVNode* node, const PVWChar* propertyName);
