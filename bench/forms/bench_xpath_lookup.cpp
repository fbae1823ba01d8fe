// Binding-path look-ups: 200 GetNodeByXPath walks over the DOM objects of a
// generated DocBook book of --mb megabytes (1 by default), to elements
// spread evenly through it, beside xmllint answering the same 200 paths in
// its shell in the same run. xmllint's time is its shell run over the paths
// 50 times less its run over none, divided by 50; the ratio of the two
// look-up times is printed (goal: at most 2).
//
//   bench_xpath_lookup [--mb N] [--runs N]
#include "automation/pvautomationregistration.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "bench/common/benchbook.h"
#include "engine/editor/pvdoceditor.h"
#include "forms/runtime/xpath/qfxpath.h"
#include "model/document/pvdocument.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvlatebound.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLookups = 200;
// xmllint answers the 200 paths this many times over, so that its look-ups
// stand out of the time its start and parse take.
constexpr int kLintRepeats = 50;

class BenchLink final : public PVDocLink {
public:
  PVDocEditor* GetDocEditor() const override { return editor; }
  PVDocumentObj* GetDocumentObject() const override { return object; }
  PVDocEditor* editor = nullptr;
  PVDocumentObj* object = nullptr;
};

// The path of every element below the node, in document order: "./" and
// the steps with their positions among the same-named children.
void collectPaths(IDispatch* node, const std::u16string& prefix, std::vector<std::u16string>& paths) {
  std::map<std::u16string, long> seen;
  PVComPtr<IDispatch> child;
  latebound::getObject(node, u"firstChild", child);
  while (child) {
    LONG type = 0;
    latebound::getLong(child.Get(), u"nodeType", type);
    if (type == 1) {
      std::u16string name;
      latebound::getText(child.Get(), u"nodeName", name);
      const std::u16string path =
          prefix + u"/" + name + u"[" + pvFromUtf8(std::to_string(++seen[name])) + u"]";
      paths.push_back(path);
      collectPaths(child.Get(), path, paths);
    }
    PVComPtr<IDispatch> next;
    latebound::getObject(child.Get(), u"nextSibling", next);
    child = std::move(next);
  }
}

double xmllintSeconds(const std::string& file, const std::string& commands, int runs) {
  return benchBestProgramRun({"sh", "-c", "xmllint --loaddtd --shell '" + file + "' < '" + commands + "' >/dev/null 2>&1"},
                             runs);
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 1;
  if (!benchReadArguments(argc, argv, "bench_xpath_lookup", &arguments) || !benchStart("bench_xpath_lookup")) return 2;
  const BenchBook book("bench_xpath_lookup", arguments.megabytes);
  if (!book.IsWritten()) return 2;
  // The DOM objects answer by their type library, registered in a private registry.
  PVRegistry registry(book.GetPath() + ".registry");
  pvSetClassRegistry(&registry);
  pvRegisterAutomationServer(u"/usr/bin/quenta4", u"Quenta");
  double parseSeconds = 0;
  std::unique_ptr<PVDocument> parsed = book.Parse(&parseSeconds);
  if (!parsed) return 2;
  PVDocEditor editor;
  editor.SetDocument(parsed.release());
  BenchLink link;
  link.editor = &editor;
  link.object = new PVDocumentObj(&link);
  link.object->AddRef();
  IDispatch* document = static_cast<IDispatch*>(link.object);

  std::vector<std::u16string> all;
  collectPaths(document, u".", all);
  if (all.size() < kLookups) {
    std::fprintf(stderr, "bench_xpath_lookup: the book has only %zu elements\n", all.size());
    return 2;
  }
  std::vector<std::u16string> paths;
  for (std::size_t i = 0; i < kLookups; ++i) paths.push_back(all[(i * 2 + 1) * all.size() / (kLookups * 2)]);

  double best = -1;
  std::size_t found = 0;
  for (int run = 0; run < arguments.runs; ++run) {
    found = 0;
    const BenchClock::time_point start = BenchClock::now();
    for (const std::u16string& path : paths)
      if (qfNodeByXPath(path, document)) ++found;
    const double seconds = benchSecondsSince(start);
    best = best < 0 ? seconds : std::min(best, seconds);
  }

  const std::string commands = book.GetPath() + ".xpaths";
  const std::string parseOnly = book.GetPath() + ".none";
  {
    std::ofstream lines(commands);
    // The same paths without their lead, from the document's root.
    for (int repeat = 0; repeat < kLintRepeats; ++repeat)
      for (const std::u16string& path : paths) lines << "xpath " << pvToUtf8(path.substr(1)) << "\n";
    std::ofstream(parseOnly) << "";
  }
  const double lint = xmllintSeconds(book.GetPath(), commands, arguments.runs);
  const double lintParse = xmllintSeconds(book.GetPath(), parseOnly, arguments.runs);
  std::remove(commands.c_str());
  std::remove(parseOnly.c_str());

  std::printf("%.1f MB, %zu elements: %zu look-ups found %zu in %.4f s\n", arguments.megabytes, all.size(),
              paths.size(), found, best);
  link.object->SetDetached(true);
  link.object->Disconnect();
  link.object->Release();
  pvSetClassRegistry(nullptr);
  std::remove((book.GetPath() + ".registry").c_str());
  if (lint < 0 || lintParse < 0) {
    std::fprintf(stderr, "bench_xpath_lookup: xmllint did not run\n");
    return found == paths.size() ? 0 : 1;
  }
  const double lintLookups = std::max(lint - lintParse, 1e-6) / kLintRepeats;
  std::printf("xmllint --shell: %.4f s with the paths %d times, %.4f s without; its 200 look-ups %.4f s; ratio %.2f "
              "(goal: at most 2)\n",
              lint, kLintRepeats, lintParse, lintLookups, best / lintLookups);
  return found == paths.size() ? 0 : 1;
}
