#pragma once

#include "forms/framework/routing/larkroutecells.h"
#include "forms/framework/routing/larkroutingframe.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// A path of the router: axis-parallel segments through its points.
using LarkRoutePath = std::vector<LarkPoint>;

// Finds the orthogonal paths of connectors between object anchors around
// the other objects of a form. It keeps the routing context of the view it
// last served (area, grid, obstacles, the free directions of the lattice
// nodes it looked at) and reuses it while the view stays unchanged.
class CLarkConnectorRouter {
public:
  static constexpr PVInt32 kObstacleMargin = 10;
  static constexpr PVInt32 kEstimateLimit = 150;
  static constexpr PVInt32 kMinimumStep = 10;

  // Direction flags of a lattice node: the move that way is free; the cell
  // whose top-left corner is the node is free.
  static constexpr std::uint8_t kFreeUp = 0x01;
  static constexpr std::uint8_t kFreeRight = 0x02;
  static constexpr std::uint8_t kFreeDown = 0x04;
  static constexpr std::uint8_t kFreeLeft = 0x08;
  static constexpr std::uint8_t kFreeCell = 0x10;

  // Makes the context current for the view the frame describes; the cached
  // one stays when nothing in the frame changed.
  bool Prepare(const LarkRoutingFrame& frame);
  // The path from terminal 2 to terminal 1; each terminal's anchor position
  // code (0-8, -1 counts as 8) says which way it may leave. The offset moves
  // the inner points diagonally; the end segments stay parallel to their axes.
  LarkRoutePath Route(PVInt32 offset, PVInt32 x1, PVInt32 y1, int code1, PVInt32 x2, PVInt32 y2, int code2);

  // The steps of a route, open to the tests and to a connector's own checks.
  struct Exit {
    LarkPoint node;   // the lattice node's position
    LarkPoint point;  // where the path leaves the terminal's obstacle
  };
  Exit FindExit(LarkPoint from, LarkPoint other, int code);
  std::uint8_t GetDirFlags(LarkNode node);
  bool IsNodeBlocked(LarkNode node) { return (GetDirFlags(node) & 0x0F) == 0; }
  bool IsSegmentFree(LarkPoint a, LarkPoint b);
  bool IsPathFree(LarkPoint a, LarkPoint b, LarkPoint c) { return IsSegmentFree(a, b) && IsSegmentFree(b, c); }
  // Inner points lying on one line with both neighbours go; true when one went.
  static bool RemoveCollinear(LarkRoutePath& path);
  // Needless corners go: a corner swaps to the opposite corner of its two
  // segments when that frees the way and saves a point. Codes as for Route.
  void Simplify(LarkRoutePath& path, int code1, int code2);
  // The midpoint move and the offset; the path is emptied into the answer.
  LarkRoutePath Finish(LarkRoutePath& path, PVInt32 offset);
  LarkRoutePath RouteOnGridLines(PVInt32 offset, PVInt32 x1, PVInt32 y1, int code1, PVInt32 x2, PVInt32 y2,
                                 int code2);

  PVInt32 StepX() const { return m_stepX; }
  PVInt32 StepY() const { return m_stepY; }
  // How many nodes' flags the context holds, and how many the last searches computed.
  std::size_t CachedFlagCount() const { return m_flags.size(); }
  std::size_t ComputedFlagCount() const { return m_flagsComputed; }
  std::size_t SearchCount() const { return m_searches; }
  std::size_t RememberedPathCount() const { return m_paths.size(); }

private:
  struct Terminal {
    LarkPoint point;
    int code = 8;
    Exit exit;
    LarkNode start;
  };
  LarkNode NodeOf(LarkPoint point) const { return {point.x / m_stepX, point.y / m_stepY}; }
  LarkPoint PositionOf(LarkNode node) const { return {node.column * m_stepX, node.row * m_stepY}; }
  bool InLattice(LarkNode node) const {
    return node.column >= 0 && node.column < m_columns && node.row >= 0 && node.row < m_rows;
  }
  std::uint8_t ComputeDirFlags(LarkNode node) const;
  LarkRoutePath RouteOnLattice(PVInt32 offset, PVInt32 x1, PVInt32 y1, int code1, PVInt32 x2, PVInt32 y2, int code2);
  void ComputeExits(Terminal& one, Terminal& two);
  // The best-first search from start node 1 to start node 2; true when it reached it.
  bool Search(const Terminal& one, const Terminal& two);
  void Expand(LarkNode current, LarkNode neighbour, LarkNode target);

  // The context.
  bool m_prepared = false;
  const void* m_view = nullptr;
  bool m_snapping = false;
  LarkRect m_area;
  PVInt32 m_rawStepX = 0, m_rawStepY = 0;
  PVInt32 m_stepX = kMinimumStep, m_stepY = kMinimumStep;
  PVInt32 m_columns = 0, m_rows = 0;
  std::vector<LarkRect> m_obstacles;
  std::unordered_map<std::int64_t, std::uint8_t> m_flags;  // by column * rows + row
  std::size_t m_flagsComputed = 0;
  // The paths answered in this context: the same request gets the same path.
  struct Request {
    PVInt32 offset, x1, y1, code1, x2, y2, code2;
    bool operator==(const Request&) const = default;
  };
  struct RequestHash {
    std::size_t operator()(const Request& r) const;
  };
  static constexpr std::size_t kRememberedPaths = 4096;
  std::unordered_map<Request, LarkRoutePath, RequestHash> m_paths;
  std::size_t m_searches = 0;

  // One search.
  CLarkRouteCells m_cells;
  std::vector<LarkNode> m_open;  // by ascending estimate
};

// The program's one router.
CLarkConnectorRouter& LarkGetConnectorRouter();
