/*
 * Supplies the fixed pieces of the XSL-FO sheet as compile-time constants, which the writer either
 * looks up or writes unchanged. The pair tables translate CSS names and values, and a key without
 * an entry is left for the caller to handle. Several constants hold only half of an element, so an
 * opening piece and its closing piece have to be written round the content in matching order. The
 * table texts come in an HTML and an XHTML set of the same structure.
 */
#pragma once

#include <string_view>
#include <utility>

// The fixed texts of the XSL-FO output sheet.
namespace fosheet {

// display value -> formatting object.
inline constexpr std::pair<std::u16string_view, std::u16string_view> kObjects[] = {
    {u"block", u"fo:block"},   {u"inline", u"fo:inline"},   {u"list-item", u"fo:list-item"},
    {u"table", u"fo:table"},   {u"table-cell", u"fo:table-cell"}, {u"table-row", u"fo:table-row"},
};
// Stands in when display is absent or has no entry in kObjects, so a display of inline-block gives
// fo:inline.
inline constexpr char16_t kDefaultObject[] = u"fo:inline";
// writeRuleBody compares kListItem, kTable and kTableCell with the result of elementName, so their
// spelling has to match kObjects.
inline constexpr char16_t kListItem[] = u"fo:list-item";
inline constexpr char16_t kTable[] = u"fo:table";
inline constexpr char16_t kTableCell[] = u"fo:table-cell";
inline constexpr char16_t kBlock[] = u"fo:block";
// A table cell holds blocks only.
inline constexpr char16_t kCellBlockOpen[] = u"<fo:block>";
inline constexpr char16_t kCellBlockClose[] = u"</fo:block>";

// CSS property -> XSL-FO attribute; the others keep their names.
inline constexpr std::pair<std::u16string_view, std::u16string_view> kAttributes[] = {
    {u"margin-top", u"space-before"},
    {u"margin-bottom", u"space-after"},
    {u"margin-left", u"text-indent"},
    {u"margin-right", u"last-line-end-indent"},
};
inline constexpr char16_t kTextAlign[] = u"text-align";
// Values without an entry, such as center, pass unchanged.
inline constexpr std::pair<std::u16string_view, std::u16string_view> kTextAlignValues[] = {
    {u"left", u"start"},
    {u"right", u"end"},
};

// The encoding named here has to agree with OutputFile, which writes UTF-8.
inline constexpr char16_t kDeclaration[] = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
inline constexpr char16_t kIndent[] = u"                 ";  // 17 spaces

// The item body inherits the 2em, while the label sets its own 1em, which places the bullet to the
// left of the text.
inline constexpr char16_t kListBlockOpen[] = u"<fo:list-block start-indent=\"2em\"> \n";
inline constexpr char16_t kListBlockClose[] = u"</fo:list-block> \n";
// The last two pieces leave the item body and its block open; the element's content follows and
// kListBodyClose ends both.
inline constexpr std::u16string_view kListLabel[] = {
    u"\n\t\t\t<fo:list-item-label start-indent=\"1em\">\n",
    u"\t\t\t\t<fo:block>\n",
    u"\t\t\t\t\t&#x2022;\n",
    u"\t\t\t\t</fo:block>\n",
    u"\t\t\t</fo:list-item-label>\n",
    u"\t\t\t<fo:list-item-body>\n",
    u"\t\t\t\t<fo:block>\n",
};
inline constexpr std::u16string_view kListBodyClose[] = {
    u"\t\t\t\t</fo:block>\n",
    u"\t\t\t</fo:list-item-body>\n",
};
inline constexpr char16_t kApplyTemplates[] = u" \n\t\t\t\t<xsl:apply-templates/>\n";

// A table of 400 points shared equally by the cells of its first row, head
// cells counted too; a first row without cells gets no columns.
inline constexpr char16_t kHtmlTable[] =
    u"\n<!-- HTML table -->\n<xsl:template match=\"TABLE\">\n\t<xsl:if test = \"CAPTION\">\n\t\t<fo:block>\n\t\t\t"
    u"<xsl:apply-templates select = \"CAPTION\"/>\n\t\t</fo:block>\n\t</xsl:if>\n\t<fo:table space-after.optimum="
    u"\"8pt\"> \n\t\t<xsl:variable name=\"col-width\" select=\"400 div count(./TBODY/TR[1]/TD|./TBODY/TR[1]/TH|"
    u"./TR[1]/TD|./TR[1]/TH)\"/> \n\t\t<xsl:for-each select=\"./TBODY/TR[1]/TD|./TBODY/TR[1]/TH|./TR[1]/TD|"
    u"./TR[1]/TH\"> \n\t\t\t<fo:table-column column-width=\"{$col-width}pt\" /> \n\t\t</xsl:for-each> \n\t\t\n\t\t"
    u"<xsl:choose>\n\t\t\t<xsl:when test=\"./TR\">\n\t\t\t\t<fo:table-body>\n\t\t\t\t\t<xsl:apply-templates "
    u"select=\"TR\"/>\n\t\t\t\t</fo:table-body>\n\t\t\t</xsl:when>\n\t\t\t<xsl:otherwise>\n\t\t\t\t"
    u"<xsl:apply-templates select = \"THEAD|TBODY|TFOOT|TR\"/>\n\t\t\t</xsl:otherwise>\n\t\t</xsl:choose>\n\t"
    u"</fo:table>\n</xsl:template>\n";
// Names carry the xhtml prefix because an unprefixed XPath 1.0 name matches only elements of no
// namespace. With three td and one th in the first row, each of the four columns gets 400 / 4 =
// 100pt; without cells the division gives infinity, but the for-each runs zero times and does not
// use it. Rows directly under the table are wrapped in one fo:table-body here, while a tbody gets
// its own from the part templates.
inline constexpr char16_t kXhtmlTable[] =
    u"\n<!-- xhtml table -->\n<xsl:template match=\"xhtml:table\">\n\t<xsl:if test = \"xhtml:caption\">\n\t\t"
    u"<fo:block>\n\t\t\t<xsl:apply-templates select = \"xhtml:caption\"/>\n\t\t</fo:block>\n\t</xsl:if>\n\t"
    u"<fo:table space-after.optimum=\"8pt\"> \n\t\t<xsl:variable name=\"col-width\" select=\"400 div count("
    u"./xhtml:tbody/xhtml:tr[1]/xhtml:td|./xhtml:tbody/xhtml:tr[1]/xhtml:th|./xhtml:tr[1]/xhtml:td|"
    u"./xhtml:tr[1]/xhtml:th)\"/> \n\t\t<xsl:for-each select=\"./xhtml:tbody/xhtml:tr[1]/xhtml:td|"
    u"./xhtml:tbody/xhtml:tr[1]/xhtml:th|./xhtml:tr[1]/xhtml:td|./xhtml:tr[1]/xhtml:th\"> \n\t\t\t"
    u"<fo:table-column column-width=\"{$col-width}pt\" /> \n\t\t</xsl:for-each> \n\t\t\n\t\t<xsl:choose>\n\t\t\t"
    u"<xsl:when test=\"./xhtml:tr\">\n\t\t\t\t<fo:table-body>\n\t\t\t\t\t<xsl:apply-templates select=\"xhtml:tr\"/>"
    u"\n\t\t\t\t</fo:table-body>\n\t\t\t</xsl:when>\n\t\t\t<xsl:otherwise>\n\t\t\t\t<xsl:apply-templates select = "
    u"\"xhtml:thead|xhtml:tbody|xhtml:tfoot|xhtml:tr\"/>\n\t\t\t</xsl:otherwise>\n\t\t</xsl:choose>\n\t</fo:table>"
    u"\n</xsl:template>\n";

// (element, formatting object) of the table parts, in this order.
inline constexpr std::pair<std::u16string_view, std::u16string_view> kHtmlParts[] = {
    {u"THEAD", u"fo:table-header"}, {u"TBODY", u"fo:table-body"},
    {u"TFOOT", u"fo:table-footer"}, {u"TR", u"fo:table-row"},
};
inline constexpr std::pair<std::u16string_view, std::u16string_view> kXhtmlParts[] = {
    {u"xhtml:thead", u"fo:table-header"}, {u"xhtml:tbody", u"fo:table-body"},
    {u"xhtml:tfoot", u"fo:table-footer"}, {u"xhtml:tr", u"fo:table-row"},
};
inline constexpr char16_t kHtmlHeadCell[] = u"TH";
inline constexpr char16_t kHtmlCell[] = u"TD";
inline constexpr char16_t kXhtmlHeadCell[] = u"xhtml:th";
inline constexpr char16_t kXhtmlCell[] = u"xhtml:td";

inline constexpr char16_t kHeadCellBody[] =
    u"\t<fo:table-cell font-weight=\"bold\" text-align=\"center\" border-after-width=\"medium\">\n\t\t<fo:block>\n"
    u"\t\t\t<xsl:apply-templates/>\n\t\t</fo:block>\n\t</fo:table-cell>\n";
// The choose comes before apply-templates because XSLT 1.0 lets an attribute be added only before
// the element has children. An align of right gives end; a missing or other value sets nothing and
// leaves the inherited alignment.
inline constexpr char16_t kCellBody[] =
    u"\t<fo:table-cell>\n\t\t<fo:block>\n\t\t\t<xsl:choose>\n\t\t\t\t<xsl:when test=\"@align='left'\">\n\t\t\t\t\t"
    u"<xsl:attribute name=\"text-align\">\n\t\t\t\t\t\tstart\n\t\t\t\t\t</xsl:attribute>\n\t\t\t\t</xsl:when>\n"
    u"\t\t\t\t<xsl:when test=\"@align='center'\">\n\t\t\t\t\t<xsl:attribute name=\"text-align\">\n\t\t\t\t\t\t"
    u"center\n\t\t\t\t\t</xsl:attribute>\n\t\t\t\t</xsl:when>\n\t\t\t\t<xsl:when test=\"@align='right'\">\n"
    u"\t\t\t\t\t<xsl:attribute name=\"text-align\">\n\t\t\t\t\t\tend\n\t\t\t\t\t</xsl:attribute>\n\t\t\t\t"
    u"</xsl:when>\n\t\t\t</xsl:choose>\n\t\t\t<xsl:apply-templates/>\n\t\t</fo:block>\n\t</fo:table-cell>\n";
// Ends the part and cell templates; kHtmlTable and kXhtmlTable already contain their own end tag.
inline constexpr char16_t kTemplateEnd[] = u"</xsl:template>\n";

}  // namespace fosheet
