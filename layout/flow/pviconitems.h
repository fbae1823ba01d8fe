#pragma once

#include "base/core/pvtypes.h"
#include "model/nodes/pvlayoutobject.h"

#include <memory>
#include <string>

class PVDisplay;
class PVImage;
class PVIconItem;

// What a hit test of the structure view's icon boxes hands an item: the
// sub-kind it looks for, the item it names, whether the record passed its
// own check, and the point relative to the item's box.
struct PVItemHit {
  PVInt32 kind = 0;
  const PVIconItem* item = nullptr;
  bool valid = true;
  PVInt32 x = 0;
  PVInt32 y = 0;
};

// An item of the structure view's icon boxes (record kind 1): a width and
// height in pixels and a sub-kind chosen by its maker. The values and
// offsets below are answered by each item class; the base answers 0.
class PVIconItem : public PVLayoutObject {
public:
  static constexpr PVInt32 kRecordKind = 1;
  // Hit classes: 0 on the item, 2 not on it.
  static constexpr PVInt32 kOnItem = 0;
  static constexpr PVInt32 kOffItem = 2;

  PVIconItem(PVInt32 subKind, PVInt32 width, PVInt32 height)
      : PVLayoutObject(kRecordKind, false), subKind_(subKind), width_(width), height_(height) {}
  PVInt32 GetSubKind() const { return subKind_; }
  PVInt32 GetWidth() const override { return width_; }
  PVInt32 GetHeight() const override { return height_; }

  virtual PVInt32 ItemValue() const { return 0; }
  // Draws the item with its box's top-left corner at (x, y).
  virtual void Draw(PVDisplay& /*display*/, PVInt32 /*x*/, PVInt32 /*y*/) const {}
  // The hit record is of this item's sub-kind, names it, passed its check,
  // and its point lies in the item's rectangle at (left, top offset).
  virtual bool Contains(const PVItemHit& hit) const;
  virtual PVInt32 HitClass(const PVItemHit& hit) const { return Contains(hit) ? kOnItem : kOffItem; }
  virtual bool FurtherTest() const { return true; }
  virtual PVInt32 LeftOffset() const { return 0; }
  virtual PVInt32 SecondOffset() const { return 0; }
  virtual PVInt32 TopOffset() const { return 0; }
  virtual PVInt32 LastValue() const { return 0; }

private:
  PVInt32 subKind_;
  PVInt32 width_;
  PVInt32 height_;
};

// A picture of the icon boxes, sized by its picture (0 by 0 without one).
// With the not-owned flag the picture belongs to someone else (the icons
// of the program are shared); otherwise the item deletes it.
class PVPictureItem : public PVIconItem {
public:
  PVPictureItem(const PVImage* picture, bool notOwned, PVInt32 subKind);
  ~PVPictureItem() override;
  const PVImage* GetPicture() const { return picture_; }

  PVInt32 ItemValue() const override { return 5; }
  // At its own size on screen; while printing stretched by the display's
  // scales, offsets scaled too.
  void Draw(PVDisplay& display, PVInt32 x, PVInt32 y) const override;
  PVInt32 LeftOffset() const override { return 1; }
  PVInt32 SecondOffset() const override { return 3; }
  PVInt32 TopOffset() const override { return 2; }
  PVInt32 LastValue() const override { return -2; }

private:
  const PVImage* picture_;
  bool ownsPicture_;
};

// The picture of sub-kind 15.
class PVKind15PictureItem : public PVPictureItem {
public:
  static constexpr PVInt32 kSubKind = 15;
  PVKind15PictureItem(const PVImage* picture, bool notOwned) : PVPictureItem(picture, notOwned, kSubKind) {}
  PVInt32 SecondOffset() const override { return 1; }
  PVInt32 LastValue() const override { return 0; }
};

// Room of a picture's size where no picture is drawn (sub-kind 12): made
// from another item, whose extent, value and offsets it copies, or from
// nothing (9 by 9). A point on it never counts as on the item.
class PVPlaceholderItem : public PVIconItem {
public:
  static constexpr PVInt32 kSubKind = 12;
  explicit PVPlaceholderItem(const PVIconItem* from);

  PVInt32 ItemValue() const override { return value_; }
  PVInt32 HitClass(const PVItemHit&) const override { return kOffItem; }
  PVInt32 LeftOffset() const override { return left_; }
  PVInt32 SecondOffset() const override { return second_; }
  PVInt32 TopOffset() const override { return top_; }
  PVInt32 LastValue() const override { return last_; }

private:
  PVInt32 value_ = 5, left_ = 1, second_ = 1, top_ = 2, last_ = 0;
};

// The label text of a node in the structure view (start-only tags). A
// point near its left edge or in its last 12 pixels is not on the label.
class PVTextLabelItem : public PVIconItem {
public:
  explicit PVTextLabelItem(std::u16string text, PVInt32 width = 0, PVInt32 height = 0)
      : PVIconItem(0, width, height), text_(std::move(text)) {}
  const std::u16string& GetText() const override { return text_; }
  PVInt32 HitClass(const PVItemHit& hit) const override;

private:
  std::u16string text_;
};
