#pragma once

#include "forms/framework/draw/larkdc.h"

#include <functional>
#include <memory>
#include <vector>

class CLarkOb;

// The pictures of hot spots by resource number, as the window layer loads
// them: a memory surface holding the picture, or null when the number names none.
using LarkPictureLoader = std::function<std::unique_ptr<ILarkDC>(PVInt32 resourceId)>;
void LarkSetPictureLoader(LarkPictureLoader loader);
std::unique_ptr<ILarkDC> LarkLoadPicture(PVInt32 resourceId);

// The pictures the kinds place as hot spots.
inline constexpr PVInt32 kLarkPictureHelpButton = 27932;
inline constexpr PVInt32 kLarkPictureZoomButton = 27933;
// The cursor over a hot spot.
inline constexpr PVInt32 kLarkHotSpotCursor = 27913;

// A small clickable area a form object places on itself: a picture at one
// of nine places of the object's drawing rectangle (0-2 along the top, 3-5
// along the bottom, 6-8 across the middle; left, centre, right), or the
// whole object. A hit hands the id to the owner's OnHotSpotClick.
class CHotSpotOb {
public:
  // The picture of the number; a number that names none gives a zero size.
  CHotSpotOb(PVInt32 bitmapId, int placement, int dx, int dy, int message, CLarkOb* owner);
  // The whole object as it is now: id -1, placement 7, no picture.
  CHotSpotOb(int message, CLarkOb* owner);
  virtual ~CHotSpotOb() = default;
  CHotSpotOb(const CHotSpotOb&) = delete;
  CHotSpotOb& operator=(const CHotSpotOb&) = delete;

  virtual void DrawSpot(ILarkDC& dc) const;
  // With dispatch and a hit: the owner's OnHotSpotClick; else whether the point is inside (edges included).
  virtual int HitTestSpot(int x, int y, int message, bool dispatch);
  // Places the spot on the owner's drawing rectangle.
  virtual void PlaceSpot();
  virtual LarkRect GetSpotRect() const { return {m_x, m_y, m_x + m_width, m_y + m_height}; }

  PVInt32 GetId() const { return m_nId; }
  int GetMessage() const { return m_nMessage; }

  // The top-left corner of a spot of the size at the placement on the rectangle.
  static LarkPoint Place(const LarkRect& owner, int placement, int dx, int dy, int width, int height);

private:
  CLarkOb* m_pOwner;  // not owned
  PVInt32 m_nId;
  int m_nPlacement;
  int m_dx, m_dy;
  int m_nMessage;
  std::unique_ptr<ILarkDC> m_picture;
  int m_width = 0, m_height = 0;
  int m_x = 0, m_y = 0;
};

// The hot spots of a form object, in the order added; owns them.
class CHotSpotList {
public:
  CHotSpotList() = default;
  CHotSpotList(const CHotSpotList&) = delete;
  CHotSpotList& operator=(const CHotSpotList&) = delete;

  void Add(std::unique_ptr<CHotSpotOb> spot) { m_spots.push_back(std::move(spot)); }
  std::size_t GetCount() const { return m_spots.size(); }
  CHotSpotOb& operator[](std::size_t index) const { return *m_spots[index]; }

  void DrawAll(ILarkDC& dc) const;
  // The first non-zero HitTestSpot in list order; 0 when none.
  int HitTestAll(int x, int y, int message, bool dispatch);
  void LayoutAll();
  void DeleteAll() { m_spots.clear(); }

private:
  std::vector<std::unique_ptr<CHotSpotOb>> m_spots;
};
