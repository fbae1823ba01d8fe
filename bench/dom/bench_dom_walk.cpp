// The DOM walk: a JScript loop over getElementsByTagName("*") through
// item(i) on a generated DocBook book of --mb megabytes (50 by default) and
// on one of half that size, run by qntool script --doc. The loop's time
// must grow linearly: twice the document in at most 2.2 times the time. Its
// ratio to xmllint --xpath 'count(//*)' on the same file is printed.
// Exits 1 when the mark is missed.
//
//   bench_dom_walk [--mb N] [--runs N]
#include "bench/common/benchbook.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The loop times itself, so that opening the document is left out.
const char* const kWalk =
    "var list = ActiveDocument.getElementsByTagName(\"*\"); var start = new Date().getTime(); var n = 0;"
    "for (var i = 0; i < list.length; i++) if (list.item(i)) n++;"
    "Host.Echo(n, (new Date().getTime() - start) / 1000);";

struct Walk {
  long elements = -1;
  double seconds = -1;
};

// The fastest of the runs of the loop on the file.
Walk walk(const std::string& file, int runs) {
  Walk best;
  for (int run = 0; run < runs; ++run) {
    const std::string command =
        std::string(qnbuild::QNTOOL) + " script --doc '" + file + "' -e '" + kWalk + "' 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return {};
    Walk got;
    const int read = std::fscanf(out, "%ld %lf", &got.elements, &got.seconds);
    if (pclose(out) != 0 || read != 2) return {};
    if (best.seconds < 0 || got.seconds < best.seconds) best = got;
  }
  return best;
}

double xmllintCount(const std::string& file, int runs) {
  return benchBestProgramRun({"sh", "-c", "xmllint --xpath 'count(//*)' '" + file + "' >/dev/null"}, runs);
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 50;
  if (!benchReadArguments(argc, argv, "bench_dom_walk", &arguments) || !benchStart("bench_dom_walk")) return 2;
  const BenchBook half("bench_dom_walk", arguments.megabytes / 2);
  const BenchBook whole("bench_dom_walk", arguments.megabytes);
  if (!half.IsWritten() || !whole.IsWritten()) return 2;
  const Walk small = walk(half.GetPath(), arguments.runs);
  const Walk large = walk(whole.GetPath(), arguments.runs);
  if (small.seconds <= 0 || large.seconds <= 0) {
    std::fprintf(stderr, "bench_dom_walk: qntool script did not run\n");
    return 2;
  }
  const double growth = large.seconds / small.seconds;
  const double sizes = double(large.elements) / double(small.elements);
  std::printf("%.0f MB: %ld elements in %.3f s; %.0f MB: %ld elements in %.3f s\n", arguments.megabytes / 2,
              small.elements, small.seconds, arguments.megabytes, large.elements, large.seconds);
  std::printf("growth %.2f for %.2f times the elements (mark: at most 2.2)\n", growth, sizes);
  if (const double peer = xmllintCount(whole.GetPath(), arguments.runs); peer > 0)
    std::printf("xmllint --xpath 'count(//*)': %.3f s, ratio %.2f\n", peer, large.seconds / peer);
  return growth <= 2.2 ? 0 : 1;
}
