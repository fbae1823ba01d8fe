#pragma once

#include <memory>
#include <string>
#include <vector>

// The geometry of the image-map editor, in the map window's client
// coordinates (the origin of the COORDS written).
struct PVMapPoint {
  int x = 0, y = 0;
  bool operator==(const PVMapPoint&) const = default;
};

struct PVMapBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PVMapBox&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  PVMapBox Normalized() const;
  PVMapBox Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  bool Contains(PVMapPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool Intersects(const PVMapBox& other) const;
};

// The pointer shapes over a shape's handles and over the window.
enum class PVMapCursor { kArrow, kCross, kNorthWestSouthEast, kNorthSouth, kNorthEastSouthWest, kWestEast };

// One area of the map: a rectangle (kind 114, 'r'), a circle (99, 'c') or a
// polygon (112, 'p'), with its link target, alternative text, frame target
// and comment (each at most 79 characters) and extra attribute text written
// as it is. Geometry changes set the modified flag; writing the markup
// clears it.
class PVMapShape {
public:
  static constexpr int kRect = 114, kCircle = 99, kPolygon = 112;
  static constexpr std::size_t kTextLimit = 79;

  PVMapShape(int kind, const PVMapBox& bounds) : kind_(kind), bounds_(bounds) {}
  virtual ~PVMapShape() = default;
  // A shape of the kind over the bounds; null for another kind.
  static std::unique_ptr<PVMapShape> Make(int kind, const PVMapBox& bounds);
  // The kind of a SHAPE value (RECT, CIRCLE, POLY and their long names,
  // case ignored); 0 for none.
  static int KindOfName(std::u16string_view name);

  // A copy with all data, neither tracking nor modified.
  virtual std::unique_ptr<PVMapShape> Clone() const = 0;
  // From COORDS values; false when values are missing.
  virtual bool LoadCoords(const std::vector<int>& values) = 0;
  virtual std::vector<int> GetCoords() const = 0;
  virtual void OnMouseDown(PVMapPoint p) = 0;
  virtual void OnMouseUp(PVMapPoint p) = 0;
  virtual void OnMouseMove(PVMapPoint p) = 0;
  // A polygon being drawn is finished; true when it was.
  virtual bool FinishAt(PVMapPoint) { return false; }
  virtual bool HitTest(PVMapPoint p) const = 0;
  virtual int HandleCount() const = 0;
  // Handles count from 1.
  virtual PVMapPoint GetHandle(int n) const = 0;
  virtual void MoveHandle(int n, PVMapPoint p) = 0;
  virtual PVMapCursor HandleCursor(int n) const = 0;
  // False when the move comes out as (0, 0).
  virtual bool MoveBy(int dx, int dy) = 0;

  // The first handle whose square from (x - 2, y - 2) to (x + 4, y + 4),
  // right and bottom edges excluded, holds the point; 0 for none.
  int HandleAt(PVMapPoint p) const;
  // The SHAPE value: RECT, CIRCLE or POLY.
  const char16_t* ShapeName() const;

  int GetKind() const { return kind_; }
  const PVMapBox& GetBox() const { return box_; }
  const PVMapBox& GetBounds() const { return bounds_; }
  bool IsTracking() const { return tracking_; }
  bool IsComplete() const { return complete_; }
  bool IsModified() const { return modified_; }
  void ClearModified() { modified_ = false; }

  const std::u16string& GetHref() const { return href_; }
  const std::u16string& GetAlt() const { return alt_; }
  const std::u16string& GetTarget() const { return target_; }
  const std::u16string& GetComment() const { return comment_; }
  const std::u16string& GetExtra() const { return extra_; }
  // Each text is cut to its first 79 characters.
  void SetTexts(std::u16string_view href, std::u16string_view alt, std::u16string_view target,
                std::u16string_view comment);
  void SetExtra(std::u16string_view extra) { extra_ = extra; }

protected:
  PVMapShape(const PVMapShape& other);
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  // The move that keeps at least 3 pixels of the box inside the bounds.
  int LimitX(int dx) const;
  int LimitY(int dy) const;

  int kind_;
  PVMapBox bounds_;
  PVMapBox box_;
  bool tracking_ = false;
  bool complete_ = false;
  bool modified_ = false;

private:
  std::u16string href_, alt_, target_, comment_, extra_;
};

class PVMapRect : public PVMapShape {
public:
  explicit PVMapRect(const PVMapBox& bounds) : PVMapShape(kRect, bounds) {}
  std::unique_ptr<PVMapShape> Clone() const override { return std::unique_ptr<PVMapShape>(new PVMapRect(*this)); }
  bool LoadCoords(const std::vector<int>& values) override;
  std::vector<int> GetCoords() const override;
  void OnMouseDown(PVMapPoint p) override;
  void OnMouseUp(PVMapPoint p) override;
  void OnMouseMove(PVMapPoint p) override;
  bool HitTest(PVMapPoint p) const override;
  int HandleCount() const override { return 8; }
  PVMapPoint GetHandle(int n) const override;
  void MoveHandle(int n, PVMapPoint p) override;
  PVMapCursor HandleCursor(int n) const override;
  bool MoveBy(int dx, int dy) override;

private:
  PVMapRect(const PVMapRect&) = default;
};

class PVMapCircle : public PVMapShape {
public:
  explicit PVMapCircle(const PVMapBox& bounds) : PVMapShape(kCircle, bounds) {}
  std::unique_ptr<PVMapShape> Clone() const override { return std::unique_ptr<PVMapShape>(new PVMapCircle(*this)); }
  bool LoadCoords(const std::vector<int>& values) override;
  std::vector<int> GetCoords() const override;
  void OnMouseDown(PVMapPoint p) override;
  void OnMouseUp(PVMapPoint p) override;
  void OnMouseMove(PVMapPoint p) override;
  bool HitTest(PVMapPoint p) const override;
  int HandleCount() const override { return 4; }
  PVMapPoint GetHandle(int n) const override;
  void MoveHandle(int n, PVMapPoint p) override;
  PVMapCursor HandleCursor(int n) const override;
  bool MoveBy(int dx, int dy) override;

  PVMapPoint GetCentre() const { return centre_; }
  int GetRadius() const { return radius_; }

private:
  PVMapCircle(const PVMapCircle&) = default;
  void SetRadius(int radius);
  int MaxRadius() const;

  PVMapPoint centre_;
  int radius_ = 0;
};

class PVMapPolygon : public PVMapShape {
public:
  explicit PVMapPolygon(const PVMapBox& bounds) : PVMapShape(kPolygon, bounds) {}
  std::unique_ptr<PVMapShape> Clone() const override { return std::unique_ptr<PVMapShape>(new PVMapPolygon(*this)); }
  bool LoadCoords(const std::vector<int>& values) override;
  std::vector<int> GetCoords() const override;
  void OnMouseDown(PVMapPoint p) override;
  void OnMouseUp(PVMapPoint) override {}
  void OnMouseMove(PVMapPoint p) override;
  bool FinishAt(PVMapPoint p) override;
  bool HitTest(PVMapPoint p) const override;
  int HandleCount() const override { return static_cast<int>(vertices_.size()); }
  PVMapPoint GetHandle(int n) const override { return vertices_[std::size_t(n - 1)]; }
  void MoveHandle(int n, PVMapPoint p) override;
  PVMapCursor HandleCursor(int) const override { return PVMapCursor::kNorthWestSouthEast; }
  bool MoveBy(int dx, int dy) override;

  const std::vector<PVMapPoint>& GetVertices() const { return vertices_; }
  // The end of the line that follows the pointer while the polygon is drawn.
  PVMapPoint GetRubberPoint() const { return rubber_; }

private:
  PVMapPolygon(const PVMapPolygon&) = default;
  void UpdateBox();

  std::vector<PVMapPoint> vertices_;
  PVMapPoint rubber_;
};
