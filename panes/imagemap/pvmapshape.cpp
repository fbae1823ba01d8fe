/*
 * Implements the shapes the map editor can draw, load, hit-test, reshape and move. The circle and
 * the polygon keep their own geometry beside box_, the enclosing box, and the two have to change
 * together; the rectangle has nothing but box_. Drawing runs from OnMouseDown through OnMouseMove
 * to OnMouseUp, except that a polygon takes one press per vertex and ends in FinishAt. GetCoords
 * subtracts the origin of bounds_ from the positions it returns.
 */
#include "panes/imagemap/pvmapshape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct KindName {
  const char16_t* name;
  int kind;
};
// The first three rows are the names written.
constexpr KindName kKindNames[] = {{u"RECT", PVMapShape::kRect},      {u"CIRCLE", PVMapShape::kCircle},
                                   {u"POLY", PVMapShape::kPolygon},   {u"RECTANGLE", PVMapShape::kRect},
                                   {u"CIRC", PVMapShape::kCircle},    {u"POLYGON", PVMapShape::kPolygon}};

bool sameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           const auto up = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
           return up(x) == up(y);
         });
}

std::u16string cut(std::u16string_view text) { return std::u16string(text.substr(0, PVMapShape::kTextLimit)); }

}  // namespace

PVMapBox PVMapBox::Normalized() const {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// The comparisons are strict, so boxes that merely share an edge do not intersect; this agrees
// with Contains, which leaves out the right and bottom edges.
bool PVMapBox::Intersects(const PVMapBox& other) const {
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

std::unique_ptr<PVMapShape> PVMapShape::Make(int kind, const PVMapBox& bounds) {
  switch (kind) {
    case kRect: return std::make_unique<PVMapRect>(bounds);
    case kCircle: return std::make_unique<PVMapCircle>(bounds);
    case kPolygon: return std::make_unique<PVMapPolygon>(bounds);
    default: return nullptr;
  }
}

int PVMapShape::KindOfName(std::u16string_view name) {
  for (const KindName& row : kKindNames)
    if (sameIgnoringCase(name, row.name)) return row.kind;
  return 0;
}

// tracking_ and modified_ are left out of the list and so take their default of false. A field
// added to this class has to be added here by hand, while the derived classes copy their own
// fields by default.
PVMapShape::PVMapShape(const PVMapShape& other)
    : kind_(other.kind_), bounds_(other.bounds_), box_(other.box_), complete_(other.complete_),
      href_(other.href_), alt_(other.alt_), target_(other.target_), comment_(other.comment_), extra_(other.extra_) {}

int PVMapShape::HandleAt(PVMapPoint p) const {
  for (int n = 1; n <= HandleCount(); ++n) {
    const PVMapPoint h = GetHandle(n);
    if (PVMapBox{h.x - 2, h.y - 2, h.x + 4, h.y + 4}.Contains(p)) return n;
  }
  return 0;
}

const char16_t* PVMapShape::ShapeName() const {
  for (std::size_t i = 0; i < 3; ++i)
    if (kKindNames[i].kind == kind_) return kKindNames[i].name;
  return u"";
}

void PVMapShape::SetTexts(std::u16string_view href, std::u16string_view alt, std::u16string_view target,
                          std::u16string_view comment) {
  href_ = cut(href);
  alt_ = cut(alt);
  target_ = cut(target);
  comment_ = cut(comment);
}

// The step is first held to one window width, then to what leaves 3 pixels showing. With bounds 0
// to 100 and a box from 10 to 30, a step of -50 becomes -27 (box -17 to 3) and a step of 200
// becomes 87 (box 97 to 117).
int PVMapShape::LimitX(int dx) const {
  dx = std::clamp(dx, -Width(), Width());
  return std::clamp(dx, -(box_.right - bounds_.left - 3), std::max(0, bounds_.right - box_.left - 3));
}

int PVMapShape::LimitY(int dy) const {
  dy = std::clamp(dy, -Height(), Height());
  return std::clamp(dy, -(box_.bottom - bounds_.top - 3), std::max(0, bounds_.bottom - box_.top - 3));
}

// ---- Rectangle ----

bool PVMapRect::LoadCoords(const std::vector<int>& values) {
  if (values.size() < 4) return false;
  box_ = PVMapBox{values[0], values[1], values[2], values[3]}.Normalized();
  complete_ = true;
  return true;
}

std::vector<int> PVMapRect::GetCoords() const {
  return {box_.left - bounds_.left, box_.top - bounds_.top, box_.right - bounds_.left, box_.bottom - bounds_.top};
}

// left and top stay put as the anchor while right and bottom follow the pointer, so the box can be
// inverted until OnMouseUp normalizes it.
void PVMapRect::OnMouseDown(PVMapPoint p) {
  box_.left = box_.right = std::max(p.x, 0);
  box_.top = box_.bottom = std::max(p.y, 0);
  tracking_ = true;
}

void PVMapRect::OnMouseMove(PVMapPoint p) {
  box_.right = std::max(p.x, 0);
  box_.bottom = std::max(p.y, 0);
}

void PVMapRect::OnMouseUp(PVMapPoint p) {
  OnMouseMove(p);
  box_ = box_.Normalized();
  tracking_ = false;
  complete_ = true;
  modified_ = true;
}

bool PVMapRect::HitTest(PVMapPoint p) const { return box_.Normalized().Contains(p); }

// Handles run clockwise from the top left: odd numbers are corners, even ones the middles of
// sides. MoveHandle and HandleCursor rely on the same numbering.
PVMapPoint PVMapRect::GetHandle(int n) const {
  const int cx = box_.left + (box_.right - box_.left) / 2, cy = box_.top + (box_.bottom - box_.top) / 2;
  switch (n) {
    case 1: return {box_.left, box_.top};
    case 2: return {cx, box_.top};
    case 3: return {box_.right, box_.top};
    case 4: return {box_.right, cy};
    case 5: return {box_.right, box_.bottom};
    case 6: return {cx, box_.bottom};
    case 7: return {box_.left, box_.bottom};
    default: return {box_.left, cy};
  }
}

void PVMapRect::MoveHandle(int n, PVMapPoint p) {
  // A corner moves two edges and a side handle one: 5 sets right and bottom, 4 only right. An edge
  // may be dragged past its opposite, which is why HitTest normalizes the box first.
  if (n == 1 || n == 7 || n == 8) box_.left = p.x;
  if (n == 3 || n == 4 || n == 5) box_.right = p.x;
  if (n == 1 || n == 2 || n == 3) box_.top = p.y;
  if (n == 5 || n == 6 || n == 7) box_.bottom = p.y;
  modified_ = true;
}

PVMapCursor PVMapRect::HandleCursor(int n) const {
  switch (n) {
    case 1: case 5: return PVMapCursor::kNorthWestSouthEast;
    case 2: case 6: return PVMapCursor::kNorthSouth;
    case 3: case 7: return PVMapCursor::kNorthEastSouthWest;
    default: return PVMapCursor::kWestEast;
  }
}

bool PVMapRect::MoveBy(int dx, int dy) {
  dx = LimitX(dx);
  dy = LimitY(dy);
  if (dx == 0 && dy == 0) return false;
  box_ = {box_.left + dx, box_.top + dy, box_.right + dx, box_.bottom + dy};
  modified_ = true;
  return true;
}

// ---- Circle ----

bool PVMapCircle::LoadCoords(const std::vector<int>& values) {
  // Fails before anything is changed; values after the third are ignored.
  if (values.size() < 3) return false;
  centre_ = {values[0], values[1]};
  radius_ = std::abs(values[2]);
  box_ = {centre_.x - radius_, centre_.y - radius_, centre_.x + radius_, centre_.y + radius_};
  complete_ = true;
  return true;
}

std::vector<int> PVMapCircle::GetCoords() const {
  return {centre_.x - bounds_.left, centre_.y - bounds_.top, (box_.right - box_.left) / 2};
}

// A window of 200 by 100 allows a radius of 97.
int PVMapCircle::MaxRadius() const { return std::abs(std::min(Width(), Height()) - 3); }

void PVMapCircle::SetRadius(int radius) {
  radius_ = std::min(radius, MaxRadius());
  box_ = {centre_.x - radius_, centre_.y - radius_, centre_.x + radius_, centre_.y + radius_};
  modified_ = true;
}

void PVMapCircle::OnMouseDown(PVMapPoint p) {
  // The inner max keeps the upper limit from dropping below 1 in a tiny window, as std::clamp
  // needs its limits in order.
  centre_ = {std::clamp(p.x, 1, std::max(1, Width() - 1)), std::clamp(p.y, 1, std::max(1, Height() - 1))};
  radius_ = 1;
  box_ = {centre_.x - 1, centre_.y - 1, centre_.x + 1, centre_.y + 1};
  tracking_ = true;
}

void PVMapCircle::OnMouseMove(PVMapPoint p) {
  // A pointer 3 right of and 4 below the centre gives radius 5. SetRadius also sets the modified
  // flag, which OnMouseUp relies on.
  SetRadius(static_cast<int>(std::lround(std::hypot(p.x - centre_.x, p.y - centre_.y))));
}

void PVMapCircle::OnMouseUp(PVMapPoint p) {
  OnMouseMove(p);
  tracking_ = false;
  complete_ = true;
}

bool PVMapCircle::HitTest(PVMapPoint p) const {
  // Tests the middle of the pixel against the ellipse that fills box_; the check for an empty box
  // prevents a division by zero. For a box from 5 to 15 both ways, (14, 10) gives 0.81 + 0.01 and
  // is inside, while (15, 10) gives 1.21 + 0.01 and is outside.
  const double rx = box_.Width() / 2.0, ry = box_.Height() / 2.0;
  if (rx <= 0 || ry <= 0) return false;
  const double dx = (p.x + 0.5 - (box_.left + rx)) / rx, dy = (p.y + 0.5 - (box_.top + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}

PVMapPoint PVMapCircle::GetHandle(int n) const {
  switch (n) {
    case 1: return {box_.left, box_.top};
    case 2: return {box_.right, box_.top};
    case 3: return {box_.right, box_.bottom};
    default: return {box_.left, box_.bottom};
  }
}

// The centre stays fixed, so it does not matter which corner is dragged. The shorter distance
// counts: with the centre at (50, 50), a drag to (80, 70) gives radius 20.
void PVMapCircle::MoveHandle(int, PVMapPoint p) {
  SetRadius(std::min(std::abs(p.x - centre_.x), std::abs(p.y - centre_.y)));
}

PVMapCursor PVMapCircle::HandleCursor(int n) const {
  return n == 2 || n == 4 ? PVMapCursor::kNorthEastSouthWest : PVMapCursor::kNorthWestSouthEast;
}

bool PVMapCircle::MoveBy(int dx, int dy) {
  dx = LimitX(dx);
  dy = LimitY(dy);
  if (dx == 0 && dy == 0) return false;
  box_ = {box_.left + dx, box_.top + dy, box_.right + dx, box_.bottom + dy};
  // The centre has to go along, or the next SetRadius would rebuild the box at the old place.
  centre_ = {centre_.x + dx, centre_.y + dy};
  modified_ = true;
  return true;
}

// ---- Polygon ----

bool PVMapPolygon::LoadCoords(const std::vector<int>& values) {
  if (values.size() < 2 || values.size() % 2 != 0) return false;
  vertices_.clear();
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) vertices_.push_back({values[i], values[i + 1]});
  // A loaded outline is closed by repeating its first vertex, unless it already ends there:
  // 0,0,10,0,10,10 is kept as four vertices.
  if (!(vertices_.back() == vertices_.front())) vertices_.push_back(vertices_.front());
  complete_ = true;
  UpdateBox();
  return true;
}

std::vector<int> PVMapPolygon::GetCoords() const {
  std::vector<int> values;
  for (const PVMapPoint& v : vertices_) {
    values.push_back(v.x - bounds_.left);
    values.push_back(v.y - bounds_.top);
  }
  return values;
}

void PVMapPolygon::OnMouseDown(PVMapPoint p) {
  // A second press at the same point, as in a double click, adds no vertex.
  if (vertices_.empty() || !(vertices_.back() == p)) vertices_.push_back(p);
  rubber_ = p;
  tracking_ = true;
  modified_ = true;
  UpdateBox();
}

void PVMapPolygon::OnMouseMove(PVMapPoint p) {
  if (tracking_) rubber_ = p;
}

// The end point is added only if it differs from both the last and the first vertex. After presses
// at A, B, C and A, finishing at A leaves A, B, C; the size check keeps a lone vertex from being
// removed.
bool PVMapPolygon::FinishAt(PVMapPoint p) {
  if (!tracking_) return false;
  if (!vertices_.empty() && !(vertices_.back() == p) && !(vertices_.front() == p)) vertices_.push_back(p);
  // The press of a double click on the first vertex put it in again.
  if (vertices_.size() > 1 && vertices_.back() == vertices_.front()) vertices_.pop_back();
  tracking_ = false;
  complete_ = true;
  modified_ = true;
  UpdateBox();
  return true;
}

// Alternate fill: a point is inside when a ray from it crosses the
// outline an odd number of times.
bool PVMapPolygon::HitTest(PVMapPoint p) const {
  bool inside = false;
  const double px = p.x + 0.5, py = p.y + 0.5;
  for (std::size_t i = 0, j = vertices_.size() - 1; i < vertices_.size(); j = i++) {
    const PVMapPoint& a = vertices_[i];
    const PVMapPoint& b = vertices_[j];
    // The first test lets through only edges whose ends lie on different sides of the ray, so b.y
    // - a.y cannot be zero and the repeated closing vertex does no harm. The half-pixel offset
    // keeps the ray from passing exactly through a vertex.
    if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / double(b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

void PVMapPolygon::MoveHandle(int n, PVMapPoint p) {
  // n has to lie between 1 and HandleCount(), as the index is not checked.
  vertices_[std::size_t(n - 1)] = {std::clamp(p.x, bounds_.left, bounds_.right),
                                   std::clamp(p.y, bounds_.top, bounds_.bottom)};
  modified_ = true;
  UpdateBox();
}

bool PVMapPolygon::MoveBy(int dx, int dy) {
  dx = std::clamp(dx, -Width(), Width());
  dy = std::clamp(dy, -Height(), Height());
  if (dx == 0 && dy == 0) return false;
  for (PVMapPoint& v : vertices_) v = {v.x + dx, v.y + dy};
  modified_ = true;
  UpdateBox();
  return true;
}

void PVMapPolygon::UpdateBox() {
  if (vertices_.empty()) return;
  const PVMapPoint& first = vertices_.front();
  // Starting one pixel around the first vertex keeps the box from being empty: a lone vertex at
  // (5, 5) gives (4, 4, 6, 6), and adding (20, 30) gives (4, 4, 20, 30).
  box_ = {first.x - 1, first.y - 1, first.x + 1, first.y + 1};
  for (const PVMapPoint& v : vertices_)
    box_ = {std::min(box_.left, v.x), std::min(box_.top, v.y), std::max(box_.right, v.x), std::max(box_.bottom, v.y)};
}
