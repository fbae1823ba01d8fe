// Walking a word-processor document of 2,000 paragraphs, compared with
// pandoc reading the same .docx to plain text in the same run.
//
//   bench_word_walk [--paragraphs N] [--runs R]
//
// Writes a DocBook book of N paragraphs (sections, emphasis, links, lists,
// notes, a table per chapter), has pandoc make a .docx of it, then times
// opening the file and walking it with the bold, italic and underline run
// searches (the best of R runs) and `pandoc -f docx -t plain` on the same
// file, and prints the ratio; the goal is 1x or less.
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"
#include "wordimport/server/pvimportclasses.h"
#include "wordimport/model/pvwordapplication.h"
#include "wordimport/typelib/pvimporttypelib.h"
#include "wordimport/walker/pvwordcall.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string book(int paragraphs) {
  std::string doc = "<?xml version=\"1.0\"?>\n<book><title>Generated book</title>\n";
  int written = 0;
  for (int chapter = 1; written < paragraphs; ++chapter) {
    doc += "<chapter><title>Chapter " + std::to_string(chapter) + "</title>\n";
    for (int i = 0; i < 40 && written < paragraphs; ++i, ++written) {
      const std::string n = std::to_string(written);
      if (i % 10 == 9) {
        doc += "<itemizedlist><listitem><para>Item " + n + " of a list</para></listitem></itemizedlist>\n";
        continue;
      }
      doc += "<para>Paragraph " + n + " has <emphasis>some emphasis</emphasis>, <emphasis role=\"bold\">bold " +
             "words</emphasis> and a <ulink url=\"http://example.org/" + n + "\">link</ulink> among plain text " +
             "that runs on for a line or two like the prose of a real book would";
      if (i % 7 == 0) doc += "<footnote><para>Note to paragraph " + n + ".</para></footnote>";
      doc += ".</para>\n";
    }
    doc += "<informaltable><tgroup cols=\"2\"><tbody><row><entry>a</entry><entry>b</entry></row>"
           "</tbody></tgroup></informaltable></chapter>\n";
  }
  return doc + "</book>\n";
}

long walkOnce(const std::string& path) {
  PVComPtr<IDispatch> application(pvCreateWordApplication());
  PVComPtr<IDispatch> documents = pvWordObject(application.Get(), u"Documents");
  VARIANT name;
  VariantInit(&name);
  name.vt = VT_BSTR;
  name.bstrVal = pvAllocBstr(pvFromUtf8(path));
  PVComPtr<IDispatch> document = pvWordObject(documents.Get(), u"Open", {name});
  PVComPtr<IDispatch> walker;
  CoCreateInstance(CLSID_WordDocumentIterator, nullptr, CLSCTX_ALL, IID_IWordDocumentIterator, walker.PutVoid());
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_DISPATCH;
  arg.pdispVal = document.Get();
  document->AddRef();
  pvWordInvoke(walker.Get(), u"init", DISPATCH_METHOD, {arg}, nullptr);
  for (LONG flags : {1, 2, 4}) pvWordInvoke(walker.Get(), u"addBICS", DISPATCH_METHOD, {pvWordLongArg(flags)}, nullptr);
  long items = 0;
  while (pvWordObject(walker.Get(), u"next")) ++items;
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  int paragraphs = 2000;
  int runs = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--paragraphs")) paragraphs = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--runs")) runs = std::atoi(argv[i + 1]);
  }
  char folderName[] = "/tmp/qnwordbenchXXXXXX";
  if (!mkdtemp(folderName)) return 2;
  const std::filesystem::path folder(folderName);
  const std::string source = (folder / "book.xml").string();
  const std::string docx = (folder / "book.docx").string();
  std::ofstream(source) << book(paragraphs);
  if (pvRunProgramAndWait({"pandoc", "-f", "docbook", "-t", "docx", source, "-o", docx}) != 0) {
    std::fprintf(stderr, "bench_word_walk: pandoc could not make the .docx\n");
    return 2;
  }
  pvRegisterImportClasses();
  double walkBest = 1e9;
  double pandocBest = 1e9;
  long items = 0;
  try {
    for (int run = 0; run < runs; ++run) {
      Clock::time_point start = Clock::now();
      items = walkOnce(docx);
      walkBest = std::min(walkBest, secondsSince(start));
      start = Clock::now();
      pvRunProgramAndWait({"pandoc", "-f", "docx", "-t", "plain", "--wrap=none", "-o", (folder / "plain.txt").string(), docx});
      pandocBest = std::min(pandocBest, secondsSince(start));
    }
  } catch (const PVWordCallFailure& failure) {
    std::fprintf(stderr, "bench_word_walk: a call failed (0x%X) %s\n", unsigned(failure.code),
                 pvToUtf8(failure.description).c_str());
    return 2;
  }
  pvRevokeImportClasses();
  std::printf("%d paragraphs, %ld items: walk %.3f s, pandoc -t plain %.3f s, ratio %.2fx (goal <= 1x)\n", paragraphs,
              items, walkBest, pandocBest, walkBest / pandocBest);
  std::filesystem::remove_all(folder);
  return 0;
}
