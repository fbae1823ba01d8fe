#pragma once

#include "output/rules/pvimagedescription.h"
#include "output/rules/pvstylerule.h"
#include "output/sheets/pvpatterncheck.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class OutputFile;
class StyleSource;

// What a generation run did.
struct GenerateResult {
  enum Outcome {
    kWritten,      // the sheet is in its file
    kNoRules,      // the rules cannot be read: no file
    kModelFailed,  // the editor's objects failed while the rules were read: no file
  };
  Outcome outcome = kNoRules;
  // Match patterns that XSLT refuses, left out of the sheet with their templates.
  std::vector<std::u16string> refusedPatterns;
};

// An XSLT sheet written from the style rules of the editor's active
// document: header, root template, a template per rule, templates for
// generated content without a rule of their own, image templates, the
// table templates. The formats fill in the sections. Failures of the file
// (OutputFileError) and of memory leave generate.
class OutputSheetWriter {
public:
  // Reads the image descriptions.
  explicit OutputSheetWriter(StyleSource& source);
  virtual ~OutputSheetWriter();
  OutputSheetWriter(const OutputSheetWriter&) = delete;
  OutputSheetWriter& operator=(const OutputSheetWriter&) = delete;

  GenerateResult generate(const std::filesystem::path& fileName);

protected:
  virtual std::u16string styleText(const StyleRule& rule) = 0;
  virtual std::u16string elementName(const StyleRule& rule) = 0;
  virtual void writeRuleBody(const RuleList& rules, const StyleRule& rule, OutputFile& file) = 0;
  virtual std::u16string imageTemplate(const ImageDescription& image) = 0;
  virtual void writePseudoContent(const StyleRule& pseudoRule, OutputFile& file, const std::u16string& content) = 0;
  virtual void writeHeader(OutputFile& file) = 0;
  virtual void writeRootTemplate(OutputFile& file) = 0;
  virtual void writeHtmlTableTemplates(OutputFile& file) = 0;
  virtual void writeXhtmlTableTemplates(OutputFile& file) = 0;

  // The :before or :after content of the rule whose pattern text is `key`.
  void writeGeneratedContent(const RuleList& rules, std::u16string_view key, std::u16string_view kind,
                             OutputFile& file);
  // Generated content as template text: quotes removed, escapes resolved,
  // the first attr(NAME) as the attribute's value.
  static void writeContentText(OutputFile& file, std::u16string_view content);
  static std::u16string endTag(std::u16string_view name);
  // Whether XSLT accepts the text as a match pattern.
  bool isValidPattern(std::u16string_view pattern) const { return patterns_.IsValid(pattern); }

private:
  void writeRuleTemplate(const RuleList& rules, const StyleRule& rule, OutputFile& file);
  void writePseudoTemplates(const RuleList& rules, OutputFile& file);
  void writeImageTemplates(OutputFile& file);
  // Writes the opening of the template for a pattern text; false (nothing
  // written, the pattern noted) when XSLT refuses the match pattern.
  bool writeTemplateOpening(std::u16string_view pattern, OutputFile& file);

  StyleSource& source_;
  ImageDescriptionTable images_;
  PatternCheck patterns_;
  std::vector<std::u16string> refused_;
};
