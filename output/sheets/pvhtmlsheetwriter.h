#pragma once

#include "output/sheets/pvoutputsheetwriter.h"

// The sheet that turns documents of the active document's type into HTML:
// each styled element becomes the HTML element of its display, with its
// other properties in a STYLE attribute.
class HtmlSheetWriter final : public OutputSheetWriter {
public:
  using OutputSheetWriter::OutputSheetWriter;

protected:
  std::u16string styleText(const StyleRule& rule) override;
  std::u16string elementName(const StyleRule& rule) override;
  void writeRuleBody(const RuleList& rules, const StyleRule& rule, OutputFile& file) override;
  std::u16string imageTemplate(const ImageDescription& image) override;
  void writePseudoContent(const StyleRule& pseudoRule, OutputFile& file, const std::u16string& content) override;
  void writeHeader(OutputFile& file) override;
  void writeRootTemplate(OutputFile& file) override;
  void writeHtmlTableTemplates(OutputFile& file) override;
  void writeXhtmlTableTemplates(OutputFile& file) override;

private:
  void writeStartTag(const StyleRule& rule, OutputFile& file, const std::u16string& name);
};
