// Rerouting speed of an unchanged form: 200 connectors between the sides of
// 60 objects on a form of 1,600 × 1,200 are routed once on a fresh context
// and then again in later passes, which find their paths remembered and the
// lattice's free directions cached in the unchanged context. The run prints the first pass, the best later
// pass and their ratio; a later pass should be at least 5 times faster.
//
//   bench_connector_routing [--passes N]
#include "forms/framework/routing/larkconnectorrouter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kObjects = 60;
constexpr int kConnectors = 200;

struct Link {
  LarkPoint one, two;
  int code1, code2;
};

LarkPoint sideMiddle(const LarkRect& r, int code) {
  switch (code) {
    case 5: return {r.right, (r.top + r.bottom) / 2};
    case 6: return {(r.left + r.right) / 2, r.bottom};
    case 7: return {r.left, (r.top + r.bottom) / 2};
    default: return {(r.left + r.right) / 2, r.top};
  }
}

double routeAll(CLarkConnectorRouter& router, const LarkRoutingFrame& frame, const std::vector<Link>& links,
                std::size_t& points) {
  const Clock::time_point start = Clock::now();
  for (const Link& link : links) {
    router.Prepare(frame);
    points += router.Route(0, link.one.x, link.one.y, link.code1, link.two.x, link.two.y, link.code2).size();
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  int passes = 5;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--passes") == 0) passes = std::max(1, std::atoi(argv[i + 1]));

  // Ten columns and six rows of boxes, each in a cell of 160 × 200.
  static const int viewIdentity = 0;
  LarkRoutingFrame frame;
  frame.view = &viewIdentity;
  frame.base = {0, 0, 1600, 1200};
  frame.margins = {10, 10, 10, 10};
  for (int i = 0; i < kObjects; ++i) {
    const PVInt32 left = 30 + (i % 10) * 160, top = 30 + (i / 10) * 200;
    frame.obstacles.push_back({left, top, left + 80 + (i % 3) * 10, top + 90 + (i % 4) * 10});
  }
  std::mt19937 random(215);
  std::uniform_int_distribution<int> object(0, kObjects - 1), side(4, 7), near(-3, 3);
  std::vector<Link> links;
  while (int(links.size()) < kConnectors) {
    const int a = object(random);
    // Mostly near neighbours, as connectors on forms are.
    const int b = std::clamp(a + near(random) + 10 * near(random) / 3, 0, kObjects - 1);
    if (a == b) continue;
    const int codeA = side(random), codeB = side(random);
    links.push_back({sideMiddle(frame.obstacles[std::size_t(a)], codeA), sideMiddle(frame.obstacles[std::size_t(b)], codeB),
                     codeA, codeB});
  }

  CLarkConnectorRouter router;
  std::size_t points = 0;
  const double first = routeAll(router, frame, links, points);
  const std::size_t computed = router.ComputedFlagCount();
  double best = 1e9;
  for (int pass = 0; pass < passes; ++pass) best = std::min(best, routeAll(router, frame, links, points));
  const double ratio = best > 0 ? first / best : 0;
  std::printf("connectors %d, objects %d, searches %zu, nodes' flags computed %zu (later passes %zu more)\n",
              kConnectors, kObjects, router.SearchCount(), computed, router.ComputedFlagCount() - computed);
  std::printf("first pass %.2f ms, best later pass %.2f ms, ratio %.1f (points %zu)\n", first * 1000, best * 1000,
              ratio, points);
  if (ratio < 5) {
    std::printf("slower than wanted: a later pass should be at least 5 times faster\n");
    return 1;
  }
  return 0;
}
