/*
 * Loads a page-master sheet into a DOM and copies its page sizes, columns, cells and rules into
 * the record that settings_ points to. Import runs the steps in a fixed order: ReadMasters finds
 * the masters that ReadPage, ReadColumns and ReadFirstPageRegions rely on, then ReadPart takes the
 * header and the footer, and ConvertTexts brings the gathered texts to editing form last. The
 * first step that answers a code other than kPageSetupDone ends the import, and the settings
 * already copied stay in the record.
 */
#include "output/pagesetup/pvfopagereader.h"

#include "output/pagesetup/pvfotextconverter.h"
#include "output/pagesetup/pvpagelengths.h"
#include "output/pagesetup/pvpagemasternames.h"
#include "output/pagesetup/pvpagesetuperrors.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <exception>
#include <memory>
#include <optional>

namespace {

// The token each select value of an xsl:value-of stands for.
constexpr std::pair<std::u16string_view, std::string_view> kFieldSelects[] = {
    {u"$Author", "[$Author]"}, {u"$Time", "[$Time]"}, {u"$Date", "[$Date]"},
    {u"$Name", "[$Name]"},     {u"$Path", "[$Path]"}, {u"$Modified", "[$Modified]"},
};

// An absent attribute and an empty one both give an empty string; where absence has to leave a
// setting alone, getAttribute is asked directly.
std::string attributeOf(const PVXmlDomNode& node, std::u16string_view name) {
  return pvToUtf8(node.getAttribute(name).value_or(u""));
}

// The attribute as a setting in that unit, only when the element has it;
// false for a unit that cannot be converted.
bool readLength(const PVXmlDomNode& node, std::u16string_view name, LengthUnit unit, std::string& setting) {
  const std::optional<std::u16string> value = node.getAttribute(name);
  if (!value) return true;
  std::optional<std::string> converted = settingFromLength(pvToUtf8(*value), unit);
  // The setting is written only after a successful conversion, so a refused unit leaves its old
  // value.
  if (!converted) return false;
  setting = std::move(*converted);
  return true;
}

// The editing text of a block or inline: its text (blanks kept in xsl:text
// among it), its fields as tokens.
std::string gatheredText(const PVXmlDomNode& holder) {
  std::string text;
  const PVXmlDomNodeList children = holder.childNodes();
  for (std::size_t i = 0; i < children.length(); ++i) {
    const PVXmlDomNode child = children.item(i);
    const std::u16string name = child.nodeName();
    if (pvEqualNoCase(name, u"#text") || pvEqualNoCase(name, u"xsl:text")) {
      text += pvToUtf8(child.text());
    } else if (pvEqualNoCase(name, u"fo:page-number")) {
      text += "[$Page#]";
    } else if (pvEqualNoCase(name, u"xsl:value-of")) {
      // A select that is not in kFieldSelects adds nothing to the text and is no error.
      const std::u16string select = child.getAttribute(u"select").value_or(u"");
      for (const auto& [value, token] : kFieldSelects)
        if (pvEqualNoCase(select, value)) text += token;
    }
  }
  // Trimming waits until all pieces are joined, so inner blanks stay: xsl:text holding "Page " and
  // then fo:page-number give "Page [$Page#]".
  trimBlanks(text);
  return text;
}

// A cell into the part its alignment names; false without a block or
// with a size in a unit that cannot be converted.
bool readCell(const PVXmlDomNode& cell, std::array<std::string, kPageParts>& texts,
              std::array<CellFont, kPageParts>& fonts) {
  const PVXmlDomNode block = cell.selectSingleNode(u"fo:block");
  if (!block) return false;
  const PVXmlDomNode inlineNode = cell.selectSingleNode(u"fo:block/fo:inline");
  // With an fo:inline in the block only the inline's children are read; its presence also stands
  // for underlining, as WriteCell writes it.
  const std::string text = gatheredText(inlineNode ? inlineNode : block);
  const std::u16string align = block.getAttribute(u"text-align").value_or(u"");
  int part = -1;
  if (pvEqualNoCase(align, u"start")) part = kLeftPart;
  else if (pvEqualNoCase(align, u"center")) part = kCentrePart;
  else if (pvEqualNoCase(align, u"end")) part = kRightPart;
  // A block without one of the three alignments names no part and is passed over without failing
  // the import.
  if (part < 0) return true;
  // The size is converted before anything is stored, so a cell refused here leaves its part as it
  // was.
  std::optional<std::string> size = settingFromLength(attributeOf(block, u"font-size"), LengthUnit::kPoints);
  if (!size) return false;
  CellFont& font = fonts[part];
  texts[part] = text;
  font.size = std::move(*size);
  font.family = attributeOf(block, u"font-family");
  font.weight = attributeOf(block, u"font-weight");
  font.style = attributeOf(block, u"font-style");
  font.color = attributeOf(block, u"color");
  if (inlineNode) font.underline = true;
  return true;
}

}  // namespace

int XslFoPageReader::Import(const std::string& fileName) {
  if (!settings_) return kPageSetupNoRecord;
  std::unique_ptr<PVXmlDomDocument> document;
  try {
    // The identifiers are tried in order until one gives a document.
    for (std::u16string_view progId : kPVXmlDomProgIds)
      if (!document) document = pvCreateXmlDomByProgId(progId);
    if (!document || !document->load(pvFromUtf8(fileName)) || !document->documentElement()) return kPageSetupUnloadable;
  } catch (const std::exception&) {
    return kPageSetupUnloadable;
  }
  // Borrowed from the local unique_ptr: the steps may use document_ only while Import runs.
  document_ = document.get();
  try {
    for (int (XslFoPageReader::*step)() : {&XslFoPageReader::ReadMasters, &XslFoPageReader::ReadPage,
                                           &XslFoPageReader::ReadColumns})
      if (const int code = (this->*step)(); code != kPageSetupDone) return code;
    ReadFirstPageRegions();
    PageSettings& s = *settings_;
    if (const int code = ReadPart(u"Header", s.headerText, s.headerFont, s.headerLeader); code != kPageSetupDone)
      return code;
    if (const int code = ReadPart(u"Footer", s.footerText, s.footerFont, s.footerLeader); code != kPageSetupDone)
      return code;
  } catch (const std::exception&) {
    return kPageSetupIncomplete;
  }
  // The conversion has its own block so that its exceptions are told apart from those of the
  // reading: kPageSetupNoRecord, not kPageSetupIncomplete.
  try {
    ConvertTexts();
  } catch (const std::exception&) {
    return kPageSetupNoRecord;
  }
  return kPageSetupDone;
}

int XslFoPageReader::ReadMasters() {
  const PVXmlDomNodeList masters = document_->selectNodes(u"//fo:simple-page-master");
  for (std::size_t i = 0; i < masters.length(); ++i) {
    const PVXmlDomNode master = masters.item(i);
    // The cover is noticed only when it comes before the main master, since the first other master
    // ends the search; BuildSheet writes them in that order.
    if (pvEqualNoCase(master.getAttribute(u"master-name").value_or(u""), kCoverMasterName)) {
      coverMaster_ = master;
      hasCover_ = true;
      continue;
    }
    mainMaster_ = master;
    return kPageSetupDone;
  }
  return kPageSetupIncomplete;
}

int XslFoPageReader::ReadPage() {
  PageSettings& s = *settings_;
  // Without a master-name the record keeps its paper name.
  if (const std::optional<std::u16string> name = mainMaster_.getAttribute(u"master-name")) s.paperName = pvToUtf8(*name);
  const std::pair<std::u16string_view, std::string*> lengths[] = {
      {u"page-height", &s.pageHeight},     {u"page-width", &s.pageWidth},     {u"margin-top", &s.marginTop},
      {u"margin-bottom", &s.marginBottom}, {u"margin-left", &s.marginLeft}, {u"margin-right", &s.marginRight},
  };
  for (const auto& [name, setting] : lengths)
    if (!readLength(mainMaster_, name, LengthUnit::kInches, *setting)) return kPageSetupIncomplete;
  return kPageSetupDone;
}

int XslFoPageReader::ReadColumns() {
  PageSettings& s = *settings_;
  const auto columnsOf = [](const PVXmlDomNode& master) {
    return master ? attributeOf(master.selectSingleNode(u"fo:region-body"), u"column-count") : std::string();
  };
  const std::string main = columnsOf(mainMaster_);
  if (main.empty()) return kPageSetupIncomplete;
  const std::string cover = hasCover_ ? columnsOf(coverMaster_) : std::string();
  s.columnCount = main;
  // The counts are compared as text: cover "1" against main "2" sets the flag, equal counts or a
  // cover without a count clear it.
  s.firstPageOneColumn = !cover.empty() && cover != main;
  return kPageSetupDone;
}

void XslFoPageReader::ReadFirstPageRegions() {
  // Without a cover the sheet says nothing about the first page, and both flags keep their values.
  if (!hasCover_) return;
  PageSettings& s = *settings_;
  // WriteMaster leaves the CoverHeader region out of a cover just when the header is skipped
  // there, so a missing region means skip.
  s.headerSkipFirst = !document_->selectSingleNode(u"//fo:region-before[@region-name=\"CoverHeader\"]");
  s.footerSkipFirst = !document_->selectSingleNode(u"//fo:region-after[@region-name=\"CoverFooter\"]");
}

int XslFoPageReader::ReadPart(std::u16string_view flow, std::array<std::string, kPageParts>& texts,
                              std::array<CellFont, kPageParts>& fonts, RuleLeader& leader) {
  const PVXmlDomNode content =
      document_->selectSingleNode(u"//fo:static-content[@flow-name=\"" + std::u16string(flow) + u"\"]");
  // A sheet without this static content is no error: the record's texts, fonts and rule stay
  // untouched.
  if (!content) return kPageSetupDone;
  const PVXmlDomNodeList cells = content.selectNodes(u"fo:block/fo:table/fo:table-body/fo:table-row/fo:table-cell");
  for (std::size_t i = 0; i < cells.length(); ++i)
    if (!readCell(cells.item(i), texts, fonts)) return kPageSetupIncomplete;
  return ReadLeader(content.selectSingleNode(u"fo:block/fo:leader"), leader);
}

int XslFoPageReader::ReadLeader(PVXmlDomNode leaderNode, RuleLeader& leader) {
  if (!leaderNode) return kPageSetupDone;
  // Only switched on, never off: without an fo:leader the method has returned above and the flag
  // keeps its value.
  leader.enabled = true;
  if (const std::optional<std::u16string> style = leaderNode.getAttribute(u"rule-style")) leader.style = pvToUtf8(*style);
  if (!readLength(leaderNode, u"rule-thickness", LengthUnit::kPoints, leader.thickness)) return kPageSetupIncomplete;
  if (const std::optional<std::u16string> color = leaderNode.getAttribute(u"color")) leader.color = pvToUtf8(*color);
  return kPageSetupDone;
}

// Character data that still holds escapes or field markup, as an earlier
// writer left it, comes back in editing form.
void XslFoPageReader::ConvertTexts() {
  for (auto* texts : {&settings_->headerText, &settings_->footerText})
    for (std::string& text : *texts)
      if (!text.empty()) text = FoTextConverter::FromFo(text);
}
