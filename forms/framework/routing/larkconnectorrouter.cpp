/*
 * Routes connectors over a lattice of nodes one grid step apart. Prepare must run first: it sets
 * the steps, area and obstacles that everything else reads, and drops remembered flags and paths
 * when they change. Route then answers from memory or finds an exit node for each terminal, tries
 * the two single-corner paths and searches the lattice only when both are blocked. The raw path
 * runs from terminal 2 to terminal 1, loses needless corners and is finally centred and offset.
 * With snapping on, the lattice is empty and routing goes by grid lines instead.
 */
#include "forms/framework/routing/larkconnectorrouter.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Division truncates towards zero, so negative values need the extra step down: -7 with step 10
// gives -10, not 0.
constexpr PVInt32 floorToStep(PVInt32 value, PVInt32 step) {
  const PVInt32 q = value / step;
  return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

// Rounds up, again correcting only where truncation goes the wrong way: 13 with step 10 gives 20,
// -7 gives 0.
constexpr PVInt32 ceilToStep(PVInt32 value, PVInt32 step) {
  const PVInt32 q = value / step;
  return (value % step != 0 && value > 0 ? q + 1 : q) * step;
}

int effectiveCode(int code) { return code == -1 ? 8 : code; }

bool inside(const LarkRect& inner, const LarkRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

LarkRect normalized(LarkRect rect) {
  rect.Normalize();
  return rect;
}

}  // namespace

CLarkConnectorRouter& LarkGetConnectorRouter() {
  static CLarkConnectorRouter router;
  return router;
}

bool CLarkConnectorRouter::Prepare(const LarkRoutingFrame& frame) {
  const LarkRect area = frame.Area();
  // Obstacles are compared by value and in order, so the same rectangles in another order rebuild
  // the context. The raw steps are compared, not the clamped ones, because the frame holds raw
  // steps.
  if (m_prepared && frame.view == m_view && frame.snapping == m_snapping && area == m_area &&
      frame.stepX == m_rawStepX && frame.stepY == m_rawStepY && frame.obstacles == m_obstacles)
    return true;
  m_prepared = true;
  m_view = frame.view;
  m_snapping = frame.snapping;
  m_obstacles = frame.obstacles;
  m_area = area;
  m_rawStepX = frame.stepX;
  m_rawStepY = frame.stepY;
  // Flags and paths depend on the steps, area and obstacles, so neither may outlive them.
  m_flags.clear();
  m_paths.clear();
  if (m_snapping) {
    // The grid lines are the steps; no lattice is searched, so no segment
    // counts as free (the midpoint move of Finish leaves the table's shapes).
    m_stepX = std::max(1, m_rawStepX);
    m_stepY = std::max(1, m_rawStepY);
    m_columns = m_rows = 0;
    return true;
  }
  m_stepX = std::max(kMinimumStep, m_rawStepX);
  m_stepY = std::max(kMinimumStep, m_rawStepY);
  // One more than the whole steps that fit, to count the node at 0: a width of 95 with step 10
  // gives columns 0 to 9.
  m_columns = std::max(0, frame.base.Width()) / m_stepX + 1;
  m_rows = std::max(0, frame.base.Height()) / m_stepY + 1;
  return true;
}

std::uint8_t CLarkConnectorRouter::GetDirFlags(LarkNode node) {
  // A node outside the lattice has no free direction and so counts as blocked; it is not cached.
  // The row is below m_rows here, which keeps the index unique.
  if (!InLattice(node)) return 0;
  const std::int64_t index = std::int64_t(node.column) * m_rows + node.row;
  const auto found = m_flags.find(index);
  if (found != m_flags.end()) return found->second;
  ++m_flagsComputed;
  return m_flags[index] = ComputeDirFlags(node);
}

// Starts with everything free and clears flags, first for moves that would leave the area, then
// for obstacles. Each direction is judged on the whole half of the two-step square around the
// node, not just on the line of the move.
std::uint8_t CLarkConnectorRouter::ComputeDirFlags(LarkNode node) const {
  const LarkPoint at = PositionOf(node);
  const LarkRect around{at.x - m_stepX, at.y - m_stepY, at.x + m_stepX, at.y + m_stepY};
  if (!around.Meets(m_area)) return 0;
  std::uint8_t flags = kFreeUp | kFreeRight | kFreeDown | kFreeLeft | kFreeCell;
  if (!inside(around, m_area)) {
    if (around.top < m_area.top || m_area.bottom < at.y) flags &= ~kFreeUp;
    if (m_area.right < around.right || at.x < m_area.left) flags &= ~kFreeRight;
    if (m_area.bottom < around.bottom || at.y < m_area.top) flags &= ~kFreeDown;
    if (around.left < m_area.left || m_area.right < at.x) flags &= ~kFreeLeft;
  }
  const LarkRect cell{at.x, at.y, at.x + m_stepX, at.y + m_stepY};
  const LarkRect upper{around.left, around.top, around.right, at.y};
  const LarkRect right{at.x, around.top, around.right, around.bottom};
  const LarkRect left{around.left, around.top, at.x, around.bottom};
  const LarkRect lower{around.left, at.y, around.right, around.bottom};
  for (const LarkRect& raw : m_obstacles) {
    LarkRect obstacle = normalized(raw);
    // The obstacle is tested against the square before its margin is added. With step 10 and a
    // node at x 100 the square ends at 110: an obstacle starting at 115 is skipped though its
    // margin reaches 105, while one starting at 105 counts from 95 and can block the left half
    // too.
    if (!obstacle.Meets(m_area) || !obstacle.Meets(around)) continue;
    obstacle.Inflate(kObstacleMargin, kObstacleMargin);
    if ((flags & kFreeCell) && obstacle.Meets(cell)) flags &= ~kFreeCell;
    if ((flags & kFreeUp) && obstacle.Meets(upper)) flags &= ~kFreeUp;
    if ((flags & kFreeRight) && obstacle.Meets(right)) flags &= ~kFreeRight;
    if ((flags & kFreeLeft) && obstacle.Meets(left)) flags &= ~kFreeLeft;
    if ((flags & kFreeDown) && obstacle.Meets(lower)) flags &= ~kFreeDown;
  }
  return flags;
}

// Walks the lattice nodes along the segment and needs one flag at each. A point is free, a
// slanting segment is not.
bool CLarkConnectorRouter::IsSegmentFree(LarkPoint a, LarkPoint b) {
  if (a == b) return true;
  if (a.x != b.x && a.y != b.y) return false;
  const bool vertical = a.x == b.x;
  const PVInt32 step = vertical ? m_stepY : m_stepX;
  const PVInt32 low = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
  const PVInt32 high = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
  const PVInt32 line = vertical ? a.x : a.y;
  const PVInt32 lineStep = vertical ? m_stepX : m_stepY;
  // A segment between lattice lines is checked by the cells it crosses, one on a lattice line by
  // the moves from node to node. With step 10, a vertical segment at x 25 asks for the free cells
  // of column 2.
  const std::uint8_t needed = line % lineStep != 0 ? kFreeCell : vertical ? kFreeDown : kFreeRight;
  // An end lying on a node needs no move out of that node: with step 10, 20 to 50 checks nodes 2
  // to 4, while 20 to 53 also checks node 5.
  const PVInt32 last = high / step - (high % step == 0 ? 1 : 0);
  for (PVInt32 i = low / step; i <= last; ++i) {
    const LarkNode node = vertical ? LarkNode{line / lineStep, i} : LarkNode{i, line / lineStep};
    if (!(GetDirFlags(node) & needed)) return false;
  }
  return true;
}

// Builds a box around the terminal, collects exits on the sides its code allows and picks one. The
// exit point lies straight out from the terminal on the box side; the node is a lattice node on
// that same side.
CLarkConnectorRouter::Exit CLarkConnectorRouter::FindExit(LarkPoint from, LarkPoint other, int code) {
  const LarkRect* obstacle = nullptr;
  for (const LarkRect& candidate : m_obstacles) {
    LarkRect grown = normalized(candidate);
    // Grown by one so that an anchor on the object's edge finds its object. The first match is
    // used.
    grown.Inflate(1, 1);
    if (grown.Contains(from)) {
      obstacle = &candidate;
      break;
    }
  }
  const PVInt32 gx0 = (from.x / m_stepX) * m_stepX;
  const PVInt32 gx1 = from.x == gx0 ? gx0 : gx0 + m_stepX;
  const PVInt32 gy0 = (from.y / m_stepY) * m_stepY;
  const PVInt32 gy1 = from.y == gy0 ? gy0 : gy0 + m_stepY;
  LarkRect box{gx0, gy0, gx1, gy1};
  if (obstacle) {
    box = normalized(*obstacle);
    box.Inflate(kObstacleMargin, kObstacleMargin);
    // Rounded outwards so that every side falls on a lattice line: an obstacle from 33 to 78 grows
    // to 23 to 88 with the margin, then to 20 to 90 with step 10.
    box = {floorToStep(box.left, m_stepX), floorToStep(box.top, m_stepY), ceilToStep(box.right, m_stepX),
           ceilToStep(box.bottom, m_stepY)};
  } else {
    // A terminal already on a lattice line would give a box of no width here, so the box takes one
    // step on both sides.
    if (gx0 == gx1) box.left -= m_stepX, box.right += m_stepX;
    if (gy0 == gy1) box.top -= m_stepY, box.bottom += m_stepY;
  }

  struct Candidate {
    Exit exit;
    PVInt32 distance;
    bool second;
    bool horizontalSide;  // on the right or left side: the second candidate differs in y
  };
  std::vector<Candidate> candidates;
  const auto addSide = [&](PVInt32 sideX) {
    const PVInt32 distance = std::abs(sideX - from.x);
    // With step 10, a terminal at y 47 offers the nodes at y 40 and y 50, both with the exit point
    // at y 47. On a lattice line the two are the same and one is enough.
    candidates.push_back({{{sideX, gy0}, {sideX, from.y}}, distance, false, true});
    if (gy0 != gy1) candidates.push_back({{{sideX, gy1}, {sideX, from.y}}, distance, true, true});
  };
  const auto addTopOrBottom = [&](PVInt32 sideY) {
    const PVInt32 distance = std::abs(sideY - from.y);
    candidates.push_back({{{gx0, sideY}, {from.x, sideY}}, distance, false, false});
    if (gx0 != gx1) candidates.push_back({{{gx1, sideY}, {from.x, sideY}}, distance, true, false});
  };
  // Codes 0 to 3 are corners with two sides each (top left, top right, bottom right, bottom left),
  // 4 to 7 the single sides top, right, bottom, left, and 8 allows all four.
  if (code == 1 || code == 2 || code == 5 || code == 8) addSide(box.right);
  if (code == 0 || code == 3 || code == 7 || code == 8) addSide(box.left);
  if (code == 0 || code == 1 || code == 4 || code == 8) addTopOrBottom(box.top);
  if (code == 2 || code == 3 || code == 6 || code == 8) addTopOrBottom(box.bottom);

  // Points into the candidates, so the vector must not grow from here on.
  const Candidate* taken = nullptr;
  bool takenBlocked = false;
  for (const Candidate& candidate : candidates) {
    const bool blocked = IsNodeBlocked(NodeOf(candidate.exit.node));
    // An open node beats a blocked one whatever the distances. Between equals, the first candidate
    // of a side must be strictly nearer the terminal, so ties go to the side added earlier; a
    // second candidate must lie nearer the other terminal along its side.
    bool take = !taken || (takenBlocked && !blocked);
    if (!take && taken && takenBlocked == blocked) {
      if (!candidate.second)
        take = candidate.distance < taken->distance;
      else if (candidate.horizontalSide)
        take = std::abs(candidate.exit.node.y - other.y) < std::abs(taken->exit.node.y - other.y);
      else
        take = std::abs(candidate.exit.node.x - other.x) < std::abs(taken->exit.node.x - other.x);
    }
    if (take) taken = &candidate, takenBlocked = blocked;
  }
  // A code outside 0 to 8 allows no side, and the path then leaves at the terminal itself.
  if (!taken) return {from, from};
  return taken->exit;
}

void CLarkConnectorRouter::ComputeExits(Terminal& one, Terminal& two) {
  one.exit = FindExit(one.point, two.point, one.code);
  one.start = NodeOf(one.exit.node);
  two.exit = FindExit(two.point, one.point, two.code);
  two.start = NodeOf(two.exit.node);
}

std::size_t CLarkConnectorRouter::RequestHash::operator()(const Request& r) const {
  std::size_t hash = 0;
  for (const PVInt32 value : {r.offset, r.x1, r.y1, r.code1, r.x2, r.y2, r.code2})
    hash = hash * 1000003u ^ std::hash<PVInt32>{}(value);
  return hash;
}

LarkRoutePath CLarkConnectorRouter::Route(PVInt32 offset, PVInt32 x1, PVInt32 y1, int code1, PVInt32 x2, PVInt32 y2,
                                          int code2) {
  if (m_snapping) return RouteOnGridLines(offset, x1, y1, code1, x2, y2, code2);
  // Rerouting the connectors of an unchanged form asks the same again.
  const Request request{offset, x1, y1, code1, x2, y2, code2};
  if (const auto found = m_paths.find(request); found != m_paths.end()) return found->second;
  LarkRoutePath path = RouteOnLattice(offset, x1, y1, code1, x2, y2, code2);
  // Memory is bounded by forgetting everything at the limit, which costs only new searches.
  if (m_paths.size() >= kRememberedPaths) m_paths.clear();
  m_paths.emplace(request, path);
  return path;
}

LarkRoutePath CLarkConnectorRouter::RouteOnLattice(PVInt32 offset, PVInt32 x1, PVInt32 y1, int code1, PVInt32 x2,
                                                   PVInt32 y2, int code2) {
  Terminal one{{x1, y1}, effectiveCode(code1), {}, {}};
  Terminal two{{x2, y2}, effectiveCode(code2), {}, {}};
  ComputeExits(one, two);

  LarkRect reach = m_area;
  reach.right += 1;
  reach.bottom += 1;
  LarkRoutePath path;
  // The lattice says nothing useful outside the area, so the path becomes one plain corner with no
  // look at obstacles.
  if (!reach.Contains(one.point) || !reach.Contains(two.point) || !reach.Contains(PositionOf(one.start)) ||
      !reach.Contains(PositionOf(two.start))) {
    path = {two.point, {x2, y1}, one.point};
    return Finish(path, offset);
  }

  const LarkPoint e1 = one.exit.point;
  const LarkPoint e2 = two.exit.point;
  const LarkPoint firstCorner{e2.x, e1.y};
  const LarkPoint secondCorner{e1.x, e2.y};
  const LarkPoint* corner = nullptr;
  if (IsPathFree(e1, firstCorner, e2))
    corner = &firstCorner;
  else if (IsPathFree(e1, secondCorner, e2))
    corner = &secondCorner;
  else if (IsNodeBlocked(one.start) || IsNodeBlocked(two.start) ||
           std::abs(two.start.column - one.start.column) + std::abs(two.start.row - one.start.row) > kEstimateLimit)
    corner = &firstCorner;

  path = {two.point, e2};
  if (corner) {
    path.push_back(*corner);
  } else if (!Search(one, two)) {
    path.push_back(firstCorner);
  } else {
    // Predecessors lead from the target back to the source. As the search starts at terminal 1,
    // this walk yields the points in path order, from terminal 2 to terminal 1.
    LarkNode node = two.start;
    for (;;) {
      path.push_back(PositionOf(node));
      if (node == one.start) break;
      const LarkRouteCell& cell = m_cells.At(node);
      node = {cell.predecessorColumn, cell.predecessorRow};
    }
  }
  path.push_back(e1);
  path.push_back(one.point);
  Simplify(path, one.code, two.code);
  return Finish(path, offset);
}

bool CLarkConnectorRouter::Search(const Terminal& one, const Terminal& two) {
  ++m_searches;
  const LarkNode source = one.start;
  const LarkNode target = two.start;
  m_cells.Reset(m_columns, m_rows, source, target);
  // The target's length stays unknown until a path arrives, which is how the result is told at the
  // end.
  m_cells.At(target) = {-1, -1, 0, LarkRouteCell::kUnknown, 8};
  m_cells.At(source) = {-1, -1, 0, 0, 0};
  m_open.assign(1, source);
  // Runs until no open node is left, not just until the target is reached, so a later and better
  // path can still replace the first. A node improved after its first visit is opened again.
  while (!m_open.empty()) {
    const LarkNode current = m_open.front();
    m_open.erase(m_open.begin());
    const std::uint8_t flags = GetDirFlags(current);
    if (flags & kFreeUp) Expand(current, {current.column, current.row - 1}, target);
    if (flags & kFreeRight) Expand(current, {current.column + 1, current.row}, target);
    if (flags & kFreeDown) Expand(current, {current.column, current.row + 1}, target);
    if (flags & kFreeLeft) Expand(current, {current.column - 1, current.row}, target);
  }
  return m_cells.At(target).length != LarkRouteCell::kUnknown;
}

void CLarkConnectorRouter::Expand(LarkNode current, LarkNode neighbour, LarkNode target) {
  if (!InLattice(neighbour)) return;
  const LarkRouteCell here = m_cells.At(current);
  if (neighbour.column == here.predecessorColumn && neighbour.row == here.predecessorRow) return;
  // Only the column steps are compared: a turn changes the column step.
  const PVInt32 bends =
      here.bends + (neighbour.column - current.column != current.column - here.predecessorColumn ? 1 : 0);
  const PVInt32 length = here.length + 1;
  LarkRouteCell& cell = m_cells.At(neighbour);
  if (!(length < cell.length || (length == cell.length && bends < cell.bends))) return;
  // The steps so far plus the fewest that could remain, so no path through this node is shorter:
  // length 3 with the target 4 columns and 2 rows away gives 9.
  const PVInt32 estimate =
      length + std::abs(neighbour.column - target.column) + std::abs(neighbour.row - target.row);
  if (estimate > kEstimateLimit) return;
  const bool isTarget = neighbour == target;
  if (!isTarget) {
    const LarkRouteCell& best = m_cells.At(target);
    // Once the target has a path, a node goes on only if it could still be shorter, or as short
    // with fewer bends.
    if (best.length < estimate || (best.length == estimate && bends >= best.bends)) return;
  }
  m_cells.At(neighbour) = {current.column, current.row, estimate, length, bends};
  // Goes in before entries of equal estimate, so the newest of them is expanded first.
  const auto place = std::find_if(m_open.begin(), m_open.end(),
                                  [&](LarkNode entry) { return m_cells.At(entry).estimate >= estimate; });
  if (place == m_open.end()) {
    m_open.push_back(neighbour);
  } else if (isTarget) {
    // Nothing beyond the best path found can lead to a better one.
    m_open.erase(place, m_open.end());
  } else {
    m_open.insert(place, neighbour);
  }
}

bool CLarkConnectorRouter::RemoveCollinear(LarkRoutePath& path) {
  bool removed = false;
  for (std::size_t i = 1; i + 1 < path.size();) {
    const LarkPoint& p = path[i - 1];
    const LarkPoint& c = path[i];
    const LarkPoint& n = path[i + 1];
    // This also drops a point equal to its neighbour, which arises where an exit point is itself a
    // lattice node. The index stays put after a removal, because the next point now has to be
    // tested against the same predecessor.
    if ((p.x == c.x && c.x == n.x) || (p.y == c.y && c.y == n.y)) {
      path.erase(path.begin() + std::ptrdiff_t(i));
      removed = true;
    } else {
      ++i;
    }
  }
  return removed;
}

void CLarkConnectorRouter::Simplify(LarkRoutePath& path, int code1, int code2) {
  RemoveCollinear(path);
  // The path begins at terminal 2, so code2 guards its start and code1 its end. A terminal with a
  // fixed side keeps its first bend and thus its exit direction: with six points and both sides
  // fixed, only indexes 2 and 3 may change.
  const std::size_t first = effectiveCode(code2) == 8 ? 1 : 2;
  const std::size_t lastFromEnd = effectiveCode(code1) == 8 ? 2 : 3;
  bool removed = true;
  while (removed) {
    removed = false;
    for (std::size_t i = first; i + lastFromEnd < path.size() + 1 && i + 1 < path.size(); ++i) {
      const LarkPoint corner = path[i];
      const LarkPoint p = path[i - 1];
      const LarkPoint n = path[i + 1];
      // For (0,0), (40,0), (40,30) the opposite corner is (0,30).
      const LarkPoint opposite = p.y == corner.y ? LarkPoint{p.x, n.y} : LarkPoint{n.x, p.y};
      if (IsPathFree(p, opposite, n)) {
        path[i] = opposite;
        // A swap stays only if it lines points up and one can go. The scan then restarts because
        // the indexes have shifted, and it ends because each round shortens the path.
        if (RemoveCollinear(path)) {
          removed = true;
          break;
        }
      }
      path[i] = corner;
    }
  }
}

LarkRoutePath CLarkConnectorRouter::Finish(LarkRoutePath& path, PVInt32 offset) {
  // Four points have one middle segment. It moves halfway between the ends, rounded to the step,
  // if both outer segments run the same way and the new course is free: ends at x 0 and 100 with
  // the middle at 20 give 50. The product is taken in 64 bits so that it cannot overflow.
  if (path.size() == 4) {
    LarkPoint& p1 = path[1];
    LarkPoint& p2 = path[2];
    const LarkPoint p0 = path[0];
    const LarkPoint p3 = path[3];
    if (p1.x == p2.x && std::int64_t(p1.x - p0.x) * (p3.x - p1.x) > 0) {
      const PVInt32 c = ((p0.x + p3.x) / 2 / m_stepX) * m_stepX;
      if (c != p1.x && IsSegmentFree(p1, {c, p1.y}) && IsSegmentFree({c, p1.y}, {c, p2.y}) &&
          IsSegmentFree({c, p2.y}, p2))
        p1.x = p2.x = c;
    }
    if (p1.y == p2.y && std::int64_t(p1.y - p0.y) * (p3.y - p1.y) > 0) {
      const PVInt32 c = ((p0.y + p3.y) / 2 / m_stepY) * m_stepY;
      if (c != p1.y && IsSegmentFree(p1, {p1.x, c}) && IsSegmentFree({p1.x, c}, {p2.x, c}) &&
          IsSegmentFree({p2.x, c}, p2))
        p1.y = p2.y = c;
    }
  }
  LarkRoutePath answer;
  answer.reserve(path.size());
  for (const LarkPoint& point : path) answer.push_back({point.x + offset, point.y + offset});
  if (!path.empty()) {
    answer.front() = path.front();
    answer.back() = path.back();
  }
  // The end segments get their fixed coordinate back, or the offset would tilt them. With offset
  // 5, (0,0), (50,0), (50,80), (100,80) becomes (0,0), (55,0), (55,80), (100,80). In a path of
  // three points the single corner gets both coordinates back and does not move.
  if (path.size() > 2) {
    const std::size_t n = path.size();
    if (path[0].x == path[1].x)
      answer[1].x = path[1].x;
    else
      answer[1].y = path[1].y;
    if (path[n - 1].x == path[n - 2].x)
      answer[n - 2].x = path[n - 2].x;
    else
      answer[n - 2].y = path[n - 2].y;
  }
  path.clear();
  return answer;
}
