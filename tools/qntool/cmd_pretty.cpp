// qntool pretty: opens a document as the editor opens it and writes it back
// re-formatted, as saving does with pretty printing enabled: by its document
// type's options, or by those of the customization file --ctm names; --indent
// and --width set the indentation step and the line length. The output goes
// to OUT (replaced whole) or standard output.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"
#include "tools/qntool/tooldocument.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvmemstream.h"
#include "base/urls/pvpath.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditorprettyprint.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/doctype/pvdoctype.h"
#include "model/writer/pvdocwriter.h"
#include "model/rules/pvrules.h"
#include "platform/text/pvutf.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Parses the command line into a PrettyRequest, then loads the document into a PVDocEditor,
// because the formatter works through an editor and not on a bare document. Customization, layout
// override and output follow in that order, each changing or reading the document type state left
// by the step before. Usage mistakes end the run before a document is opened; errors in the
// document itself only change the exit code.
constexpr PVUInt16 kUsage = 63800;
constexpr PVUInt16 kUnreadable = 63801;
constexpr PVUInt16 kBadCustomization = 63802;
constexpr PVUInt16 kUnwritable = 63803;

struct PrettyRequest {
  const char* file = nullptr;
  const char* ctm = nullptr;
  const char* out = nullptr;
  std::optional<int> indent;
  std::optional<int> width;
};

// Accepts a number only when the whole text is used and it lies within low..high, both included:
// for 0 to 16, "16" passes, while "17", "4x" and "" give nullopt.
std::optional<int> number(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

void applyLayout(PVDocType& docType, const PrettyRequest& request) {
  if (!request.indent && !request.width) return;
  // The option not given keeps the document type's present value: with --indent 4 and a current
  // line length of 80, the call gets 4 and 80.
  docType.SetGlobalPrettyPrint(request.indent.value_or(docType.GetIndentAmount()),
                               request.width.value_or(docType.GetMaxLineLength()), false);
}

bool writeOut(PVDocEditor& editor, const char* out) {
  PVDocument& document = *editor.GetDocument();
  // Holds the editor by reference, so it may only be used while this call runs; both output routes
  // share it.
  const PVMarkupFormatter formatter = [&editor](std::u16string_view markup, const PVMarkupSink& sink) {
    pvFormatEditorMarkup(editor, markup, sink);
  };
  if (!out) {
    PVMemStream text;
    PVDocWriter(document).WriteDocument(text, false, false);
    // Whole, so that no character is cut between two pieces.
    std::u16string formatted;
    formatter(std::u16string_view(text.GetText(), text.GetLength()),
              [&formatted](std::u16string_view piece) { formatted += piece; });
    std::fputs(pvToUtf8(formatted).c_str(), stdout);
    return true;
  }
  int error = 0;
  try {
    if (pvWriteDocumentFile(document, pvNativePath(pvFromUtf8(out)), &error, formatter)) return true;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
  }
  qnPrintMessage(kUnwritable, out + std::string(": ") + std::strerror(error));
  return false;
}

int pretty(const PrettyRequest& request) {
  PVDocEditor editor(nullptr);
  // The callback puts the new document into the editor first, so the reading fills the very
  // document that is formatted later.
  const int errors = qnOpenDocument(request.file, [&editor]() -> PVDocument& {
    editor.SetDocument(new PVDocument);
    return *editor.GetDocument();
  });
  PVDocument* document = editor.GetDocument();
  if (errors < 0 || !document) {
    qnPrintMessage(kUnreadable, request.file);
    return kExitFatal;
  }
  if (request.ctm && !qnApplyCustomization(*document, request.ctm)) {
    qnPrintMessage(kBadCustomization, request.ctm);
    return kExitFatal;
  }
  // Runs after the customization so that --indent and --width override the values it brought.
  if (PVDocType* docType = document->GetDocType()) applyLayout(*docType, request);
  if (!writeOut(editor, request.out)) return kExitFatal;
  // A positive error count does not stop the output: a document with 3 errors is still written,
  // and only the exit code tells.
  return errors > 0 ? kExitInputErrors : kExitClean;
}

}  // namespace

int qnPrettyCommand(int argc, char** argv) {
  PrettyRequest request;
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      qnPrintMessage(kUsage);
      return kExitUsage;
    }
    const bool valued = i + 1 < argc;
    if (arg == "-o" && valued) {
      request.out = argv[++i];
    } else if (arg == "--ctm" && valued) {
      // Reached only if a value follows; a trailing --ctm falls through to the usage branch.
      request.ctm = argv[++i];
    } else if (arg == "--indent" && valued && (request.indent = number(argv[i + 1], 0, 16))) {
      // The condition has already stored the number, and 0 counts as given since the optional is
      // engaged. A refused value such as --indent 20 ends in the usage branch, as the option
      // starts with "-".
      ++i;
    } else if (arg == "--width" && valued && (request.width = number(argv[i + 1], 0, 32767))) {
      ++i;
    } else if (arg.starts_with("-") || request.file) {
      qnPrintMessage(kUsage);
      return kExitUsage;
    } else {
      request.file = argv[i];
    }
  }
  if (!request.file) {
    qnPrintMessage(kUsage);
    return kExitUsage;
  }
  if (!catalogs.Apply()) return kExitFatal;
  return pretty(request);
}
