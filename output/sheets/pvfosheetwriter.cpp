/*
 * Produces the XSL-FO form of the pieces that the base class's generate asks for in turn. For each
 * rule the display value picks the formatting object and the other properties become its
 * attributes. Lists, cells and tables need extra elements round the content, and a table also
 * needs the whole rule list to find which elements are its rows. The text goes out through the
 * OutputFile passed in or back to the caller as a string.
 */
#include "output/sheets/pvfosheetwriter.h"

#include "output/sheets/pvfosheettexts.h"
#include "output/sheets/pvoutputfile.h"
#include "output/sheets/pvsheetnamespaces.h"
#include "output/sheets/pvxmltext.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <span>
#include <utility>

namespace {

using namespace fosheet;

// Falls back to the key itself, so the returned view may point into the caller's string, which
// then has to outlive it.
template <std::size_t N>
std::u16string_view translated(const std::pair<std::u16string_view, std::u16string_view> (&table)[N],
                               std::u16string_view key) {
  for (const auto& [from, to] : table)
    if (from == key) return to;
  return key;
}

void writePartTemplate(OutputFile& file, std::u16string_view element, std::u16string_view object) {
  const std::u16string fo(object);
  file.Write(u"<xsl:template match=\"" + std::u16string(element) + u"\">\n\t<" + fo +
             u">\n\t\t<xsl:apply-templates/>\n\t</" + fo + u">\n" + kTemplateEnd);
}

void writeCellTemplate(OutputFile& file, std::u16string_view element, std::u16string_view body) {
  file.Write(u"<xsl:template match=\"" + std::u16string(element) + u"\">\n");
  file.Write(body);
  file.Write(kTemplateEnd);
}

void writeTableTemplates(OutputFile& file, std::u16string_view table,
                         std::span<const std::pair<std::u16string_view, std::u16string_view>> parts,
                         std::u16string_view headCell, std::u16string_view cell) {
  file.Write(table);
  for (const auto& [element, object] : parts) writePartTemplate(file, element, object);
  writeCellTemplate(file, headCell, kHeadCellBody);
  writeCellTemplate(file, cell, kCellBody);
}

void writeAll(OutputFile& file, std::span<const std::u16string_view> pieces) {
  for (const std::u16string_view piece : pieces) file.Write(piece);
}

}  // namespace

// Properties whose names make no attribute are left out, and so is a
// second property that comes to the same attribute.
std::u16string FoSheetWriter::styleText(const StyleRule& rule) {
  std::u16string text;
  // Holds the names after translation, since XML forbids the same attribute twice in a tag:
  // margin-top followed by space-before comes to space-before both times, and the first value
  // wins.
  std::set<std::u16string_view> written;
  bool first = true;
  for (const auto& [name, value] : rule.Properties()) {
    // The flag drops at the first property even when that one is skipped, so with display first
    // and color second the text starts with the two separating spaces.
    const bool isFirst = std::exchange(first, false);
    if (name == u"content" || name == u"display" || !isPlainXmlName(name)) continue;
    const std::u16string_view attribute = translated(kAttributes, name);
    if (!written.insert(attribute).second) continue;
    std::u16string unquoted;
    std::copy_if(value.begin(), value.end(), std::back_inserter(unquoted), [](char16_t c) { return c != u'"'; });
    // Runs after the quotes are gone, so a quoted left is found too. The new string is built
    // before the assignment because the view may point into unquoted itself.
    if (attribute == kTextAlign) unquoted = std::u16string(translated(kTextAlignValues, unquoted));
    if (!isFirst) text += u"  ";
    // The value lands on a literal result element, where XSLT evaluates text in braces, hence the
    // escaping for value templates.
    text += std::u16string(attribute) + u"=\"" + escapeAttributeValueTemplate(unquoted) + u"\"";
  }
  return text;
}

std::u16string FoSheetWriter::elementName(const StyleRule& rule) {
  const std::u16string display = propertyValue(rule, u"display");
  for (const auto& [value, object] : kObjects)
    if (display == value) return std::u16string(object);
  return kDefaultObject;
}

void FoSheetWriter::writeStartTag(const StyleRule& rule, OutputFile& file, const std::u16string& name) {
  file.Write(u"\n\t\t<" + name + u" " + styleText(rule) + u" > ");
}

// A table goes to writeTableBody when some rule makes table rows; otherwise it is written as a
// block. The closing pieces have to mirror the opening ones: the list block is outermost, then the
// object itself, then the cell's block or the list item's body.
void FoSheetWriter::writeRuleBody(const RuleList& rules, const StyleRule& rule, OutputFile& file) {
  std::u16string name = elementName(rule);
  if (name == kTable) {
    if (const std::u16string rows = rowPath(rules); !rows.empty()) return writeTableBody(rules, rule, rows, file);
    name = kBlock;
  }
  const bool listItem = name == kListItem;
  const bool cell = name == kTableCell;
  // An item whose rule sets list-style-type is written without a list block of its own.
  const bool wrapped = listItem && propertyValue(rule, u"list-style-type").empty();
  const std::u16string& key = patternText(rule.Selector());
  if (wrapped) file.Write(kListBlockOpen);
  writeStartTag(rule, file, name);
  if (cell) file.Write(kCellBlockOpen);
  writeGeneratedContent(rules, key, u"before", file);
  if (listItem) writeAll(file, kListLabel);
  file.Write(kApplyTemplates);
  if (listItem) writeAll(file, kListBodyClose);
  writeGeneratedContent(rules, key, u"after", file);
  if (cell) file.Write(kCellBlockClose);
  file.Write(endTag(name));
  if (wrapped) file.Write(kListBlockClose);
}

// A table of the CSS table model holds only its rows, in a table body, found
// through the elements between them (a DocBook tgroup); what holds no row
// (its title) comes before it. A table without rows is left out.
void FoSheetWriter::writeTableBody(const RuleList& rules, const StyleRule& rule, const std::u16string& rows,
                                   OutputFile& file) {
  const std::u16string& key = patternText(rule.Selector());
  std::u16string notRows;
  // For the rows ".//P|.//Q" the first pass has start 0 and bar 4 and adds P; the second has start
  // 5 and bar 9, the size of the text, and adds Q after "or". The 3 skips the ".//" that rowPath
  // puts before each pattern.
  for (std::size_t start = 0; start < rows.size();) {
    const std::size_t bar = std::min(rows.find(u'|', start), rows.size());
    // ".//P" as "descendant-or-self::P"
    notRows += (notRows.empty() ? u"" : u" or ") + (u"descendant-or-self::" + rows.substr(start + 3, bar - start - 3));
    start = bar + 1;
  }
  // Picks the child nodes that neither are nor contain a row. Empty rows would leave not() without
  // its argument, so writeRuleBody tests for that before calling.
  file.Write(u"\n\t\t<xsl:apply-templates select=\"node()[not(" + escapeAttribute(notRows) + u")]\"/>");
  // A node-set used as a test is true when it holds at least one node.
  file.Write(u"\n\t\t<xsl:if test=\"" + escapeAttribute(rows) + u"\">");
  writeStartTag(rule, file, kTable);
  writeGeneratedContent(rules, key, u"before", file);
  file.Write(u"\n\t\t<fo:table-body>\n\t\t\t<xsl:apply-templates select=\"" + escapeAttribute(rows) +
             u"\"/>\n\t\t</fo:table-body>");
  writeGeneratedContent(rules, key, u"after", file);
  file.Write(endTag(kTable));
  file.Write(u"\n\t\t</xsl:if>");
}

std::u16string FoSheetWriter::rowPath(const RuleList& rules) const {
  std::u16string path;
  for (const StyleRule& rule : rules) {
    const std::u16string& pattern = patternText(rule.Selector());
    if (rule.Selector().pseudo != PseudoKind::kNone || propertyValue(rule, u"display") != u"table-row") continue;
    // Bracketed patterns are still in CSS form here, without the @ that XPath puts before an
    // attribute name, so they are left out.
    if (pattern.find(u'[') != std::u16string::npos || !isValidPattern(pattern)) continue;
    path += (path.empty() ? u".//" : u"|.//") + pattern;
  }
  return path;
}

// A source that names its scheme, or a relative path, is left as it is (the
// formatter resolves relative ones against the document's folder); an
// absolute path becomes a file: URL.
std::u16string FoSheetWriter::imageTemplate(const ImageDescription& image) {
  std::u16string source;
  // Without a plain XML name, source stays empty and src gets no value. With a Source of href, the
  // value /a/b.png becomes file:/a/b.png and a/b.png stays. The line feeds round it are
  // whitespace-only text, which XSLT strips.
  if (isPlainXmlName(image.Source)) {
    const std::u16string attribute = u"@" + image.Source;
    source = u"<xsl:if test=\"starts-with(" + attribute + u", '/')\">file:</xsl:if><xsl:value-of select=\"" +
             attribute + u"\"/>";
  }
  return u"\n<xsl:template match = \"" + escapeAttribute(image.name) +
         u"\">\n<fo:external-graphic>\n<xsl:attribute name=\"src\">\n" + source +
         u"</xsl:attribute></fo:external-graphic>\n</xsl:template>\n";
}

// The pseudo rule's own display picks the object, so without one the text sits in fo:inline.
void FoSheetWriter::writePseudoContent(const StyleRule& pseudoRule, OutputFile& file, const std::u16string& content) {
  const std::u16string name = elementName(pseudoRule);
  writeStartTag(pseudoRule, file, name);
  file.Write(u" \n\t\t\t");
  writeContentText(file, content);
  file.Write(endTag(name));
}

void FoSheetWriter::writeHeader(OutputFile& file) {
  file.Write(kDeclaration);
  // The patterns of kXhtmlTable and its parts use the xhtml prefix, so it has to be declared here.
  // The xsl:stylesheet element stays open until the end of generate.
  file.Write(u"<xsl:stylesheet xmlns:xsl=\"" + std::u16string(kXsltNamespace) + u"\" version=\"1.0\"\t\n" + kIndent +
             u"xmlns:fo=\"" + kFoNamespace + u"\" \n" + kIndent + u"xmlns:xhtml=\"" + kXhtmlNamespace + u"\"> ");
}

void FoSheetWriter::writeRootTemplate(OutputFile&) {}

void FoSheetWriter::writeHtmlTableTemplates(OutputFile& file) {
  writeTableTemplates(file, kHtmlTable, kHtmlParts, kHtmlHeadCell, kHtmlCell);
}

void FoSheetWriter::writeXhtmlTableTemplates(OutputFile& file) {
  writeTableTemplates(file, kXhtmlTable, kXhtmlParts, kXhtmlHeadCell, kXhtmlCell);
}
