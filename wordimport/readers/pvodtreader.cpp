/*
 * Turns the XML of an OpenDocument text package into story text, with lists of positions that
 * point into it. Styles of styles.xml and then content.xml are gathered in one shared map, which
 * must be filled before the body is read because formatting is resolved during the walk. The walk
 * goes from blocks to paragraphs to inline content, handing the current format down and copying it
 * where a span changes it. Text leaves through a single builder, whose position is read as content
 * is written to place tables, links, fields, notes and pictures.
 */
#include "wordimport/readers/pvodtreader.h"

#include "platform/text/pvutf.h"
#include "wordimport/model/pvwordfieldtypes.h"
#include "wordimport/model/pvwordstorybuilder.h"
#include "wordimport/readers/pvwordreadmessages.h"

#include <cstdlib>
#include <map>
#include <optional>

namespace {

// Parent links are followed no deeper than this, so two styles that name each other as parent
// cannot keep the walk going for ever.
constexpr int kMaxOdfStyleChain = 32;

// A style of either part: its family, display name, parent and the run
// properties it sets.
struct OdfStyle {
  std::u16string family;
  std::u16string displayName;
  std::u16string parent;
  // Automatic styles hold direct formatting under generated names such as P1. They stay out of the
  // story's style list, and ShownName looks through them to a parent.
  bool automatic = false;
  // Unset leaves the parent's setting alone, while an explicit false or "none" overrides it.
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<int> underline;
};

// Pairs an element's local name in the text namespace with a field type. Several elements may
// share a type, as the three reference elements do.
struct FieldKind {
  std::u16string_view element;
  int type;
};
constexpr FieldKind kFieldKinds[] = {
    {u"page-number", kPVWordFieldPage}, {u"page-count", 26},      {u"date", 31},          {u"time", 32},
    {u"title", 15},                     {u"subject", 16},         {u"author-name", 17},   {u"initial-creator", 17},
    {u"creator", 17},                   {u"file-name", 29},       {u"bookmark-ref", kPVWordFieldRef},
    {u"reference-ref", kPVWordFieldRef}, {u"sequence-ref", kPVWordFieldRef}, {u"sequence", 12},
    {u"chapter", 10},                   {u"note-ref", 72},        {u"word-count", 27},    {u"character-count", 28},
    {u"template-name", 30},             {u"keywords", 18},        {u"description", 19},  {u"creation-date", 21},
    {u"modification-date", 22},         {u"print-date", 23},      {u"editing-cycles", 24}, {u"user-defined", 85},
    {u"bibliography-mark", 96},         {u"text-input", 39},      {u"variable-get", 64},  {u"user-field-get", 64},
    {u"sender-firstname", 60},          {u"database-display", 59},
};

// Returns 0 for a name outside the table. ReadInline reads that as "not a field" and passes over
// the element with its content, so no entry may use 0 as its type.
int fieldTypeOf(std::u16string_view element) {
  for (const FieldKind& kind : kFieldKinds)
    if (kind.element == element) return kind.type;
  return 0;
}

// strtod stops at the unit, and what remains selects the factor: "2.54cm" gives 2.54 * 72 / 2.54 =
// 72 points. A number in pt or without a unit is kept as points. Empty text, zero, negative
// lengths and lengths of 1e7 points or more give 0.
float lengthInPoints(const std::u16string& value) {
  const std::string text = pvToUtf8(value);
  char* unit = nullptr;
  const double number = std::strtod(text.c_str(), &unit);
  const std::string suffix = unit ? unit : "";
  double points = number;
  if (suffix == "cm") points = number * 72 / 2.54;
  else if (suffix == "mm") points = number * 72 / 25.4;
  else if (suffix == "in") points = number * 72;
  else if (suffix == "pc") points = number * 12;
  return points > 0 && points < 1e7 ? static_cast<float>(points) : 0.0f;
}

class OdtReader {
public:
  OdtReader(PVWordPackage& package, PVWordStory& story) : package_(package), story_(story), out_(story) {}

  // The flag marks all styles of the part as automatic, as for content.xml. When it is false, the
  // list in which a style stands decides.
  void ReadStyles(const PVXmlDomNode& root, bool automatic) {
    for (const char16_t* list : {u"office:styles", u"office:automatic-styles"}) {
      const PVXmlDomNodeList styles = root.selectNodes(std::u16string(list) + u"/style:style");
      for (std::size_t i = 0; i < styles.length(); ++i) {
        const PVXmlDomNode node = styles.item(i);
        OdfStyle style;
        style.family = pvWordAttribute(node, u"style:family");
        style.displayName = pvWordAttribute(node, u"style:display-name");
        if (style.displayName.empty()) style.displayName = pvWordAttribute(node, u"style:name");
        style.parent = pvWordAttribute(node, u"style:parent-style-name");
        style.automatic = automatic || std::u16string_view(list) == u"office:automatic-styles";
        if (PVXmlDomNode text = pvWordChild(node, u"style", u"text-properties")) {
          // The weight may be a word or a number: "700" passes the limit of 600, and "normal"
          // parses as 0, which records an explicit not-bold that can undo a bold parent.
          if (auto weight = text.getAttribute(u"fo:font-weight"))
            style.bold = *weight == u"bold" || std::strtol(pvToUtf8(*weight).c_str(), nullptr, 10) >= 600;
          if (auto slant = text.getAttribute(u"fo:font-style")) style.italic = *slant != u"normal";
          if (auto line = text.getAttribute(u"style:text-underline-style")) {
            const std::u16string type = pvWordAttribute(text, u"style:text-underline-type");
            // "none" is tested first, so a double line type given beside it does not underline the
            // text.
            style.underline = *line == u"none" ? kPVWordUnderlineNone
                              : type == u"double" ? kPVWordUnderlineDouble
                              : *line == u"solid" ? kPVWordUnderlineSingle
                                                  : 7;
          }
        }
        // The family belongs to the key because a paragraph style and a text style may share a
        // name. Assignment lets a later style replace an earlier one, so an automatic P1 from
        // content.xml, read last, wins over a P1 from styles.xml.
        const std::u16string key = style.family + u":" + pvWordAttribute(node, u"style:name");
        styles_[key] = std::move(style);
        // The local style has been moved from by now, so the map's entry is read instead. In the
        // story, the first style with a given display name is kept.
        if (!styles_[key].automatic)
          story_.styles.emplace(styles_[key].displayName,
                                PVWordStyle{styles_[key].displayName, styles_[key].family == u"text"
                                                                          ? PVWordStyleKind::kCharacter
                                                                          : PVWordStyleKind::kParagraph});
      }
    }
  }

  void ReadBody(const PVXmlDomNode& text) {
    ReadBlocks(text, false);
    // A body that yields no paragraph still gets one empty paragraph.
    if (story_.paragraphs.empty()) out_.EndParagraph(u"Standard");
  }

private:
  const OdfStyle* Find(const std::u16string& family, const std::u16string& name) const {
    auto found = styles_.find(family + u":" + name);
    return found == styles_.end() ? nullptr : &found->second;
  }

  // Applies the parent chain first and the style last, so the closest setting wins: if the parent
  // sets bold and italic and the style sets only bold to false, the result is italic. An unknown
  // name leaves the format untouched.
  void Apply(const std::u16string& family, const std::u16string& name, PVWordCharFormat& format, int depth) const {
    const OdfStyle* style = Find(family, name);
    if (!style || depth > kMaxOdfStyleChain) return;
    if (!style->parent.empty()) Apply(family, style->parent, format, depth + 1);
    if (style->bold) format.bold = *style->bold;
    if (style->italic) format.italic = *style->italic;
    if (style->underline) format.underline = *style->underline;
  }

  // The name users see: that of the first named style in the chain.
  std::u16string ShownName(const std::u16string& family, const std::u16string& name) const {
    // P1 with the parent Text_20_body shows as that style's display name, "Text body". A name with
    // no definition comes back unchanged. An automatic chain without a named style gives an empty
    // string, which ReadParagraph replaces with Standard.
    std::u16string current = name;
    for (int depth = 0; depth <= kMaxOdfStyleChain; ++depth) {
      const OdfStyle* style = Find(family, current);
      if (!style) return current;
      if (!style->automatic) return style->displayName;
      if (style->parent.empty()) return {};
      current = style->parent;
    }
    return {};
  }

  // With endsCell set, the last paragraph or heading directly under the parent closes the cell
  // instead of ending a paragraph: of two paragraphs, index 0 ends normally and index 1 ends the
  // cell. Containers such as lists and sections are read with false, because a paragraph inside
  // them must not close the cell.
  void ReadBlocks(const PVXmlDomNode& parent, bool endsCell) {
    const PVXmlDomNodeList children = parent.childNodes();
    // One past the end means "no such paragraph"; without endsCell it stays so, and no index in
    // the loop matches it.
    std::size_t last = children.length();
    if (endsCell)
      for (std::size_t i = 0; i < children.length(); ++i)
        if (pvWordIs(children.item(i), u"text", u"p") || pvWordIs(children.item(i), u"text", u"h")) last = i;
    for (std::size_t i = 0; i < children.length(); ++i) {
      const PVXmlDomNode node = children.item(i);
      if (pvWordIs(node, u"text", u"p") || pvWordIs(node, u"text", u"h")) ReadParagraph(node, i == last);
      else if (pvWordIs(node, u"table", u"table")) ReadTable(node);
      else if (pvWordIs(node, u"text", u"table-of-content")) ReadIndex(node, &story_.tablesOfContents);
      else if (pvWordIs(node, u"text", u"bibliography") || pvWordIs(node, u"text", u"alphabetical-index") ||
               pvWordIs(node, u"text", u"illustration-index") || pvWordIs(node, u"text", u"table-index") ||
               pvWordIs(node, u"text", u"user-index") || pvWordIs(node, u"text", u"object-index"))
        ReadIndex(node, nullptr);
      else if (pvWordIs(node, u"text", u"list") || pvWordIs(node, u"text", u"list-item") ||
               pvWordIs(node, u"text", u"list-header") || pvWordIs(node, u"text", u"section") ||
               pvWordIs(node, u"text", u"index-body"))
        ReadBlocks(node, false);
    }
    // A cell that is empty or holds just a list or a nested table has no direct paragraph to close
    // it, so it is closed here.
    if (endsCell && last == children.length()) out_.EndCell(u"");
  }

  // Reads the index-body alone, so the templates in the index's source description do not become
  // text. The span is recorded only when the caller passes a list, as for tables of contents.
  void ReadIndex(const PVXmlDomNode& index, std::vector<PVWordSpan>* spans) {
    const std::int32_t start = out_.Position();
    if (PVXmlDomNode body = pvWordChild(index, u"text", u"index-body")) ReadBlocks(body, false);
    if (spans) spans->push_back({start, out_.Position()});
  }

  void ReadRows(const PVXmlDomNode& parent, PVWordTable& table) {
    const PVXmlDomNodeList rows = parent.childNodes();
    for (std::size_t r = 0; r < rows.length(); ++r) {
      const PVXmlDomNode row = rows.item(r);
      if (pvWordIs(row, u"table", u"table-header-rows") || pvWordIs(row, u"table", u"table-rows") ||
          pvWordIs(row, u"table", u"table-row-group")) {
        // Row groups are flattened: their rows go into the same table, and the numbering runs on.
        ReadRows(row, table);
        continue;
      }
      if (!pvWordIs(row, u"table", u"table-row")) continue;
      // Counting before use makes row numbers start at 1, as column numbers do below.
      ++table.rows;
      std::int32_t column = 0;
      const PVXmlDomNodeList cells = row.childNodes();
      for (std::size_t c = 0; c < cells.length(); ++c) {
        const PVXmlDomNode cell = cells.item(c);
        if (!pvWordIs(cell, u"table", u"table-cell")) continue;
        PVWordCell placed;
        placed.row = table.rows;
        placed.column = ++column;
        placed.start = out_.Position();
        ReadBlocks(cell, true);
        placed.end = out_.Position();
        table.cells.push_back(placed);
      }
      // Rows may differ in length, so the widest one gives the column count.
      table.columns = std::max(table.columns, column);
      out_.EndRow();
    }
  }

  void ReadTable(const PVXmlDomNode& node) {
    // The slot is reserved before the content is read, so an outer table comes before the tables
    // nested in it. It is found again by index, because a nested table can make the vector
    // reallocate and would leave a reference dangling.
    const std::size_t index = story_.tables.size();
    story_.tables.emplace_back();
    PVWordTable table;
    table.start = out_.Position();
    ReadRows(node, table);
    table.end = out_.Position();
    story_.tables[index] = std::move(table);
  }

  void ReadParagraph(const PVXmlDomNode& p, bool endsCell) {
    const std::u16string styleName = pvWordAttribute(p, u"text:style-name");
    PVWordCharFormat format;
    Apply(u"paragraph", styleName, format, 0);
    // Kept for ReadFrame, which places floating pictures at the start of their paragraph. Inline
    // reading never enters another paragraph through ReadParagraph, so the value holds until this
    // one ends.
    paragraphStart_ = out_.Position();
    ReadInline(p, format);
    std::u16string style = ShownName(u"paragraph", styleName);
    if (style.empty()) style = u"Standard";
    if (endsCell) out_.EndCell(style);
    else out_.EndParagraph(style);
  }

  // Calls itself for nested elements, handing on the format in force. Elements in other namespaces
  // are skipped, except for drawing frames and the draw:a links around them.
  void ReadInline(const PVXmlDomNode& parent, const PVWordCharFormat& format) {
    const PVXmlDomNodeList children = parent.childNodes();
    for (std::size_t i = 0; i < children.length(); ++i) {
      const PVXmlDomNode node = children.item(i);
      const int type = node.nodeType();
      if (type == kPVXmlDomText || node.nodeName() == u"#cdata-section") {
        out_.Append(node.text(), format);
        continue;
      }
      if (type != kPVXmlDomElement) continue;
      const std::u16string prefix = node.prefix();
      const std::u16string name = node.baseName();
      if (prefix == u"draw" && name == u"frame") {
        ReadFrame(node, format);
        continue;
      }
      if (prefix == u"draw" && name == u"a") {
        ReadInline(node, format);
        continue;
      }
      if (prefix != u"text") continue;
      if (name == u"span") {
        // The span works on a copy, so its formatting ends with it and the siblings after it keep
        // the outer format.
        PVWordCharFormat inner = format;
        const std::u16string spanStyle = pvWordAttribute(node, u"text:style-name");
        Apply(u"text", spanStyle, inner, 0);
        inner.charStyle = ShownName(u"text", spanStyle);
        ReadInline(node, inner);
      } else if (name == u"a") {
        PVWordHyperlink link;
        link.start = out_.Position();
        ReadInline(node, format);
        link.end = out_.Position();
        const std::u16string target = pvWordAttribute(node, u"xlink:href");
        // A target such as "#Chapter1" points into the document and is stored as the sub-address
        // "Chapter1", without the hash sign.
        if (!target.empty() && target[0] == u'#') link.subAddress = target.substr(1);
        else link.address = target;
        story_.hyperlinks.push_back(std::move(link));
      } else if (name == u"s") {
        // XML text collapses runs of spaces, so extra ones are written as an element with a count.
        // A count of 3 gives three spaces; a missing count parses as 0 and gives one.
        const long count = std::strtol(pvToUtf8(pvWordAttribute(node, u"text:c")).c_str(), nullptr, 10);
        out_.Append(std::u16string(count > 1 && count < 10000 ? count : 1, u' '), format);
      } else if (name == u"tab") {
        out_.Append(u"\t", format);
      } else if (name == u"line-break") {
        out_.Append(std::u16string(1, kPVWordLineBreak), format);
      } else if (name == u"note") {
        ReadNote(node, format);
      } else if (name == u"meta" || name == u"ruby" || name == u"ruby-base") {
        ReadInline(node, format);
      } else if (const int field = fieldTypeOf(name)) {
        // The content is read like other text, and the positions around it become the result. The
        // field is added after its content, so a field nested inside comes earlier in the list.
        PVWordField recorded;
        recorded.type = field;
        recorded.code = name;
        recorded.result.start = out_.Position();
        ReadInline(node, format);
        recorded.result.end = out_.Position();
        story_.fields.push_back(std::move(recorded));
      }
    }
  }

  void ReadNote(const PVXmlDomNode& node, const PVWordCharFormat& format) {
    PVWordNote note;
    // Taken before the mark is appended, so it is the position of the mark itself. The note's text
    // is kept in the note and does not enter the main text.
    note.reference = out_.Position();
    if (PVXmlDomNode body = pvWordChild(node, u"text", u"note-body")) {
      // Searches at any depth, so paragraphs inside lists in the note are found too; each is
      // followed by a paragraph mark.
      const PVXmlDomNodeList paragraphs = body.selectNodes(u".//text:p|.//text:h");
      for (std::size_t i = 0; i < paragraphs.length(); ++i) note.text += paragraphs.item(i).text() + kPVWordParagraphMark;
    }
    out_.Append(std::u16string(1, kPVWordNoteMark), format);
    (pvWordAttribute(node, u"text:note-class") == u"endnote" ? story_.endnotes : story_.footnotes).push_back(note);
  }

  void ReadFrame(const PVXmlDomNode& frame, const PVWordCharFormat& format) {
    PVWordPicture picture;
    picture.width = lengthInPoints(pvWordAttribute(frame, u"svg:width"));
    picture.height = lengthInPoints(pvWordAttribute(frame, u"svg:height"));
    if (PVXmlDomNode image = pvWordChild(frame, u"draw", u"image")) {
      const std::u16string target = pvWordAttribute(image, u"xlink:href");
      PVWordReadFailure ignored;
      const std::string part = pvToUtf8(target);
      // A colon suggests a target with a scheme, which is kept as a link and not fetched. So is a
      // name the package does not hold. A part that exists but cannot be read leaves both bytes
      // and link empty, without failing the document.
      if (!target.empty() && target.find(u':') == std::u16string::npos && package_.Has(part)) {
        if (std::optional<std::string> bytes = package_.Bytes(part, ignored)) {
          picture.bytes = std::move(*bytes);
          picture.mediaType = pvToUtf8(pvWordAttribute(image, u"draw:mime-type"));
          if (picture.mediaType.empty()) picture.mediaType = "application/octet-stream";
        }
      } else {
        picture.link = target;
      }
    }
    // A picture anchored as a character takes one place in the text through its object mark.
    // Others add no character and share their paragraph's start position.
    if (pvWordAttribute(frame, u"text:anchor-type") == u"as-char") {
      picture.position = out_.Position();
      out_.Append(std::u16string(1, kPVWordObjectMark), format);
      story_.inlinePictures.push_back(std::move(picture));
    } else {
      picture.position = paragraphStart_;
      story_.floatingPictures.push_back(std::move(picture));
    }
  }

  PVWordPackage& package_;
  PVWordStory& story_;
  PVWordStoryBuilder out_;
  std::map<std::u16string, OdfStyle> styles_;  // by "family:name"
  std::int32_t paragraphStart_ = 0;
};

}  // namespace

// A package without styles.xml is accepted, but one that is present and fails to load ends the
// read, as does a missing content.xml. The story may already hold styles when this returns false.
bool pvReadOdt(const std::string& path, PVWordStory& story, PVWordReadFailure& failure) {
  std::unique_ptr<PVWordPackage> package = PVWordPackage::Open(path, failure);
  if (!package) return false;
  OdtReader reader(*package, story);
  if (package->Has("styles.xml")) {
    PVXmlDomDocument styles;
    if (!package->Load("styles.xml", styles, failure)) return false;
    reader.ReadStyles(styles.documentElement(), false);
  }
  PVXmlDomDocument content;
  if (!package->Load("content.xml", content, failure)) return false;
  // Has to follow styles.xml, so that automatic styles from the content replace those of the same
  // key.
  reader.ReadStyles(content.documentElement(), true);
  const PVXmlDomNode text = content.documentElement().selectSingleNode(u"office:body/office:text");
  if (!text) {
    failure = {kPVWordMsgPartMissing, u"office:text"};
    return false;
  }
  reader.ReadBody(text);
  return true;
}
