// Opening a DocBook document from a WebDAV server: the fetch into its local
// copy (with the lock and its probes), beside `curl -s -o /dev/null` of the
// same URL in the same run, and the parse of the copy that completes the open.
//
//   bench_remote_open [--mb N] [--runs R]
//
// Prints the best of R runs of each and the ratio of the fetch to curl
// (the goal: within 1.5).
#include "base/memory/pvheap.h"
#include "base/urls/pvremoteeditmgr.h"
#include "bench/common/benchbook.h"
#include "model/document/pvdocument.h"
#include "platform/net/tests/lighttpd_server.h"
#include "platform/text/pvutf.h"
#include "remote/webdav/localcopies/pvremoteeditmanager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 5;
  if (!benchReadArguments(argc, argv, "bench_remote_open", &arguments) || !benchStart("bench_remote_open")) return 2;
  const BenchBook book("bench_remote_open", arguments.megabytes);
  LighttpdServer server;
  if (!book.IsWritten() || !server.Running()) {
    std::fprintf(stderr, "bench_remote_open: no book or no server\n");
    return 1;
  }
  std::filesystem::copy_file(book.GetPath(), server.File("book.xml"));
  const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/book.xml";
  const std::u16string wideUrl = pvFromUtf8(url);
  pvInstallRemoteEditManager();
  PVRemoteEditMgr& copies = PVRemoteEditMgr::GetInstance();

  double fetch = std::numeric_limits<double>::max();
  double curl = fetch;
  double parse = fetch;
  for (int run = 0; run < arguments.runs; ++run) {
    const BenchClock::time_point start = BenchClock::now();
    PVWChar* copy = nullptr;
    const int answer = copies.TryFetchLocalCopy(&copy, wideUrl.c_str(), nullptr, 0, 1, 1);
    fetch = std::min(fetch, benchSecondsSince(start));
    pvFree(copy);
    if (answer != 0) {
      std::fprintf(stderr, "bench_remote_open: the fetch failed\n");
      return 1;
    }
    copies.ForgetUrl(wideUrl.c_str());
    const double seconds = benchRunProgram({"curl", "-s", "-o", "/dev/null", url});
    if (seconds < 0) {
      std::fprintf(stderr, "bench_remote_open: curl failed\n");
      return 1;
    }
    curl = std::min(curl, seconds);
    double parsed = 0;
    if (!book.Parse(&parsed)) return 1;
    parse = std::min(parse, parsed);
  }
  pvRemoteEditCleanup();
  const double megabytes = double(std::filesystem::file_size(book.GetPath())) / 1e6;
  std::printf("document            %.1f MB\n", megabytes);
  std::printf("fetch (lock, copy)  %.3f s\n", fetch);
  std::printf("curl                %.3f s\n", curl);
  std::printf("fetch / curl        %.2f (goal: 1.5 at most)\n", fetch / curl);
  std::printf("parse of the copy   %.3f s\n", parse);
  std::printf("open (fetch+parse)  %.3f s\n", fetch + parse);
  return 0;
}
