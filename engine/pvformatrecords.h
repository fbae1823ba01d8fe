#pragma once

#include "base/pvtypes.h"
#include "model/pvformatinfo.h"

#include <memory>
#include <string>

class PVImage;

// The format records the document editor gives nodes, each a kind the
// layout shows as an object box.
class PVFormatRecord : public PVFormatInfo {
public:
  static constexpr PVInt32 kImage = 2;
  static constexpr PVInt32 kEntityLabel = 6;
  static constexpr PVInt32 kPlaceholderImage = 7;
  static constexpr PVInt32 kRenderedContent = 9;

  PVFormatRecord(PVInt32 kind, bool active) : kind_(kind), active_(active) {}
  PVInt32 GetRecordKind() const override { return kind_; }
  // Active: the record replaces the node's content in the layout.
  bool IsDisplayedAsUnit() const override { return active_; }
  bool IsSet() const override { return true; }

private:
  PVInt32 kind_;
  bool active_;
};

// A picture shown for a node: an inline image (kind 2) or the placeholder of
// an empty element (kind 7). The display size is the picture's natural size
// unless the element's width or height attribute gives a number of pixels.
class PVImageRecord : public PVFormatRecord {
public:
  PVImageRecord(PVInt32 kind, std::shared_ptr<const PVImage> picture);
  const PVImage* GetPicture() const { return picture_.get(); }
  PVUInt32 GetDisplayWidth() const { return width_; }
  PVUInt32 GetDisplayHeight() const { return height_; }
  void SetDisplayWidth(PVUInt32 width) { width_ = width; }
  void SetDisplayHeight(PVUInt32 height) { height_ = height; }
  PVUInt32 GetHorizontalSpace() const { return hspace_; }
  PVUInt32 GetVerticalSpace() const { return vspace_; }
  void SetSpaces(PVUInt32 horizontal, PVUInt32 vertical) {
    hspace_ = horizontal;
    vspace_ = vertical;
  }

private:
  std::shared_ptr<const PVImage> picture_;
  PVUInt32 width_;
  PVUInt32 height_;
  PVUInt32 hspace_ = 0;
  PVUInt32 vspace_ = 0;
};

// A text shown in place of the node: the label of a node shown as a tag
// label (kind 1), the name of an entity reference (kind 6), or the node's
// "rendered-content" (kind 9).
class PVTextRecord : public PVFormatRecord {
public:
  static constexpr PVInt32 kTagLabel = 1;
  PVTextRecord(PVInt32 kind, std::u16string text) : PVFormatRecord(kind, kind != kTagLabel), text_(std::move(text)) {}
  const std::u16string& GetText() const { return text_; }

private:
  std::u16string text_;
};
