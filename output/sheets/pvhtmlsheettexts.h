/*
 * Holds the constant pieces of the HTML sheet: the table from display to tag, the templates for
 * the root and for tables, and the two halves of a copy template that are joined round an element
 * name.
 */
#pragma once

#include <string_view>
#include <utility>

// The fixed texts of the HTML output sheet.
namespace htmlsheet {

// display value -> HTML element.
inline constexpr std::pair<std::u16string_view, std::u16string_view> kTags[] = {
    {u"block", u"DIV"},   {u"inline", u"SPAN"},   {u"list-item", u"LI"},
    {u"table", u"TABLE"}, {u"table-cell", u"TD"}, {u"table-row", u"TR"},
};
// Used when display is absent or not in kTags.
inline constexpr char16_t kDefaultTag[] = u"SPAN";
// Takes the place of the kTags lookup for a rule that sets list-style-type but is not itself a
// list item.
inline constexpr char16_t kListTag[] = u"OL";

inline constexpr char16_t kDeclaration[] = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
inline constexpr char16_t kIndent[] = u"                 ";  // 17 spaces

inline constexpr std::u16string_view kRootTemplate[] = {
    u"\t<xsl:template match=\"/\">\n",
    u"\t\t<HTML>\n",
    u"\t\t\t<BODY style = \"margin-top: 0; margin-left: 4; margin-bottom: 0; margin-right: 0;\">\n",
    u"\t\t\t\t<xsl:apply-templates/>\n",
    u"\t\t\t</BODY>\n",
    u"\t\t</HTML>\n",
    u"\t</xsl:template>\n\n",
};

inline constexpr char16_t kHtmlTableComment[] = u"\n<!-- HTML table -->\n";
// Attributes are copied first because XSLT 1.0 allows none to be added once the element has
// children. The caption is wrapped here since kTableParts has no CAPTION entry to copy it.
inline constexpr char16_t kHtmlTable[] =
    u"\n<xsl:template match = \"TABLE\">\n\t<xsl:copy>\n\t\t<xsl:copy-of select = \"@*\"/>\n\t\t<xsl:if test = "
    u"\"CAPTION\">\n\t\t\t<CAPTION>\n\t\t\t\t<xsl:apply-templates select = \"CAPTION\"/>\n\t\t\t</CAPTION>\n\t\t</xsl:if>"
    u"\n\t\t<xsl:apply-templates select = \"THEAD|TBODY|TFOOT|TR\"/>\n\t</xsl:copy>\n</xsl:template>\n";
inline constexpr char16_t kXhtmlTableComment[] = u"\n<!-- xhtml table -->\n";
inline constexpr char16_t kXhtmlTable[] =
    u"\n<xsl:template match = \"xhtml:table\">\n\t<xsl:copy>\n\t\t<xsl:copy-of select = \"@*\"/>\n\t\t<xsl:if test = "
    u"\"xhtml:caption\">\n\t\t\t<caption>\n\t\t\t\t<xsl:apply-templates select = \"xhtml:caption\"/>\n\t\t\t</caption>"
    u"\n\t\t</xsl:if>\n\t\t<xsl:apply-templates select = \"xhtml:thead|xhtml:tbody|xhtml:tfoot|xhtml:tr\"/>\n\t"
    u"</xsl:copy>\n</xsl:template>\n";

// The table parts copied as they are, in this order.
inline constexpr std::u16string_view kTableParts[] = {u"THEAD", u"TBODY", u"TFOOT", u"TR", u"TH", u"TD"};
// With TR between them, kCopyOpen and kCopyBody form a template that keeps the element, its
// attributes and its processed children.
inline constexpr char16_t kCopyOpen[] = u"\n\t<xsl:template match = \"";
inline constexpr char16_t kCopyBody[] =
    u"\">\n\n\t\t<xsl:copy>\n\t\t\t<xsl:copy-of select = \"@*\"/>\n\t\t\t\t<xsl:apply-templates/>\n\n\t\t</xsl:copy>"
    u"\n\t</xsl:template>";

}  // namespace htmlsheet
