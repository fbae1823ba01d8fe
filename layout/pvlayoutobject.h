#pragma once

#include "base/pvtypes.h"
#include "model/pvformatinfo.h"

#include <string>

class PVNode;

// What the layout reads of the objects kept in a node's "FormatInfo",
// "BeforeFormatInfo" and "AfterFormatInfo" properties: their kind (2 the
// base kind, 4 object element, 9 replacement text, 6 to 8 other replaced
// objects), whether they replace the node's content and whether they float.
class PVLayoutObject : public PVFormatInfo {
public:
  explicit PVLayoutObject(PVInt32 kind = 2, bool replacesContent = true, bool floats = false)
      : kind_(kind), replacesContent_(replacesContent), floats_(floats) {}
  PVInt32 GetRecordKind() const override { return kind_; }
  bool IsDisplayedAsUnit() const override { return replacesContent_; }
  bool IsSet() const override { return true; }
  virtual bool ReplacesContent() const { return replacesContent_; }
  virtual bool Floats() const { return floats_; }
  // The text shown in place of the content (kind 9).
  virtual const std::u16string& GetText() const;
  virtual PVInt32 GetWidth() const { return 0; }
  virtual PVInt32 GetHeight() const { return 0; }

private:
  PVInt32 kind_;
  bool replacesContent_;
  bool floats_;
};

// A replacement text (kind 9): shown instead of the element's content.
class PVReplacementText : public PVLayoutObject {
public:
  explicit PVReplacementText(std::u16string text) : PVLayoutObject(9, false), text_(std::move(text)) {}
  const std::u16string& GetText() const override { return text_; }

private:
  std::u16string text_;
};

// A label object of the structure view (an element's label text).
class PVLabelObject : public PVLayoutObject {
public:
  explicit PVLabelObject(std::u16string text) : PVLayoutObject(1, false), text_(std::move(text)) {}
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
