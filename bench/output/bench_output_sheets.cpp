// bench_output_sheets: the HTML and XSL-FO sheets generated from the
// editor's DocBook style sheet (docbookx.css, read through the editor's CSS
// objects as a macro's generation reads it), against xsltproc applying
// docbook-xsl's HTML sheet to Debian's DocBook sample in the same run.
// Goal: one generation of both sheets under a tenth of that xsltproc run.
//
//   bench_output_sheets [--runs N]
#include "automation/css/pvcssobjects.h"
#include "automation/pvautomationregistration.h"
#include "output/editor/pveditorstyles.h"
#include "output/rules/pvrulesetbuilder.h"
#include "output/sheets/pvfosheetwriter.h"
#include "output/sheets/pvhtmlsheetwriter.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr char kSample[] = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
constexpr char kDocbookXsl[] = "/usr/share/xml/docbook/stylesheet/docbook-xsl/html/docbook.xsl";

// The rules of one sheet file, as the editor's objects give them.
class SheetFileSource final : public StyleSource {
public:
  explicit SheetFileSource(const std::string& path) : path_(pvFromUtf8(path)) {}
  void readImageDescriptions(ImageDescriptionTable&) override {}
  StyleRulesRead readStyleRules() override {
    StyleRulesRead read;
    PVComPtr<IDispatch> sheet;
    if (FAILED(PVDOMCSSStyleSheetObj::Create(path_, sheet.Put())) || !sheet) return read;
    RuleSetBuilder builder;
    read.status = readSheetRules(sheet.Get(), builder);
    read.rules = builder.finishRules();
    return read;
  }

private:
  std::u16string path_;
};

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The best of the runs of `step`, in seconds; false when a run fails.
template <class Step>
bool best(int runs, double& fastest, Step step) {
  fastest = 1e9;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!step()) return false;
    fastest = std::min(fastest, seconds(std::chrono::steady_clock::now() - start));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
  if (!std::filesystem::exists(kSample) || !std::filesystem::exists(kDocbookXsl)) {
    std::fprintf(stderr, "bench_output_sheets: needs docbook-xml and docbook-xsl (apt-get install docbook-xsl)\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench-output-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  PVRegistry registry((folder / "registry.dat").string());
  pvSetClassRegistry(&registry);
  pvRegisterAutomationServer(u"/usr/bin/quenta4", u"Quenta");

  const std::string css = std::string(QN_DATA_DIR) + "/Display/docbookx.css";
  SheetFileSource source(css);
  double generation = 0;
  const bool generated = best(runs, generation, [&] {
    HtmlSheetWriter html(source);
    FoSheetWriter fo(source);
    return html.generate(folder / "html.xsl").outcome == GenerateResult::kWritten &&
           fo.generate(folder / "fo.xsl").outcome == GenerateResult::kWritten;
  });
  const std::string command = std::string("xsltproc --nonet ") + kDocbookXsl + " " + kSample + " > " +
                              (folder / "docbook.html").string() + " 2>/dev/null";
  double peer = 0;
  const bool peerRan = best(runs, peer, [&] { return std::system(command.c_str()) == 0; });
  pvSetClassRegistry(nullptr);
  std::filesystem::remove_all(folder);
  if (!generated || !peerRan) {
    std::fprintf(stderr, "bench_output_sheets: %s failed\n", generated ? "xsltproc" : "the generation");
    return 1;
  }
  std::printf("both sheets from docbookx.css   %8.2f ms (best of %d)\n", generation * 1000, runs);
  std::printf("xsltproc docbook-xsl html       %8.2f ms\n", peer * 1000);
  std::printf("ratio %.3f (goal: below 0.1)\n", generation / peer);
  return 0;
}
