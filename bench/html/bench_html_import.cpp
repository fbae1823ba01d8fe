// HTML import: the largest HTML 4 page Debian ships here read with the HTML
// builder (structure repair and all), against `xmllint --html --noout` on
// the same file in the same run; the throughput ratio is printed (goal at
// least 1).
#include "base/streams/pvfilestream.h"
#include "engine/html/pvhtmldocbuilder.h"
#include "model/document/pvdocument.h"
#include "parser/catalogs/pvcatalog.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Whether the page names an HTML 4 document type, which the catalogs resolve.
bool namesHtml4(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return false;
  char head[1024] = {};
  const std::size_t count = std::fread(head, 1, sizeof head - 1, in);
  std::fclose(in);
  return std::string_view(head, count).find("-//W3C//DTD HTML 4") != std::string_view::npos;
}

// The largest *.html file under the folder that names an HTML 4 document
// type; empty when there is none.
std::filesystem::path largestPage(const std::filesystem::path& folder) {
  std::filesystem::path largest;
  std::uintmax_t size = 0;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(
           folder, std::filesystem::directory_options::skip_permission_denied, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (error || !it->is_regular_file(error) || it->path().extension() != ".html") continue;
    const std::uintmax_t own = it->file_size(error);
    if (!error && own > size && namesHtml4(it->path())) {
      size = own;
      largest = it->path();
    }
  }
  return largest;
}

double ours(const std::string& file) {
  double best = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    PVDocument document;
    PVHtmlDocBuilder builder;
    const std::u16string path = pvFromUtf8(file);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    const Clock::time_point start = Clock::now();
    if (!builder.ParseStream(&document, stream, path.c_str())) return -1;
    best = std::min(best, secondsSince(start));
  }
  return best;
}

double xmllint(const std::string& file) {
  double best = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    // Messages about the page's HTML give a non-zero status: only a failed start counts.
    if (pvRunProgramAndWait({"sh", "-c", "exec xmllint --html --noout \"$0\" 2>/dev/null", file}) < 0) return -1;
    best = std::min(best, secondsSince(start));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path page = argc > 1 ? std::filesystem::path(argv[1]) : largestPage("/usr/share/doc");
  if (page.empty()) {
    std::printf("bench_html_import: no HTML page found\n");
    return 0;
  }
  pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog"}, false);
  const double megabytes = double(std::filesystem::file_size(page)) / (1024 * 1024);
  std::printf("HTML import of %s (%.2f MB), best of %d runs\n", page.c_str(), megabytes, kRuns);
  const double own = ours(page.string());
  if (own < 0) {
    std::printf("  the HTML builder could not read the page\n");
    return 1;
  }
  std::printf("  HTML builder:           %7.3f s  %7.1f MB/s\n", own, megabytes / own);
  const double peer = xmllint(page.string());
  if (peer < 0) {
    std::printf("  xmllint --html --noout: not available\n");
    return 0;
  }
  std::printf("  xmllint --html --noout: %7.3f s  %7.1f MB/s\n", peer, megabytes / peer);
  std::printf("  throughput ratio (ours / xmllint): %.2f  (goal at least 1)\n", peer / own);
  return 0;
}
