// The paths of a view that snaps to its grid: a few segments along grid
// lines, their shape taken from a table by the exit directions of the two
// terminals and where the second lies from the first.

#include "forms/framework/routing/larkconnectorrouter.h"

#include <algorithm>
#include <array>

namespace {

// Rows by the pair of exit codes (see exitRow), columns by column class × 3
// + row class. Bits 8-11: the keep flags, 4-7: the shape, 0-3: the steps.
constexpr std::array<std::array<PVUInt16, 9>, 16> kExitTable{{
    {0x442, 0x000, 0x448, 0x002, 0x050, 0x008, 0x112, 0x000, 0x118},
    {0x006, 0x004, 0x00C, 0x006, 0x004, 0x00C, 0x056, 0x054, 0x05C},
    {0x082, 0x000, 0x000, 0x002, 0x000, 0x000, 0x196, 0x004, 0x014},
    {0x00A, 0x00A, 0x088, 0x00A, 0x00A, 0x008, 0x01E, 0x00E, 0x19C},
    {0x053, 0x051, 0x059, 0x003, 0x001, 0x009, 0x003, 0x001, 0x009},
    {0x117, 0x005, 0x11D, 0x007, 0x055, 0x00D, 0x447, 0x005, 0x44D},
    {0x193, 0x001, 0x011, 0x007, 0x005, 0x005, 0x087, 0x005, 0x005},
    {0x01B, 0x00B, 0x199, 0x00F, 0x00F, 0x00D, 0x00F, 0x00F, 0x08D},
    {0x041, 0x001, 0x469, 0x000, 0x000, 0x008, 0x000, 0x000, 0x028},
    {0x005, 0x005, 0x02D, 0x005, 0x005, 0x00D, 0x044, 0x004, 0x46C},
    {0x881, 0x001, 0x221, 0x000, 0x0A0, 0x000, 0x884, 0x004, 0x224},
    {0x009, 0x009, 0x0A9, 0x008, 0x008, 0x0A8, 0x00C, 0x00C, 0x0AC},
    {0x463, 0x00B, 0x04B, 0x002, 0x00A, 0x00A, 0x022, 0x00A, 0x00A},
    {0x027, 0x00F, 0x00F, 0x007, 0x00F, 0x00F, 0x466, 0x00E, 0x04E},
    {0x0A3, 0x003, 0x003, 0x0A2, 0x002, 0x002, 0x0A6, 0x006, 0x006},
    {0x22B, 0x00B, 0x88B, 0x00A, 0x0AA, 0x00A, 0x22E, 0x00E, 0x88E},
}};

constexpr int kExitRight = 5;
constexpr int kExitLeft = 7;
constexpr int kExitTop = 4;
constexpr int kExitBottom = 6;

bool isHorizontalExit(int exit) { return exit == kExitRight || exit == kExitLeft; }

// The table's row of the exit of terminal 1 (p) and of terminal 2 (q): each
// exit numbered right 0, left 1, top 2, bottom 3, row = p × 4 + q. The
// horizontal exits take 0 and 1: only then does every row the exits can
// give hold paths of axis-parallel segments.
int exitRow(int p, int q) {
  const auto number = [](int exit) {
    switch (exit) {
      case kExitRight: return 0;
      case kExitLeft: return 1;
      case kExitTop: return 2;
      default: return 3;
    }
  };
  return number(p) * 4 + number(q);
}

int classOf(PVInt32 a, PVInt32 b) { return a < b ? 0 : a == b ? 1 : 2; }

// Corners 0 and 3 leave to the left, 1 and 2 to the right; other anchors
// leave towards the other terminal.
int exitOfFirst(int code, int columnClass, int rowClass) {
  if (code == 0 || code == 3) return kExitLeft;
  if (code == 1 || code == 2) return kExitRight;
  if (columnClass == 0) return kExitRight;
  if (columnClass == 2) return kExitLeft;
  return rowClass == 2 ? kExitTop : kExitBottom;
}

int exitOfSecond(int code, int columnClass, int rowClass) {
  if (code == 0 || code == 3) return kExitLeft;
  if (code == 1 || code == 2) return kExitRight;
  if (columnClass == 2) return kExitRight;
  if (columnClass == 0) return kExitLeft;
  return rowClass == 0 ? kExitTop : kExitBottom;
}

}  // namespace

LarkRoutePath CLarkConnectorRouter::RouteOnGridLines(PVInt32 offset, PVInt32 x1, PVInt32 y1, int code1, PVInt32 x2,
                                                     PVInt32 y2, int code2) {
  const PVInt32 sx = std::max(1, m_rawStepX);
  const PVInt32 sy = std::max(1, m_rawStepY);
  const PVInt32 c1 = x1 / sx, r1 = y1 / sy, c2 = x2 / sx, r2 = y2 / sy;
  const int columnClass = classOf(c1, c2);
  const int rowClass = classOf(r1, r2);
  const int p = exitOfFirst(code1, columnClass, rowClass);
  const int q = exitOfSecond(code2, columnClass, rowClass);
  const PVUInt16 entry = kExitTable[std::size_t(exitRow(p, q))][std::size_t(columnClass * 3 + rowClass)];
  const int keep = (entry >> 8) & 0xF;
  int shape = (entry >> 4) & 0xF;
  const int steps = entry & 0xF;

  const LarkPoint a{c1 * sx + offset + (steps & 1 ? sx : 0), r1 * sy + offset + (steps & 2 ? sy : 0)};
  const LarkPoint b{c2 * sx + offset + (steps & 4 ? sx : 0), r2 * sy + offset + (steps & 8 ? sy : 0)};

  for (const LarkRect& obstacle : m_obstacles) {
    const PVInt32 oc = obstacle.left / sx, orow = obstacle.top / sy;
    if ((oc == c1 && orow == r1) || (oc == c2 && orow == r2)) continue;
    if (oc < std::min(c1, c2) || oc > std::max(c1, c2) || orow < std::min(r1, r2) || orow > std::max(r1, r2))
      continue;
    if (orow == r1 && ((keep & 1) || oc != c2)) shape &= ~1;
    if (oc == c1 && ((keep & 2) || orow != r2)) shape &= ~2;
    if (orow == r2 && ((keep & 4) || oc != c1)) shape &= ~4;
    if (oc == c2 && ((keep & 8) || orow != r1)) shape &= ~8;
  }

  LarkRoutePath path{{x1, y1}};
  path.push_back(isHorizontalExit(p) ? LarkPoint{a.x, y1} : LarkPoint{x1, a.y});
  switch (shape) {
    case 0:
      path.push_back(isHorizontalExit(p) ? LarkPoint{a.x, b.y} : LarkPoint{b.x, a.y});
      path.push_back(b);
      break;
    case 1: path.insert(path.end(), {{b.x, y1}, b}); break;
    case 2: path.insert(path.end(), {{x1, b.y}, b}); break;
    case 4: path.insert(path.end(), {a, {a.x, y2}}); break;
    case 5: path.insert(path.end(), {{b.x, y1}, r1 == r2 ? LarkPoint{b.x, y2} : b}); break;
    case 6: path.push_back({x1, y2}); break;
    case 8: path.insert(path.end(), {a, {x2, a.y}}); break;
    case 9: path.push_back({x2, y1}); break;
    case 10: path.insert(path.end(), {{x1, b.y}, c1 == c2 ? LarkPoint{x2, b.y} : b}); break;
    default: break;
  }
  path.push_back(isHorizontalExit(q) ? LarkPoint{b.x, y2} : LarkPoint{x2, b.y});
  path.push_back({x2, y2});
  std::reverse(path.begin(), path.end());
  RemoveCollinear(path);
  // Finish without a lattice: no segment is free, so only the ends are placed.
  return Finish(path, 0);
}
