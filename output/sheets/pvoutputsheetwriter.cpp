/*
 * Runs the generation that the HTML and FO writers share: it reads the style rules, then writes
 * the header, root template, rule templates, pseudo-element templates, image templates and table
 * templates to one file. The subclasses supply the format-specific pieces, while the choice of
 * match patterns and the skipping of rules stay here. Patterns from rules and images pass a
 * validity check before their template is written, and the refused ones are gathered for the
 * result. The file gets its final name only at the commit, after the other steps have succeeded.
 */
#include "output/sheets/pvoutputsheetwriter.h"

#include "output/rules/pvcsstext.h"
#include "output/sheets/pvcssunescape.h"
#include "output/sheets/pvoutputfile.h"
#include "output/rules/pvstylesource.h"
#include "output/sheets/pvxmltext.h"

#include <algorithm>
#include <array>

namespace {

// Elements the fixed table templates serve. Their lower-case names match
// only elements of no namespace, which those templates do not serve (the
// XHTML ones are "xhtml:table" and so on): their rules are written.
constexpr std::array<std::u16string_view, 7> kFixedTableElements = {u"TABLE", u"TD",    u"TH", u"THEAD",
                                                                     u"TBODY", u"TFOOT", u"TR"};

constexpr char16_t kTemplateClose[] = u"\n\t</xsl:template>\n\n\n";
constexpr char16_t kApplyTemplates[] = u" \n\t\t\t<xsl:apply-templates/>\n";
constexpr char16_t kSheetClose[] = u"</xsl:stylesheet>";

bool has(std::u16string_view text, char16_t c) { return text.find(c) != std::u16string_view::npos; }

// The match pattern of a pattern text: each bracketed condition becomes a
// predicate on an attribute ("[x]" "[@x]"), CSS escapes resolved.
std::u16string matchPattern(std::u16string_view pattern) {
  const std::size_t firstBracket = pattern.find(u'[');
  std::u16string match = unescapeCssOrKeep(pattern.substr(0, firstBracket), UnescapeMode::kStrict);
  if (firstBracket == std::u16string_view::npos) return match;
  std::u16string predicates;
  // For P[x][y] the first pass has open 1 and end 4 and adds [@x], the second has open 4 and end 7
  // and adds [@y], giving P[@x][@y]. A bracket that is not closed runs to the end of the text.
  for (std::size_t at = firstBracket; at < pattern.size();) {
    const std::size_t open = pattern.find(u'[', at);
    if (open == std::u16string_view::npos) {
      predicates += pattern.substr(at);
      break;
    }
    predicates += pattern.substr(at, open - at);
    const std::size_t close = pattern.find(u']', open);
    const std::size_t end = close == std::u16string_view::npos ? pattern.size() : close + 1;
    predicates += u"[@";
    predicates += pattern.substr(open + 1, end - open - 1);
    at = end;
  }
  return match + unescapeCssOrKeep(predicates, UnescapeMode::kStrict);
}

constexpr std::u16string_view kAttrStart = u"attr(";

}  // namespace

OutputSheetWriter::OutputSheetWriter(StyleSource& source) : source_(source) { source_.readImageDescriptions(images_); }

OutputSheetWriter::~OutputSheetWriter() = default;

GenerateResult OutputSheetWriter::generate(const std::filesystem::path& fileName) {
  GenerateResult result;
  StyleRulesRead read = source_.readStyleRules();
  // Checked before the OutputFile exists, so a failed read leaves the target untouched.
  if (read.status != StyleRulesRead::kRead) {
    result.outcome = read.status == StyleRulesRead::kModelFailed ? GenerateResult::kModelFailed : GenerateResult::kNoRules;
    return result;
  }
  const RuleList& rules = read.rules;
  // Cleared on entry and moved out at the end, so a result lists the refusals of its own run.
  refused_.clear();
  OutputFile file(fileName);
  writeHeader(file);
  writeRootTemplate(file);
  // An element described as an image gets its template from writeImageTemplates instead.
  for (const StyleRule& rule : rules)
    if (!imageForName(images_, patternText(rule.Selector()))) writeRuleTemplate(rules, rule, file);
  writePseudoTemplates(rules, file);
  writeImageTemplates(file);
  writeHtmlTableTemplates(file);
  writeXhtmlTableTemplates(file);
  file.Write(kSheetClose);
  file.Commit();
  result.outcome = GenerateResult::kWritten;
  result.refusedPatterns = std::move(refused_);
  return result;
}

void OutputSheetWriter::writeRuleTemplate(const RuleList& rules, const StyleRule& rule, OutputFile& file) {
  const std::u16string& pattern = patternText(rule.Selector());
  // Pseudo-element rules are handled through their base element, in writeGeneratedContent or
  // writePseudoTemplates.
  if (rule.Selector().pseudo != PseudoKind::kNone || has(pattern, u'$')) return;
  if (std::find(kFixedTableElements.begin(), kFixedTableElements.end(), pattern) != kFixedTableElements.end()) return;
  // A refused pattern has written nothing, so no closing tag may follow.
  if (!writeTemplateOpening(pattern, file)) return;
  // A hidden element's template is empty: its text is not shown either.
  if (propertyValue(rule, u"display") != u"none") writeRuleBody(rules, rule, file);
  file.Write(kTemplateClose);
}

// Covers elements styled only through :before or :after. With P:before and P:after but no P, the
// :before rule writes one template for P holding both texts and the :after rule is skipped.
void OutputSheetWriter::writePseudoTemplates(const RuleList& rules, OutputFile& file) {
  for (const StyleRule& rule : rules) {
    const std::u16string& pattern = patternText(rule.Selector());
    if (rule.Selector().pseudo == PseudoKind::kNone || has(pattern, u'$')) continue;
    const std::u16string base(cssTrimmedEnd(std::u16string_view(pattern).substr(0, pattern.find(u':'))));
    const std::u16string_view suffix = cssTrimmedEnd(std::u16string_view(pattern).substr(pattern.rfind(u':')));
    if (suffix == u":after" && findRuleByPattern(rules, base + u":before")) continue;
    // An element with a rule of its own is left to writeRuleTemplate; a second template would
    // match the same elements.
    if (findRuleByPattern(rules, base)) continue;
    if (!writeTemplateOpening(base, file)) continue;
    writeGeneratedContent(rules, base, u"before", file);
    file.Write(kApplyTemplates);
    writeGeneratedContent(rules, base, u"after", file);
    file.Write(kTemplateClose);
  }
}

void OutputSheetWriter::writeImageTemplates(OutputFile& file) {
  for (const ImageDescription& image : images_) {
    if (!patterns_.IsValid(image.name)) {
      refused_.push_back(image.name);
      continue;
    }
    file.Write(imageTemplate(image));
  }
}

// On true the xsl:template element stays open and the caller has to write kTemplateClose. A
// refusal records the pattern as it was passed in, not its converted form.
bool OutputSheetWriter::writeTemplateOpening(std::u16string_view pattern, OutputFile& file) {
  const std::u16string match = matchPattern(pattern);
  if (!patterns_.IsValid(match)) {
    refused_.emplace_back(pattern);
    return false;
  }
  file.Write(u"\n\t<xsl:template match= \"" + escapeAttribute(match) + u"\">\n");
  return true;
}

// Looks for a rule such as P:before for the key P; without one nothing is written.
void OutputSheetWriter::writeGeneratedContent(const RuleList& rules, std::u16string_view key, std::u16string_view kind,
                                              OutputFile& file) {
  const StyleRule* pseudo = findRuleByPattern(rules, std::u16string(key) + u':' + std::u16string(kind));
  if (pseudo) writePseudoContent(*pseudo, file, propertyValue(*pseudo, u"content"));
}

void OutputSheetWriter::writeContentText(OutputFile& file, std::u16string_view content) {
  std::u16string unquoted;
  std::copy_if(content.begin(), content.end(), std::back_inserter(unquoted), [](char16_t c) { return c != u'"'; });
  // Escaping comes before attr() is replaced, or the inserted xsl:value-of would itself be
  // escaped.
  std::u16string text = escapeText(unescapeCssOrKeep(unquoted, UnescapeMode::kLenient));
  // The content "No. " attr(id) becomes the text No. followed by a value-of for @id. Only the
  // first attr( is replaced, and one without a closing parenthesis or with a name that is not
  // plain XML stays as text.
  if (const std::size_t start = text.find(kAttrStart); start != std::u16string::npos) {
    const std::size_t nameStart = start + kAttrStart.size();
    const std::size_t close = text.find(u')', nameStart);
    const std::u16string name = close == std::u16string::npos ? std::u16string() : text.substr(nameStart, close - nameStart);
    if (isPlainXmlName(name))
      text.replace(start, close + 1 - start, u"<xsl:value-of select = \"@" + name + u"\"/>");
  }
  // XSLT drops whitespace-only text from a sheet unless it is inside xsl:text, so blank content
  // needs the wrapper.
  if (cssTrimmedEnd(text).empty()) file.Write(u"<xsl:text>" + text + u"</xsl:text>");
  else file.Write(text);
  file.Write(u"\n");
}

std::u16string OutputSheetWriter::endTag(std::u16string_view name) { return u"\n\t\t</" + std::u16string(name) + u">"; }
