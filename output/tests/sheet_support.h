// Sheets written for the test's CSS and image descriptions, read back as
// bytes, and checked with libxslt under preferences that allow no file
// writing, folder making or network access.
#pragma once

#include "output/sheets/pvfosheetwriter.h"
#include "output/sheets/pvhtmlsheetwriter.h"
#include "output/sheets/pvoutputfile.h"
#include "output/tests/fake_editor.h"

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <fstream>
#include <sstream>
#include <string>

namespace outputtest {

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The sheet of that writer for the editor; empty when none was written.
template <class Writer>
std::string sheetFor(const FakeEditor& editor, const std::filesystem::path& file, GenerateResult* result = nullptr) {
  EditorStyleSource source(editor.Application());
  Writer writer(source);
  const GenerateResult made = writer.generate(file);
  if (result) *result = made;
  return made.outcome == GenerateResult::kWritten ? readBytes(file) : std::string();
}

// A parsed sheet, freed with the object.
class CompiledSheet {
public:
  explicit CompiledSheet(const std::filesystem::path& file) {
    xmlDocPtr document = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET);
    if (!document) return;
    sheet_ = xsltParseStylesheetDoc(document);
    if (!sheet_) xmlFreeDoc(document);
  }
  ~CompiledSheet() {
    if (sheet_) xsltFreeStylesheet(sheet_);
  }
  CompiledSheet(const CompiledSheet&) = delete;
  CompiledSheet& operator=(const CompiledSheet&) = delete;
  explicit operator bool() const { return sheet_ != nullptr; }

  // The sheet applied to the document; empty when that fails.
  std::string Apply(const std::filesystem::path& documentFile) const {
    xmlDocPtr document = xmlReadFile(documentFile.c_str(), nullptr, XML_PARSE_NONET);
    if (!document || !sheet_) return {};
    xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
    for (xsltSecurityOption option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                      XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
      xsltSetSecurityPrefs(prefs, option, xsltSecurityForbid);
    xsltTransformContextPtr context = xsltNewTransformContext(sheet_, document);
    xsltSetCtxtSecurityPrefs(prefs, context);
    xmlDocPtr output = xsltApplyStylesheetUser(sheet_, document, nullptr, nullptr, nullptr, context);
    std::string text;
    if (output) {
      xmlChar* bytes = nullptr;
      int size = 0;
      xsltSaveResultToString(&bytes, &size, output, sheet_);
      if (bytes) text.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
      xmlFree(bytes);
      xmlFreeDoc(output);
    }
    xsltFreeTransformContext(context);
    xsltFreeSecurityPrefs(prefs);
    xmlFreeDoc(document);
    return text;
  }

private:
  xsltStylesheetPtr sheet_ = nullptr;
};

}  // namespace outputtest
