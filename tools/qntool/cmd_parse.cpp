// qntool parse: parses a document and prints the parser's messages, one a
// line ("code severity position: text [inserted text]"). Documents without a
// DTD parse as well: every element name met is declared. With --validate the
// document opens by path as a document of its type: the DOCTYPE is resolved
// through the catalogs, the DTD's compiled rules are taken from the rules
// registry (compiled first when missing or out of date) and the document is
// checked against them (one that names no document type opens well-formed);
// each message is printed as "code severity: text". With --html the file is
// read as an HTML page, its structure repaired as the editor repairs it on
// import, and its messages are printed the same way.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"
#include "tools/qntool/tooldocument.h"

#include "base/streams/pvtextfile.h"
#include "engine/html/pvhtmldocbuilder.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/instance/pveventlog.h"
#include "parser/input/pvparserstate.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr PVUInt16 kParseUsage = 8922;
constexpr PVUInt16 kParseUnreadable = 8921;
// The fatal message that only says that a validating parse reported problems.
constexpr PVInt32 kProblemsReported = 105;

// Prints the messages of a document read by path; the exit code.
int reportRead(const char* file, const QnReadResult& read, const PVDocument& document) {
  if (read.failed && (!document.GetValidationErrors() || document.GetValidationErrors()->Count() == 0)) {
    qnPrintMessage(kParseUnreadable, file);
    return kExitFatal;
  }
  const bool parsed = read.parsed;
  // A parse that ended because errors were reported (105), or because the
  // document's error limit was reached, read an invalid document.
  const PVValidationErrors* kept = document.GetValidationErrors();
  bool errors = !parsed && (gLastFatalCode == kProblemsReported ||
                            (kept && kept->ErrorCount() >= PVDocument::kMessageLimit));
  bool fatal = !parsed && !errors;
  if (const PVValidationErrors* messages = document.GetValidationErrors()) {
    for (PVInt32 i = 0; i < messages->Count(); ++i) {
      const PVValidationError* m = messages->Item(i);
      std::printf("%d %d: %s\n", m->code, m->level, pvToUtf8(m->message).c_str());
      errors = errors || m->IsError();
      if (m->level == 3 && m->code == kProblemsReported) fatal = false;
    }
  }
  if (fatal) return kExitFatal;
  return errors ? kExitInputErrors : kExitClean;
}

// Opens the document by path as the editor does and prints its messages.
int validateByPath(const char* file) {
  std::unique_ptr<PVDocument> opened;
  const QnReadResult read = qnReadByPath(pvFromUtf8(file), qnFreshInto(opened));
  return reportRead(file, read, *opened);
}

int readAsHtml(const char* file) {
  PVDocument document;
  PVHtmlDocBuilder builder;
  const QnReadResult read = qnReadWith(builder, document, pvFromUtf8(file));
  return reportRead(file, read, document);
}

}  // namespace

int qnParseCommand(int argc, char** argv) {
  bool validating = true, fragment = false, byPath = false, html = false;
  const char* file = nullptr;
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      qnPrintMessage(kParseUsage);
      return kExitUsage;
    }
    if (arg == "--no-validate") {
      validating = false;
    } else if (arg == "--validate") {
      byPath = true;
    } else if (arg == "--fragment") {
      fragment = true;
    } else if (arg == "--html") {
      html = true;
    } else if (!file && !arg.starts_with("--")) {
      file = argv[i];
    } else {
      qnPrintMessage(kParseUsage);
      return kExitUsage;
    }
  }
  if (!file) {
    qnPrintMessage(kParseUsage);
    return kExitUsage;
  }
  if (!catalogs.Apply()) return kExitFatal;
  if (html) return readAsHtml(file);
  if (byPath) return validateByPath(file);
  const std::u16string path = pvFromUtf8(file);
  std::vector<PVUInt8> raw;
  if (!pvReadFileBytes(path.c_str(), raw)) {
    qnPrintMessage(kParseUnreadable, file);
    return kExitFatal;
  }
  PVEventLog log(PVEventLog::kMessagesOnly);
  const std::string_view bytes(reinterpret_cast<const char*>(raw.data()), raw.size());
  const bool parsed = log.Parse(bytes, path.c_str(), validating, fragment);
  for (const std::string& line : log.Messages()) std::printf("%s\n", line.c_str());
  if (!parsed && log.FatalCode() != kProblemsReported) return kExitFatal;
  return log.ErrorsSeen() ? kExitInputErrors : kExitClean;
}
