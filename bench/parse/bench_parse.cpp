// Parse and write speed on a generated document of tens of megabytes,
// compared with xmllint on the same file in the same run.
//
//   bench_parse [--mb N] [--keep FILE]
//
// Reports MB/s for parsing into the tree and for parsing and writing back,
// the memory the tree takes, and the ratio to `xmllint --noout`.
#include "base/pvbytestream.h"
#include "base/pvfailure.h"
#include "base/pvfilestream.h"
#include "base/pvmemstream.h"
#include "base/pvtextencoder.h"
#include "model/pvdocument.h"
#include "model/pvdocwriter.h"
#include "parser/pvwellformedbuilder.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Records of mixed content with attributes, references, comments, CDATA
// sections and non-ASCII text, up to about `megabytes` MB.
std::string generate(double megabytes) {
  const auto target = std::size_t(megabytes * 1024 * 1024);
  std::string doc =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE corpus [\n<!ENTITY org \"Quenta Project\">\n]>\n<corpus>\n";
  char buffer[1024];
  for (long n = 0; doc.size() < target; ++n) {
    std::snprintf(buffer, sizeof buffer,
                  "<record id=\"r%ld\" kind=\"%s\">\n"
                  "  <title>Record %ld of the &org; corpus</title>\n"
                  "  <para>Zoë and José wrote &#x263A; and 1 &lt; 2 &amp; 3; "
                  "<em>stressed</em> text with αβγ and 文書.</para>\n"
                  "  <!-- note %ld -->\n"
                  "  <code><![CDATA[if (a < b && c) return \"x\";]]></code>\n"
                  "</record>\n",
                  n, n % 2 ? "odd" : "even", n, n);
    doc += buffer;
  }
  doc += "</corpus>\n";
  return doc;
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

struct ParseResult {
  std::unique_ptr<PVDocument> doc;
  double seconds = 0;
  bool ok = false;
};

ParseResult parse(const std::u16string& path) {
  ParseResult result;
  result.doc = std::make_unique<PVDocument>();
  const Clock::time_point start = Clock::now();
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  PVWellFormedDocBuilder builder;
  result.ok = builder.ParseStream(result.doc.get(), stream, path.c_str());
  result.seconds = secondsSince(start);
  return result;
}

double writeBack(PVDocument& doc, std::size_t& bytesOut) {
  const Clock::time_point start = Clock::now();
  PVMemStream text;
  PVDocWriter(doc).WriteDocument(text, false, false);
  PVByteStream bytes;
  PVTextEncoder(PVTextEncoder::kUtf8, bytes).WriteChars(text.GetText(), text.GetLength());
  bytesOut = bytes.GetLength();
  return secondsSince(start);
}

// Seconds that `xmllint --noout FILE` takes, or a negative value when it
// cannot be run.
double timeXmllint(const std::string& file) {
  char tool[] = "xmllint";
  char noout[] = "--noout";
  char huge[] = "--huge";
  std::string path = file;
  char* argv[] = {tool, noout, huge, path.data(), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, tool, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return secondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  double megabytes = 30;
  const char* keep = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--mb") && i + 1 < argc) {
      megabytes = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc) {
      keep = argv[++i];
    } else {
      std::fprintf(stderr, "usage: bench_parse [--mb N] [--keep FILE]\n");
      return 64;
    }
  }
  if (!pvLoadDefaultResourceCatalog()) {
    std::fprintf(stderr, "bench_parse: the message catalog cannot be loaded\n");
    return 2;
  }
  char folder[] = "/tmp/bench_parse.XXXXXX";
  if (!keep && !mkdtemp(folder)) {
    std::perror("bench_parse");
    return 2;
  }
  const std::string file = keep ? keep : std::string(folder) + "/corpus.xml";
  const std::string text = generate(megabytes);
  if (FILE* f = std::fopen(file.c_str(), "wb")) {
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !written) return 2;
  } else {
    std::perror(file.c_str());
    return 2;
  }
  const double mb = double(text.size()) / (1024 * 1024);
  std::printf("document: %s, %.1f MB\n", file.c_str(), mb);

  int rc = 0;
  try {
    const std::size_t heapBefore = heapInUse();
    ParseResult parsed = parse(pvFromUtf8(file));
    const std::size_t heapAfter = heapInUse();
    if (!parsed.ok) {
      std::fprintf(stderr, "bench_parse: the document could not be parsed\n");
      rc = 1;
    }
    std::size_t bytesOut = 0;
    const double writeSeconds = writeBack(*parsed.doc, bytesOut);
    const double lint = timeXmllint(file);
    std::printf("parse only:      %7.3f s  %7.1f MB/s\n", parsed.seconds, mb / parsed.seconds);
    std::printf("parse and write: %7.3f s  %7.1f MB/s  (%.1f MB written)\n",
                parsed.seconds + writeSeconds, mb / (parsed.seconds + writeSeconds),
                double(bytesOut) / (1024 * 1024));
    std::printf("tree memory:     %7.1f MB  (%.1f times the file)\n",
                double(heapAfter - heapBefore) / (1024 * 1024),
                double(heapAfter - heapBefore) / double(text.size()));
    if (lint > 0)
      std::printf("xmllint --noout: %7.3f s  %7.1f MB/s  ratio (ours / xmllint) %.2f\n", lint,
                  mb / lint, parsed.seconds / lint);
    else
      std::printf("xmllint --noout: not available\n");
  } catch (Failure* failure) {
    const PVWChar* why = failure->GetDescription();
    std::fprintf(stderr, "bench_parse: %s\n", why ? pvToUtf8(why).c_str() : "failure");
    pvSetFailure(nullptr);
    rc = 2;
  }
  if (!keep) {
    std::remove(file.c_str());
    rmdir(folder);
  }
  return rc;
}
