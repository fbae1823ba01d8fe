// Extraction speed of customization packages: a generated package of about
// 50 MB (a manifest naming ten DocBook books as its assets, deflated by the
// zip program) is opened, which extracts every asset into the package's
// private folder, and `unzip -q` extracts the same file in the same run.
// The open should take at most 1.5 times unzip's time; the run prints both.
//
//   bench_package_extract [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "packages/reader/pvqacpackage.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kBooks = 10;

std::string assetSet(int index) {
  const std::string name = "book" + std::to_string(index) + ".xml";
  return "<QPS_PROPS QPS_PROPS_NAME=\"QAC_ASSET_PROPERTIES\" QPS_PROPS_NAMESPACE=\"DOCBOOK\">"
         "<QPS_ATTR QPS_ATTR_NAME=\"_QAC_USE_AS_PROP\" QPS_ATTR_VAL=\"" + name + "\" QPS_ATTR_TYPE=\"8\"/>"
         "<QPS_ATTR QPS_ATTR_NAME=\"Name\" QPS_ATTR_VAL=\"books/" + name + "\" QPS_ATTR_TYPE=\"8\"/></QPS_PROPS>";
}

// The package made in the folder from the book, copied once for each asset; empty on failure.
std::string makePackage(const std::filesystem::path& folder, const std::string& book) {
  const std::filesystem::path content = folder / "content";
  std::filesystem::create_directories(content / "books");
  std::string manifest = "<QPS_ROOT><QPS_PROPS QPS_PROPS_NAME=\"QAC_PROPERTIES\"><QPS_ATTR "
                         "QPS_ATTR_NAME=\"QAC_VERSION\" QPS_ATTR_VAL=\"1.0\" QPS_ATTR_TYPE=\"8\"/></QPS_PROPS>";
  for (int i = 0; i < kBooks; ++i) {
    std::filesystem::copy_file(book, content / "books" / ("book" + std::to_string(i) + ".xml"));
    manifest += assetSet(i);
  }
  manifest += "</QPS_ROOT>";
  if (std::FILE* out = std::fopen((content / "meta-inf.xml").c_str(), "wb")) {
    std::fputs(manifest.c_str(), out);
    std::fclose(out);
  }
  const std::string package = (folder / "books.qac").string();
  const std::string command = "cd '" + content.string() + "' && zip -q -r -X '" + package + "' .";
  return std::system(command.c_str()) == 0 ? package : std::string();
}

// One open of the package: its wall seconds, negative when it failed.
double openOnce(const std::string& package) {
  PVComPtr<PVQacPackage> opened = pvMakeQacPackage();
  PVZipLimits limits;
  limits.maxBytes = std::uint64_t(4) << 30;
  const BenchClock::time_point start = BenchClock::now();
  const HRESULT result = opened->Open(pvFromUtf8(package), limits);
  const double seconds = benchSecondsSince(start);
  return result == S_OK ? seconds : -1;
}

double unzipOnce(const std::string& package, const std::filesystem::path& into) {
  std::filesystem::remove_all(into);
  const double seconds = benchRunProgram({"unzip", "-q", "-o", package, "-d", into.string()});
  std::filesystem::remove_all(into);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 50;
  if (!benchReadArguments(argc, argv, "bench_package_extract", &arguments)) return 64;
  const BenchBook book("bench_package_extract", arguments.megabytes / kBooks);
  if (!book.IsWritten()) return 2;
  const std::filesystem::path folder = std::filesystem::path(book.GetPath()).parent_path() / "package";
  const std::string package = makePackage(folder, book.GetPath());
  if (package.empty()) {
    std::fprintf(stderr, "bench_package_extract: the package could not be made (zip)\n");
    return 2;
  }
  double best = 1e9, bestPeer = 1e9;
  for (int run = 0; run < arguments.runs; ++run) {
    const double seconds = openOnce(package);
    if (seconds < 0) {
      std::fprintf(stderr, "bench_package_extract: the package did not open\n");
      return 2;
    }
    best = std::min(best, seconds);
    const double peer = unzipOnce(package, folder / "unzipped");
    if (peer > 0) bestPeer = std::min(bestPeer, peer);
  }
  const double megabytes = double(std::filesystem::file_size(book.GetPath())) * kBooks / (1024.0 * 1024.0);
  std::printf("package: %.1f MB in %d assets, %.1f MB packed\n", megabytes, kBooks,
              double(std::filesystem::file_size(package)) / (1024.0 * 1024.0));
  std::printf("open:    %.3f s (%.1f MB/s)\n", best, megabytes / best);
  if (bestPeer < 1e9) {
    std::printf("unzip -q: %.3f s (%.1f MB/s)\n", bestPeer, megabytes / bestPeer);
    std::printf("time ratio (open / unzip): %.2f (target at most 1.5)\n", best / bestPeer);
  } else {
    std::printf("unzip could not be run\n");
  }
  return 0;
}
