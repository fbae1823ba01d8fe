#pragma once

#include "forms/framework/larkgeometry.h"

#include <string>
#include <string_view>
#include <vector>

class CLarkAnchorRef;
class CLarkOb;
class CSLArchiveReader;
class CSLArchiveWriter;
class ILarkView;

// One end of a connector: the object it is attached to (by name, empty when
// free) and that object's anchor id (-1 when free).
struct CLarkConnectionEnd {
  std::string objectName;
  PVInt32 anchorID = -1;
  bool IsFree() const { return objectName.empty(); }
  void Free() { objectName.clear(), anchorID = -1; }
  bool operator==(const CLarkConnectionEnd&) const = default;
};

// The link record a connector embeds: its two ends, which way its line runs
// through its box, and the snapping of ends to anchors.
class CLarkConnection {
public:
  // Orientations of a straight connector's line through its box.
  static constexpr PVInt32 kDiagonalDown = 0;  // top-left to bottom-right
  static constexpr PVInt32 kDiagonalUp = 2;    // top-right to bottom-left
  static constexpr PVInt32 kHorizontal = 6;
  static constexpr PVInt32 kVertical = 8;
  // Which of DetachEnd's bits: the end (0 start, 1 end), and a view notice.
  static constexpr int kNotify = 2;
  static constexpr PVInt32 kCatchSize = 16;

  explicit CLarkConnection(CLarkOb* owner = nullptr) : m_pOwner(owner) {}
  virtual ~CLarkConnection() = default;

  // No tag: orientation, reversed, a count of 0 or 2, then per end the anchor id and the name.
  virtual void Serialize(CSLArchiveWriter& archive) const;
  virtual void Serialize(CSLArchiveReader& archive);
  // Everything but the owner and the walk's mark.
  virtual void Copy(const CLarkConnection& other);
  // After the box changed: the orientation and reversal that keep the line's
  // ends where they were dragged; apply sets the normalised box as the owner's rectangle.
  virtual void UpdateOrientation(bool apply);
  virtual void GetEndPoints(LarkPoint& start, LarkPoint& end, bool reversed, int& startPos, int& endPos) const;
  // The box through the two end points; true when it changed.
  virtual bool SetFromEndPoints(const LarkPoint points[2], const int positions[2]);
  // Snaps both ends to the anchors of the view's objects; true when one attached.
  virtual bool Reconnect(bool keep);
  // The anchors of the object of the name moved: the attached ends follow; true when one moved.
  virtual bool OnAnchorMoved(std::string_view name, const CLarkAnchorRef& anchors);
  // Frees every end attached to the object of the name (every end when null), anchors' counts untouched.
  virtual void DetachObject(const std::string* name);
  // The connector kinds may refuse an end.
  virtual bool VetoAttach(int /*end*/, const CLarkOb& /*object*/, PVInt32 /*anchorID*/) const { return false; }

  // Snaps the end at point to the first anchor whose catch square holds it.
  bool AttachEnd(int which, LarkPoint& point, int& positionOut, const std::vector<CLarkOb*>& objects, PVInt32 size,
                 LarkRect* updateRect, bool keep);
  // Detaches the end (bit 0 of which), telling the view when bit 1 is set; false for a free end.
  bool DetachEnd(int which);

  bool HasStart() const { return !m_ends[0].IsFree(); }
  bool HasEnd() const { return !m_ends[1].IsFree(); }
  CLarkOb* GetStartObject(PVInt32& anchorID) const { return GetEndObjectOf(0, anchorID); }
  CLarkOb* GetEndObject(PVInt32& anchorID) const { return GetEndObjectOf(1, anchorID); }
  LarkPoint GetStartPoint() const;
  LarkPoint GetEndPoint() const;
  int GetStartAnchorPosition() const { return AnchorPositionOf(0); }
  int GetEndAnchorPosition() const { return AnchorPositionOf(1); }
  bool HasConnections() const { return HasStart() || HasEnd(); }

  CLarkConnectionEnd m_ends[2];
  PVInt32 m_nOrientation = kDiagonalDown;
  bool m_bReversed = true;
  CLarkOb* m_pOwner;
  bool m_bVisited = false;

private:
  CLarkOb* GetEndObjectOf(int end, PVInt32& anchorID) const;
  int AnchorPositionOf(int end) const;
  LarkRect OwnerBox() const;
};

// Selects every object connected to the object, directly or through other
// connectors (the view's command 60569); in design mode only.
void LarkSelectConnected(ILarkView& view, CLarkOb& start, bool notify);
inline constexpr PVUInt32 kLarkCmdSelectConnected = 60569;
