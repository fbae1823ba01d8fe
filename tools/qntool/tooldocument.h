#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <memory>
#include <string>

class PVDocBuilder;
class PVDocument;

// What the commands that lay out or style documents share: the
// configuration library started the way the editor starts it, documents
// opened the way the editor opens them, and numbered messages on stderr.

// Takes the configuration library's own options (-pvconfig, -pvdir ...) out
// of the arguments; argc and argv then hold the rest.
void qnStartConfig(int& argc, char**& argv);
// Gives a new empty document for a parse to fill.
using QnFreshDocument = std::function<PVDocument&()>;

// Fresh documents that the holder owns, each in place of the one before.
QnFreshDocument qnFreshInto(std::unique_ptr<PVDocument>& holder);

// How reading a document by path came out.
struct QnReadResult {
  bool parsed = false;        // the parse ran to its end
  bool treeComplete = false;  // the whole tree was built
  bool failed = false;        // the parse raised a failure (unreadable file, fatal error)
  std::u16string failureText;
  PVDocument* document = nullptr;  // the document the parse filled
};
// One parse of the file into the document by the builder.
QnReadResult qnReadWith(PVDocBuilder& builder, PVDocument& document, const std::u16string& path);
// Reads the file into a fresh document the way the editor opens it: by its
// document type (a DTD or a schema), and, when that parse fails on a document that names none,
// well-formed, into another fresh document, as the editor opens it once the
// author takes it so.
QnReadResult qnReadByPath(const std::u16string& path, const QnFreshDocument& fresh);
// The document's error count, its messages printed; -1 when it cannot be read.
int qnOpenDocument(const char* file, const QnFreshDocument& fresh);
// The customization file's options in place of those the document's type
// has; false when the document has no type or the file cannot be read.
bool qnApplyCustomization(PVDocument& document, const char* ctm);
// The arguments of the commands that run a script on a document:
// FILE SCRIPT [-o OUT] [--record] with the catalog options.
struct QnScriptRun {
  const char* file = nullptr;
  const char* script = nullptr;
  const char* out = nullptr;  // null: no output file
  bool record = false;        // the recorded statements go to standard error
};
// Reads the run from the arguments and applies its catalogs: 0, or the exit
// code when it cannot start (wrong usage prints the message `usage`).
int qnReadScriptRun(int argc, char** argv, PVUInt16 usage, QnScriptRun& run);
// A message of the catalog with %1 replaced by the insert.
void qnPrintMessage(PVUInt16 number, const std::string& insert = {});
