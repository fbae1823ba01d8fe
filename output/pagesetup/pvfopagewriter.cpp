/*
 * Turns the record into an XSLT sheet that holds XSL-FO page masters, header and footer contents
 * and a flow, then has a DOM parse and save it. Export first runs Normalise, which completes the
 * record in place and keeps the extents and has-text flags, then ComputeWidths, which keeps the
 * column widths. BuildSheet and the Write methods only read the record and those members, so both
 * steps have to come before them. XslFoPageReader looks for the same element paths, region names
 * and attributes, so a change to the structure here concerns it too.
 */
#include "output/pagesetup/pvfopagewriter.h"

#include "output/pagesetup/pvfotextconverter.h"
#include "output/pagesetup/pvindentedmarkup.h"
#include "output/pagesetup/pvpagelengths.h"
#include "output/pagesetup/pvpagemasternames.h"
#include "output/pagesetup/pvpagesetuperrors.h"
#include "output/sheets/pvsheetnamespaces.h"
#include "platform/msxml/pvxmldom.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

constexpr char16_t kPrologue[] = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// The page sequence refers to this name only when there is a cover; otherwise it refers to the
// paper's own master directly.
constexpr char16_t kSequenceMaster[] = u"Pagesmith";
constexpr char16_t kColumnGap[] = u"0.25in";
// The fields the texts' markup refers to, set by whoever applies the sheet.
constexpr const char16_t* kFieldParameters[] = {u"Time", u"Date", u"Name", u"Path", u"Modified"};
// What precedes a cell's text in the built sheet.
constexpr char16_t kCellTextIndent[] = u"\t\t\t\t\t";

// Hundredths of an inch the header or footer takes for its text and for its rule.
constexpr int kTextExtent = 45;
constexpr int kRuleExtent = 25;

std::u16string u16(const std::string& text) { return pvFromUtf8(text); }

// Only the ASCII letters change, so the bytes of longer UTF-8 sequences pass through untouched and
// no locale matters.
void toLower(std::string& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
}

void completeUnit(std::string& text, std::string_view unit) {
  // For inches, 8.5 with an inch mark loses the mark and becomes "8.5in"; a text that already
  // holds the unit is left alone, so a second export does not add it twice.
  if (unit == "in" && !text.empty() && text.back() == kInchMark) text.pop_back();
  if (text.find(unit) == std::string::npos) text += unit;
}

// An extent in whole tenths of an inch, a half rounded up.
std::string extent(bool text, bool rule) {
  // Text and rule together make 70 hundredths and give "0.7in"; text alone rounds from 45 up to
  // "0.5in", a rule alone from 25 up to "0.3in", and neither gives "0.0in".
  const int hundredths = (text ? kTextExtent : 0) + (rule ? kRuleExtent : 0);
  const int tenths = (hundredths + 5) / 10;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "in";
}

bool anyText(const std::array<std::string, kPageParts>& texts) {
  return std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return !text.empty(); });
}

// The left, centre and right widths of a header or footer by which of its texts it has.
std::array<std::string, kPageParts> partWidths(const std::array<std::string, kPageParts>& texts, double body) {
  const auto width = [](double inches) { return fixedDecimals(inches, 2) + "in"; };
  // For a body of 6.5 inches a centre text beside another gives 1.43, 3.64 and 1.43; left and
  // right without a centre get 3.25 each, and a sole text gets the whole width.
  const bool left = !texts[kLeftPart].empty(), centre = !texts[kCentrePart].empty(), right = !texts[kRightPart].empty();
  if (centre && (left || right)) return {width(0.22 * body), width(0.56 * body), width(0.22 * body)};
  if (left && right) return {width(body / 2), "0in", width(body / 2)};
  if (left) return {width(body), "0in", "0in"};
  if (centre) return {"0in", width(body), "0in"};
  if (right) return {"0in", "0in", width(body)};
  return {"0in", "0in", "0in"};
}

}  // namespace

int XslFoPageWriter::Export(const std::string& fileName) {
  if (!settings_) return kPageSetupNoRecord;
  // The caller's record itself is changed here, before the file name is looked at, so units and
  // letter case are altered even when no file gets written.
  Normalise();
  if (!ComputeWidths()) return kPageSetupNotWritten;
  if (fileName.empty()) return kPageSetupNoRecord;
  try {
    const std::u16string sheet = BuildSheet();
    std::unique_ptr<PVXmlDomDocument> document;
    for (std::u16string_view progId : kPVXmlDomProgIds)
      if (!document) document = pvCreateXmlDomByProgId(progId);
    // The sheet is built as plain text, so this parse is the test that it is well-formed; one that
    // fails is not saved.
    if (!document || !document->loadXML(sheet)) return kPageSetupNotWritten;
    return document->save(pvFromUtf8(fileName)) ? kPageSetupDone : kPageSetupNotWritten;
  } catch (const std::exception&) {
    return kPageSetupNotWritten;
  }
}

void XslFoPageWriter::Normalise() {
  PageSettings& s = *settings_;
  headerHasText_ = anyText(s.headerText);
  footerHasText_ = anyText(s.footerText);
  // Both masters use these extents for the region and for the body's margin, which keeps the two
  // in agreement.
  headerExtent_ = extent(headerHasText_, s.headerLeader.enabled);
  footerExtent_ = extent(footerHasText_, s.footerLeader.enabled);
  for (auto* fonts : {&s.headerFont, &s.footerFont})
    for (CellFont& font : *fonts) toLower(font.color);
  for (RuleLeader* leader : {&s.headerLeader, &s.footerLeader}) {
    toLower(leader->color);
    if (leader->enabled) toLower(leader->style);
  }
  // ComputeWidths tests the texts for being empty, so they are trimmed before it runs.
  for (auto* texts : {&s.headerText, &s.footerText})
    for (std::string& text : *texts) trimBlanks(text);
  for (std::string* length : {&s.marginTop, &s.marginBottom, &s.marginLeft, &s.marginRight, &s.pageWidth, &s.pageHeight})
    completeUnit(*length, "in");
  for (auto* fonts : {&s.headerFont, &s.footerFont})
    for (CellFont& font : *fonts) completeUnit(font.size, "pt");
  for (RuleLeader* leader : {&s.headerLeader, &s.footerLeader}) completeUnit(leader->thickness, "pt");
  s.textConverted = true;
}

// The body is the page width less the side margins; a page width that is
// no number, or a body of less than nothing, would write negative widths.
bool XslFoPageWriter::ComputeWidths() {
  const PageSettings& s = *settings_;
  const std::optional<double> page = leadingNumber(s.pageWidth);
  if (!page) return false;
  // A page 8.5 wide with side margins of 1 and 1.5 leaves a body of 6; a margin without a leading
  // number counts as 0, and a body of exactly 0 is accepted.
  const double body = *page - leadingNumber(s.marginLeft).value_or(0) - leadingNumber(s.marginRight).value_or(0);
  if (body < 0) return false;
  headerWidths_ = partWidths(s.headerText, body);
  footerWidths_ = partWidths(s.footerText, body);
  return true;
}

bool XslFoPageWriter::HasCover() const {
  const PageSettings& s = *settings_;
  // A cover is needed only if the first page differs: skipping a header or footer that has no
  // content changes nothing.
  return s.firstPageOneColumn || (s.headerSkipFirst && HeaderHasContent()) || (s.footerSkipFirst && FooterHasContent());
}

std::u16string XslFoPageWriter::BuildSheet() const {
  const PageSettings& s = *settings_;
  const bool cover = HasCover();
  const std::u16string paper = u16(s.paperName);
  IndentedMarkup out(kPrologue);
  out.Open(u"xsl:stylesheet", {{u"version", u"1.0"}, {u"xmlns:xsl", kXsltNamespace}, {u"xmlns:fo", kFoNamespace}});
  for (const char16_t* parameter : kFieldParameters) out.Empty(u"xsl:param", {{u"name", parameter}});
  out.Open(u"xsl:template", {{u"match", u"/"}});
  out.Open(u"fo:root", {{u"xmlns:fo", kFoNamespace}});
  out.Open(u"fo:layout-master-set");
  if (cover) {
    out.Open(u"fo:page-sequence-master", {{u"master-name", kSequenceMaster}});
    // One repeat at most, so the cover master serves the first page and the paper's master every
    // page after it.
    out.Empty(u"fo:repeatable-page-master-reference", {{u"master-reference", kCoverMasterName}, {u"maximum-repeats", u"1"}});
    out.Empty(u"fo:repeatable-page-master-reference", {{u"master-reference", paper}});
    out.Close();
    // The cover master goes first: ReadMasters stops looking at the first master that is not the
    // cover.
    WriteMaster(out, true);
  }
  WriteMaster(out, false);
  out.Close();
  out.Open(u"fo:page-sequence", {{u"master-reference", cover ? std::u16string(kSequenceMaster) : paper},
                                 {u"initial-page-number", u"1"}});
  // XSL-FO wants static contents before the fo:flow. Each flow name must equal a region-name that
  // WriteMaster gives; the cover's contents repeat the same texts under names of their own.
  if (cover && !s.headerSkipFirst && HeaderHasContent()) WriteStaticContent(out, u"CoverHeader", true);
  if (cover && !s.footerSkipFirst && FooterHasContent()) WriteStaticContent(out, u"CoverFooter", false);
  if (HeaderHasContent()) WriteStaticContent(out, u"Header", true);
  if (FooterHasContent()) WriteStaticContent(out, u"Footer", false);
  out.Open(u"fo:flow", {{u"flow-name", u"xsl-region-body"}});
  out.Open(u"fo:block");
  out.Empty(u"xsl:apply-templates");
  out.Close();
  out.Close();
  out.Close();  // fo:page-sequence
  out.Close();  // fo:root
  out.Close();  // xsl:template
  out.Close();  // xsl:stylesheet
  out.Raw(u"\n");
  return out.Text();
}

void XslFoPageWriter::WriteMaster(IndentedMarkup& out, bool cover) const {
  const PageSettings& s = *settings_;
  const std::u16string header = u16(headerExtent_), footer = u16(footerExtent_);
  out.Open(u"fo:simple-page-master",
           {{u"master-name", cover ? std::u16string(kCoverMasterName) : u16(s.paperName)},
            {u"page-height", u16(s.pageHeight)},
            {u"page-width", u16(s.pageWidth)},
            {u"margin-top", u16(s.marginTop)},
            {u"margin-bottom", u16(s.marginBottom)},
            {u"margin-left", u16(s.marginLeft)},
            {u"margin-right", u16(s.marginRight)}});
  if (cover) {
    // The body's top and bottom margins equal the extents of the regions beside it, which keeps
    // its text clear of header and footer; a skipped one gives its strip back to the body.
    out.Empty(u"fo:region-body", {{u"margin-top", s.headerSkipFirst ? u"0in" : header},
                                  {u"column-count", s.firstPageOneColumn ? u"1" : u16(s.columnCount)},
                                  {u"column-gap", kColumnGap},
                                  {u"margin-bottom", s.footerSkipFirst ? u"0in" : footer}});
    // These regions are written even without content, because ReadFirstPageRegions takes a missing
    // one for a skipped header or footer.
    if (!s.headerSkipFirst) out.Empty(u"fo:region-before", {{u"extent", header}, {u"region-name", u"CoverHeader"}});
    if (!s.footerSkipFirst) out.Empty(u"fo:region-after", {{u"extent", footer}, {u"region-name", u"CoverFooter"}});
  } else {
    out.Empty(u"fo:region-body", {{u"margin-top", header},
                                  {u"column-count", u16(s.columnCount)},
                                  {u"column-gap", kColumnGap},
                                  {u"margin-bottom", footer}});
    if (HeaderHasContent()) out.Empty(u"fo:region-before", {{u"extent", header}, {u"region-name", u"Header"}});
    if (FooterHasContent()) out.Empty(u"fo:region-after", {{u"extent", footer}, {u"region-name", u"Footer"}});
  }
  out.Close();
}

// The header's rule sits under its table, the footer's over it.
void XslFoPageWriter::WriteStaticContent(IndentedMarkup& out, std::u16string_view flow, bool header) const {
  const PageSettings& s = *settings_;
  out.Open(u"fo:static-content", {{u"flow-name", flow}});
  if (header) {
    if (headerHasText_) WriteTable(out, true);
    if (s.headerLeader.enabled) WriteRule(out, s.headerLeader);
  } else {
    if (s.footerLeader.enabled) WriteRule(out, s.footerLeader);
    if (footerHasText_) WriteTable(out, false);
  }
  out.Close();
}

void XslFoPageWriter::WriteTable(IndentedMarkup& out, bool header) const {
  const PageSettings& s = *settings_;
  const auto& widths = header ? headerWidths_ : footerWidths_;
  const auto& texts = header ? s.headerText : s.footerText;
  const auto& fonts = header ? s.headerFont : s.footerFont;
  out.Open(u"fo:block");
  out.Open(u"fo:table");
  // All three columns are written, unused ones as 0in, since the three cells below fall into them
  // by position.
  for (const std::string& width : widths) out.Empty(u"fo:table-column", {{u"column-width", u16(width)}});
  out.Open(u"fo:table-body");
  out.Open(u"fo:table-row");
  for (const PagePart part : {kLeftPart, kCentrePart, kRightPart}) WriteCell(out, texts[part], fonts[part], part);
  out.Close();
  out.Close();
  out.Close();
  out.Close();
}

void XslFoPageWriter::WriteCell(IndentedMarkup& out, const std::string& text, const CellFont& font,
                                PagePart part) const {
  // Indexed by PagePart, so the order must follow kLeftPart, kCentrePart, kRightPart; readCell
  // maps the same words back.
  constexpr const char16_t* kAlignments[] = {u"start", u"center", u"end"};
  out.Open(u"fo:table-cell");
  const std::u16string size = u16(font.size), family = u16(font.family), weight = u16(font.weight),
                       style = u16(font.style), color = u16(font.color);
  const IndentedMarkup::Attributes block = {{u"text-align", kAlignments[part]}, {u"font-size", size},
                                            {u"font-family", family},          {u"font-weight", weight},
                                            {u"font-style", style},            {u"color", color}};
  const IndentedMarkup::Attributes underline = {{u"text-decoration", u"underline"}};
  // An empty cell still gets its block, and an empty fo:inline when underlined, so that font and
  // underline come back on import.
  if (text.empty()) {
    if (font.underline) {
      out.Open(u"fo:block", block);
      out.Empty(u"fo:inline", underline);
      out.Close();
    } else {
      out.Empty(u"fo:block", block);
    }
  } else {
    out.Open(u"fo:block", block);
    if (font.underline) out.Open(u"fo:inline", underline);
    out.Raw(u"\n");
    out.Raw(kCellTextIndent);
    // ToFo returns markup, so it goes in raw; the newlines and tabs around it are layout and no
    // part of the text.
    out.Raw(u16(FoTextConverter::ToFo(text)));
    out.Raw(u"\n");
    if (font.underline) out.Close();
    out.Close();
  }
  out.Close();
}

void XslFoPageWriter::WriteRule(IndentedMarkup& out, const RuleLeader& leader) const {
  // The leader gets a block of its own right under the static content, the path fo:block/fo:leader
  // by which ReadPart finds it.
  out.Open(u"fo:block");
  // A leader is 12 points long unless told otherwise: the rule spans the page.
  out.Open(u"fo:leader", {{u"leader-pattern", u"rule"},
                          {u"leader-length", u"100%"},
                          {u"rule-style", u16(leader.style)},
                          {u"rule-thickness", u16(leader.thickness)},
                          {u"color", u16(leader.color)}});
  out.Raw(u" ");
  out.CloseInline();
  out.Close();
}
