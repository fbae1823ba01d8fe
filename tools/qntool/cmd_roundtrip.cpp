// qntool roundtrip: reads a document into the tree and writes the tree back as
// markup, in the document's own encoding or the one --encoding names. The
// output replaces OUT whole (a temporary file renamed over it) and is not
// written at all when the document cannot be read. Without --validate the
// document is read on the well-formed road (every name met is declared);
// with it the document opens by path as the editor opens it, on the
// document-type road with its DTD's compiled rules, and an invalid document
// is still written back whole.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"
#include "tools/qntool/tooldocument.h"

#include "base/core/pvfailure.h"
#include "base/urls/pvpath.h"
#include "base/encoding/pvtextencoder.h"
#include "base/pvrc/pvinigetters.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/writer/pvdocwriter.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr PVUInt16 kUsage = 8965;
constexpr PVUInt16 kUnreadable = 8961;
constexpr PVUInt16 kNotParsed = 8962;
constexpr PVUInt16 kUnwritable = 8963;
constexpr PVUInt16 kUnknownCode = 8964;

struct CodeName {
  std::string_view name;
  PVInt32 code;
};

constexpr CodeName kCodes[] = {
    {"1", PVTextEncoder::kUsAscii},    {"us-ascii", PVTextEncoder::kUsAscii},
    {"2", PVTextEncoder::kIso8859_1},  {"iso-8859-1", PVTextEncoder::kIso8859_1},
    {"3", PVTextEncoder::kEightBit},   {"4", PVTextEncoder::kUtf8},
    {"utf-8", PVTextEncoder::kUtf8},   {"5", PVTextEncoder::kUtf16LE},
    {"utf-16le", PVTextEncoder::kUtf16LE}, {"6", PVTextEncoder::kUtf16BE},
    {"utf-16be", PVTextEncoder::kUtf16BE},
};

const CodeName* findCode(std::string_view name) {
  for (const CodeName& c : kCodes)
    if (c.name == name) return &c;
  return nullptr;
}

// Prints the document's messages; the number of errors among them.
int printDocumentMessages(const PVDocument& doc, const char* file) {
  const PVValidationErrors* messages = doc.GetValidationErrors();
  if (!messages) return 0;
  for (PVInt32 i = 0; i < messages->Count(); ++i) {
    const PVValidationError* m = messages->Item(i);
    std::fprintf(stderr, "%s: %s\n", file, pvToUtf8(m->message.empty() ? m->text : m->message).c_str());
  }
  return messages->ErrorCount();
}

// Reads the file into a fresh document, with validation as the editor opens
// it; `parsed` tells whether the whole tree was built (without validation,
// whether the parse ran to its end).
QnReadResult readDocument(std::unique_ptr<PVDocument>& doc, const std::u16string& path, bool validate) {
  if (validate) {
    QnReadResult read = qnReadByPath(path, qnFreshInto(doc));
    read.parsed = read.treeComplete;
    return read;
  }
  doc = std::make_unique<PVDocument>();
  PVWellFormedDocBuilder builder;
  return qnReadWith(builder, *doc, path);
}

int roundTrip(const char* in, const char* out, const CodeName* wanted, bool validate) {
  std::unique_ptr<PVDocument> opened;
  const QnReadResult read = readDocument(opened, pvFromUtf8(in), validate);
  if (read.failed) {
    qnPrintMessage(kUnreadable, in);
    if (!read.failureText.empty()) std::fprintf(stderr, "%s\n", pvToUtf8(read.failureText).c_str());
    return kExitFatal;
  }
  PVDocument& doc = *opened;
  const bool parsed = read.parsed;
  const int errors = printDocumentMessages(doc, in);
  if (!parsed) {
    qnPrintMessage(kNotParsed, in);
    return kExitFatal;
  }
  const PVInt32 inputCode = doc.GetOutputEncoding();
  const bool known = pvDeclaredEncodingName(inputCode) != nullptr;
  pvSetOutputEncoding(doc, wanted ? wanted->code : known ? inputCode : PVTextEncoder::kUtf8);

  PVDocWriter::SetExportSettings(pvGetIniBool(u"export_doc_type_dec", true),
                                 pvGetIniBool(u"export_sgml_dec", false));
  int error = 0;
  try {
    if (!pvWriteDocumentFile(doc, pvNativePath(pvFromUtf8(out)), &error)) {
      qnPrintMessage(kUnwritable, out + std::string(": ") + std::strerror(error));
      return kExitFatal;
    }
  } catch (Failure* failure) {
    const PVWChar* why = failure->GetDescription();
    qnPrintMessage(kUnwritable, out + std::string(": ") + (why ? pvToUtf8(why) : std::string()));
    pvDiscardFailure(failure);
    return kExitFatal;
  }
  return errors ? kExitInputErrors : kExitClean;
}

}  // namespace

int qnRoundtripCommand(int argc, char** argv) {
  const char* files[2] = {nullptr, nullptr};
  int fileCount = 0;
  const CodeName* wanted = nullptr;
  bool validate = false;
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      qnPrintMessage(kUsage);
      return kExitUsage;
    }
    if (arg == "--validate") {
      validate = true;
    } else if (arg == "--encoding" && i + 1 < argc) {
      wanted = findCode(argv[++i]);
      if (!wanted) {
        qnPrintMessage(kUnknownCode, argv[i]);
        return kExitUsage;
      }
    } else if (arg.starts_with("--") || fileCount == 2) {
      qnPrintMessage(kUsage);
      return kExitUsage;
    } else {
      files[fileCount++] = argv[i];
    }
  }
  if (fileCount != 2) {
    qnPrintMessage(kUsage);
    return kExitUsage;
  }
  if (!catalogs.Apply()) return kExitFatal;
  return roundTrip(files[0], files[1], wanted, validate);
}
