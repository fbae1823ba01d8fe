#pragma once

#include "output/sheets/pvoutputsheetwriter.h"

// The sheet that turns documents of the active document's type into
// XSL-FO formatting objects: each styled element becomes the formatting
// object of its display, with its other properties as attributes. It has
// no root template: a driver sheet imports it beside a page master.
class FoSheetWriter final : public OutputSheetWriter {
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
  virtual void writeStartTag(const StyleRule& rule, OutputFile& file, const std::u16string& name);

private:
  void writeTableBody(const RuleList& rules, const StyleRule& rule, const std::u16string& rows, OutputFile& file);
  // The rows of the rules' table model as a path from a table, "" when no
  // rule makes table rows.
  std::u16string rowPath(const RuleList& rules) const;
};
