/*
 * Fills in the HTML side of the steps that the base class's generate runs. A rule's display and
 * list properties choose the tag, its other properties are joined into one STYLE attribute, and
 * the start tag is followed by generated text, the element's children and the end tag. Tables and
 * their parts are copied through rather than restyled, once under the upper-case HTML names and
 * once under the XHTML ones.
 */
#include "output/sheets/pvhtmlsheetwriter.h"

#include "output/sheets/pvhtmlsheettexts.h"
#include "output/sheets/pvoutputfile.h"
#include "output/sheets/pvsheetnamespaces.h"
#include "output/sheets/pvxmltext.h"

#include <algorithm>

namespace {

using namespace htmlsheet;

// "{@name}" in quotes, or "" when there is no attribute to name.
std::u16string attributeValue(const std::u16string& name) {
  return isPlainXmlName(name) ? u"\"{@" + name + u"}\"" : u"\"\"";
}

std::u16string xhtmlName(std::u16string_view part) {
  std::u16string name = u"xhtml:";
  // Only ASCII capitals are lowered, so TBODY becomes xhtml:tbody; XML names are case-sensitive
  // and XHTML uses lower case.
  for (const char16_t c : part) name += c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
  return name;
}

void writeCopyTemplate(OutputFile& file, std::u16string_view name) {
  file.Write(kCopyOpen);
  file.Write(name);
  file.Write(kCopyBody);
}

}  // namespace

std::u16string HtmlSheetWriter::styleText(const StyleRule& rule) {
  std::u16string text;
  for (const auto& [name, value] : rule.Properties()) {
    if (name == u"content" || name == u"display" || !isPlainXmlName(name)) continue;
    text += name + u':' + value + u" ; ";
  }
  // STYLE is delimited by double quotes, so those inside values become single ones. A color of red
  // gives "color:red ; ".
  std::replace(text.begin(), text.end(), u'"', u'\'');
  return escapeAttributeValueTemplate(text);
}

std::u16string HtmlSheetWriter::elementName(const StyleRule& rule) {
  const std::u16string display = propertyValue(rule, u"display");
  // Checked before kTags, so a block with a list-style-type becomes OL instead of DIV, while a
  // list item stays LI.
  if (!propertyValue(rule, u"list-style-type").empty() && display != u"list-item") return kListTag;
  for (const auto& [value, tag] : kTags)
    if (display == value) return std::u16string(tag);
  return kDefaultTag;
}

void HtmlSheetWriter::writeStartTag(const StyleRule& rule, OutputFile& file, const std::u16string& name) {
  const std::u16string style = styleText(rule);
  std::u16string tag = u"\n\t\t<" + name;
  // A rule with only display or content has no style text and gets a bare tag.
  if (!style.empty()) tag += u" STYLE = \"" + style + u" \"";
  file.Write(tag + u">");
}

void HtmlSheetWriter::writeRuleBody(const RuleList& rules, const StyleRule& rule, OutputFile& file) {
  const std::u16string name = elementName(rule);
  const std::u16string& key = patternText(rule.Selector());
  writeStartTag(rule, file, name);
  writeGeneratedContent(rules, key, u"before", file);
  file.Write(u" \n\t\t\t<xsl:apply-templates/>\n");
  writeGeneratedContent(rules, key, u"after", file);
  file.Write(endTag(name));
}

std::u16string HtmlSheetWriter::imageTemplate(const ImageDescription& image) {
  // A Width of w gives WIDTH="{@w}", which XSLT fills from the source element's attribute; a name
  // that is not plain XML gives an empty value.
  return u"\n<xsl:template match = \"" + escapeAttribute(image.name) + u"\">\n<IMG SRC=" + attributeValue(image.Source) +
         u" HEIGHT=" + attributeValue(image.Height) + u" WIDTH=" + attributeValue(image.Width) +
         u" ALT=" + attributeValue(image.AltText) + u"/>\n</xsl:template>\n";
}

void HtmlSheetWriter::writePseudoContent(const StyleRule& pseudoRule, OutputFile& file, const std::u16string& content) {
  const std::u16string name = elementName(pseudoRule);
  writeStartTag(pseudoRule, file, name);
  file.Write(u" \n\t\t\t");
  writeContentText(file, content);
  file.Write(endTag(name));
}

void HtmlSheetWriter::writeHeader(OutputFile& file) {
  file.Write(kDeclaration);
  file.Write(u"<xsl:stylesheet xmlns:xsl=\"" + std::u16string(kXsltNamespace) + u"\" \n" + kIndent + u"xmlns:xhtml=\"" +
             kXhtmlNamespace + u"\" \n" + kIndent + u"version=\"1.0\">\n");
}

void HtmlSheetWriter::writeRootTemplate(OutputFile& file) {
  for (const std::u16string_view piece : kRootTemplate) file.Write(piece);
}

void HtmlSheetWriter::writeHtmlTableTemplates(OutputFile& file) {
  file.Write(kHtmlTableComment);
  file.Write(kHtmlTable);
  for (const std::u16string_view part : kTableParts) writeCopyTemplate(file, part);
}

void HtmlSheetWriter::writeXhtmlTableTemplates(OutputFile& file) {
  file.Write(kXhtmlTableComment);
  file.Write(kXhtmlTable);
  // The prefixed names have to agree with those that kXhtmlTable selects, or these copy templates
  // would not match the rows and sections.
  for (const std::u16string_view part : kTableParts) writeCopyTemplate(file, xhtmlName(part));
}
