#pragma once

#include "base/core/pvtypes.h"
#include "model/nodes/pvlayoutobject.h"

#include <memory>
#include <string>

class PVImage;

// The format records the document editor gives nodes, each a kind the
// layout shows as an object box. Active: the record replaces the node's
// content in the layout.
class PVFormatRecord : public PVLayoutObject {
public:
  static constexpr PVInt32 kImage = 2;
  static constexpr PVInt32 kEntityLabel = 6;
  static constexpr PVInt32 kPlaceholderImage = 7;
  static constexpr PVInt32 kControl = 8;
  static constexpr PVInt32 kRenderedContent = 9;

  PVFormatRecord(PVInt32 kind, bool active) : PVLayoutObject(kind, active) {}
};

// A picture shown for a node: an inline image (kind 2) or the placeholder of
// an empty element (kind 7). The display size is the picture's natural size
// unless the element's width or height attribute gives a number of pixels.
// A record without a picture (none could be loaded) keeps its place as an
// empty frame of that size.
class PVImageRecord : public PVFormatRecord {
public:
  // The frame of a picture that could not be loaded, without size attributes.
  static constexpr PVUInt32 kMissingPictureSize = 24;

  PVImageRecord(PVInt32 kind, std::shared_ptr<const PVImage> picture);
  // The extent with the horizontal and vertical space on both sides.
  PVInt32 GetWidth() const override { return PVInt32(width_ + 2 * hspace_); }
  PVInt32 GetHeight() const override { return PVInt32(height_ + 2 * vspace_); }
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
  const std::u16string& GetText() const override { return text_; }
  // The display measures labels in its own label font.
  bool Scales() const override { return false; }

private:
  std::u16string text_;
};

// An in-place control of an element (kind 8). This program hosts no
// controls: the record keeps the control's place at its extent, and the
// view shows there that the control is unavailable.
class PVControlRecord : public PVFormatRecord {
public:
  // The extent an item has until its control sets one.
  static constexpr PVInt32 kDefaultExtent = 100;

  explicit PVControlRecord(std::u16string className, PVInt32 width = kDefaultExtent, PVInt32 height = kDefaultExtent)
      : PVFormatRecord(kControl, true), className_(std::move(className)), width_(width), height_(height) {}
  // The control's class, as the customization names it.
  const std::u16string& GetText() const override { return className_; }
  PVInt32 GetWidth() const override { return width_; }
  PVInt32 GetHeight() const override { return height_; }

  // A control shown in a window of its own: the display whose drawing
  // surface the window sits on moves it to the box's place (client
  // coordinates) in place of drawing there, and true. Printing draws the
  // picture it gives, when it gives one.
  virtual bool PlaceWindow(const void* /*surface*/, PVInt32 /*x*/, PVInt32 /*y*/) const { return false; }
  virtual const PVImage* GetPrintPicture() const { return nullptr; }

private:
  std::u16string className_;
  PVInt32 width_;
  PVInt32 height_;
};
