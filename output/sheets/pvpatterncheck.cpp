/*
 * Parses an empty stylesheet once at construction and keeps it as the namespace context in which
 * libxslt compiles each pattern; a pattern is valid when compiling yields a result, which is freed
 * at once.
 */
#include "output/sheets/pvpatterncheck.h"

#include "output/sheets/pvsheetnamespaces.h"
#include "platform/text/pvutf.h"

#include <libxml/parser.h>
#include <libxslt/pattern.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <string>

namespace {

// Compile errors are the answer, not news for standard error.
void quiet(void*, const char*, ...) {}

std::string emptyStylesheet() {
  return "<xsl:stylesheet xmlns:xsl=\"" + pvToUtf8(kXsltNamespace) + "\" xmlns:fo=\"" + pvToUtf8(kFoNamespace) +
         "\" xmlns:xhtml=\"" + pvToUtf8(kXhtmlNamespace) + "\" version=\"1.0\"/>";
}

}  // namespace

struct PatternCheck::Stylesheet {
  xsltStylesheetPtr sheet = nullptr;
  ~Stylesheet() {
    if (sheet) xsltFreeStylesheet(sheet);
  }
};

PatternCheck::PatternCheck() : stylesheet_(std::make_unique<Stylesheet>()) {
  const std::string text = emptyStylesheet();
  xmlDocPtr document = xmlReadMemory(text.data(), static_cast<int>(text.size()), "pattern-check.xsl", nullptr,
                                     XML_PARSE_NONET);
  if (document) stylesheet_->sheet = xsltParseStylesheetDoc(document);
  // A successful parse hands the document to the stylesheet, which frees it with itself. After a
  // failed parse it still belongs to this function.
  if (document && !stylesheet_->sheet) xmlFreeDoc(document);
}

PatternCheck::~PatternCheck() = default;

bool PatternCheck::IsValid(std::u16string_view pattern) const {
  xsltStylesheetPtr sheet = stylesheet_->sheet;
  // With no parsed stylesheet there is nothing to resolve prefixes against, so every pattern is
  // refused.
  if (!sheet) return false;
  const std::string text = pvToUtf8(pattern);
  xsltSetGenericErrorFunc(nullptr, quiet);
  xsltCompMatchPtr compiled = xsltCompilePattern(reinterpret_cast<const xmlChar*>(text.c_str()), sheet->doc,
                                                 xmlDocGetRootElement(sheet->doc), sheet, nullptr);
  // The error handler is global to libxslt, so the default is put back before any return.
  xsltSetGenericErrorFunc(nullptr, nullptr);
  if (!compiled) return false;
  xsltFreeCompMatchList(compiled);
  return true;
}
