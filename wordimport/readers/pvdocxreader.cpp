/*
 * Turns a .docx package into a PVWordStory: text with character positions, and lists of the
 * tables, fields, links, pictures and notes found at them. pvReadDocx finds the main part and
 * gives a BodyReader the styles and note texts before the body, because the walk looks both up.
 * The walk descends from blocks to paragraphs to inline content to runs, and runs append their
 * text through the story builder, whose position marks where recorded spans start and end. Open
 * fields sit on a stack that outlives paragraphs, since a field may begin in one and end in
 * another.
 */
#include "wordimport/readers/pvdocxreader.h"

#include "platform/text/pvutf.h"
#include "wordimport/model/pvwordfieldtypes.h"
#include "wordimport/model/pvwordstorybuilder.h"
#include "wordimport/readers/pvdocxstyles.h"
#include "wordimport/readers/pvwordreadmessages.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace {

// An inch has 914400 EMU and 72 points, which gives 12700 EMU to the point.
constexpr float kEmuPerPoint = 12700;

// For an external relationship the target is an address outside the package and must not be
// resolved with partOf.
struct Relationship {
  std::u16string target;
  bool external = false;
};
using Relationships = std::map<std::u16string, Relationship>;

// The folder of a part ("word/" for "word/document.xml").
std::string folderOf(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship's target as a part name: relative to the source's folder,
// or from the package root when it starts with "/"; ".." steps up.
std::string partOf(const std::string& sourceFolder, const std::u16string& target) {
  // For example, "../media/a.png" from "word/" becomes "word/../media/a.png"; the ".." removes
  // "word" and leaves "media/a.png". "/word/a.png" ignores the source folder and gives
  // "word/a.png".
  std::string path = pvToUtf8(target);
  if (!path.empty() && path[0] == '/') path.erase(0, 1);
  else path = sourceFolder + path;
  std::vector<std::string> parts;
  std::size_t from = 0;
  // The last step has no slash after it, so the end of the path stands in for one; from then
  // passes the size and the loop ends.
  while (from <= path.size()) {
    std::size_t slash = path.find('/', from);
    if (slash == std::string::npos) slash = path.size();
    const std::string step = path.substr(from, slash - from);
    if (step == "..") {
      // A ".." with nothing left to remove is dropped, so the result cannot climb above the
      // package root.
      if (!parts.empty()) parts.pop_back();
    } else if (!step.empty() && step != ".") {
      parts.push_back(step);
    }
    from = slash + 1;
  }
  std::string joined;
  for (const std::string& step : parts) joined += (joined.empty() ? "" : "/") + step;
  return joined;
}

// The relationships of "word/document.xml" are in "word/_rels/document.xml.rels".
std::string relationshipsPartOf(const std::string& part) {
  const std::string folder = folderOf(part);
  return folder + "_rels/" + part.substr(folder.size()) + ".rels";
}

// Relationships are optional: if the part is absent or cannot be loaded, the result is empty and
// the caller's failure stays untouched. Links and pictures then simply find no target.
Relationships readRelationships(PVWordPackage& package, const std::string& part) {
  Relationships relationships;
  PVWordReadFailure ignored;
  PVXmlDomDocument document;
  const std::string relsPart = relationshipsPartOf(part);
  if (!package.Has(relsPart) || !package.Load(relsPart, document, ignored)) return relationships;
  const PVXmlDomNodeList children = document.documentElement().childNodes();
  for (std::size_t i = 0; i < children.length(); ++i) {
    const PVXmlDomNode node = children.item(i);
    if (node.nodeType() != kPVXmlDomElement || node.baseName() != u"Relationship") continue;
    // Keyed by Id, and a repeated Id replaces the earlier entry.
    relationships[pvWordAttribute(node, u"Id")] = {pvWordAttribute(node, u"Target"),
                                                    pvWordAttribute(node, u"TargetMode") == u"External"};
  }
  return relationships;
}

// The main document part that the package's relationships name.
std::string mainPartOf(PVWordPackage& package) {
  PVWordReadFailure ignored;
  PVXmlDomDocument document;
  if (package.Has("_rels/.rels") && package.Load("_rels/.rels", document, ignored)) {
    const PVXmlDomNodeList children = document.documentElement().childNodes();
    for (std::size_t i = 0; i < children.length(); ++i) {
      const PVXmlDomNode node = children.item(i);
      const std::u16string type = pvWordAttribute(node, u"Type");
      // Only the end of the type is compared, because the address before it differs between the
      // variants of the format. The target is relative to the package root, hence the empty
      // folder.
      if (type.size() >= 15 && type.ends_with(u"/officeDocument")) return partOf("", pvWordAttribute(node, u"Target"));
    }
  }
  // The usual name, tried when the package relationships are missing, unreadable or name no main
  // part. If it does not exist either, loading it in pvReadDocx reports the failure.
  return "word/document.xml";
}

float emuToPoints(const std::u16string& value) {
  const double emu = std::strtod(pvToUtf8(value).c_str(), nullptr);
  // 914400 gives 72 points. Zero, negative, unreadable and absurdly large values give 0, and so
  // does NaN, since it fails both comparisons.
  return emu > 0 && emu < 1e12 ? static_cast<float>(emu / kEmuPerPoint) : 0.0f;
}

std::string mediaTypeOf(const std::string& part) {
  const std::size_t dot = part.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : part.substr(dot + 1);
  // Lowers ASCII letters only, independent of the locale, so "image1.PNG" is found as png.
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (extension == "png") return "image/png";
  if (extension == "jpg" || extension == "jpeg") return "image/jpeg";
  if (extension == "gif") return "image/gif";
  if (extension == "bmp") return "image/bmp";
  if (extension == "emf") return "image/x-emf";
  if (extension == "wmf") return "image/x-wmf";
  if (extension == "svg") return "image/svg+xml";
  if (extension == "tif" || extension == "tiff") return "image/tiff";
  return "application/octet-stream";
}

// The texts of the notes of a notes part by their ids; separators left out.
std::map<std::u16string, std::u16string> readNotes(PVWordPackage& package, const std::string& part) {
  std::map<std::u16string, std::u16string> notes;
  PVWordReadFailure ignored;
  PVXmlDomDocument document;
  // Documents without notes have no such part, so a missing or unreadable one yields no texts
  // rather than a failure.
  if (!package.Has(part) || !package.Load(part, document, ignored)) return notes;
  const PVXmlDomNodeList children = document.documentElement().childNodes();
  for (std::size_t i = 0; i < children.length(); ++i) {
    const PVXmlDomNode note = children.item(i);
    if (note.nodeType() != kPVXmlDomElement || !pvWordAttribute(note, u"w:type").empty()) continue;
    std::u16string text;
    const PVXmlDomNodeList texts = note.selectNodes(u".//w:p");
    for (std::size_t p = 0; p < texts.length(); ++p) {
      // Text inside a tracked deletion is left out, in line with the body, which shows the
      // document as if its revisions were accepted.
      const PVXmlDomNodeList runs = texts.item(p).selectNodes(u".//w:t[not(ancestor::w:del)]");
      for (std::size_t r = 0; r < runs.length(); ++r) text += runs.item(r).text();
      text += kPVWordParagraphMark;
    }
    notes[pvWordAttribute(note, u"w:id")] = std::move(text);
  }
  return notes;
}

// Walks the body once and fills the story on the way. It keeps references to the package and the
// story, so both must outlive it. ReadStyles and ReadNotes have to come before ReadBody: paragraph
// formats, style names and note texts are looked up during the walk and not filled in afterwards.
class BodyReader {
public:
  BodyReader(PVWordPackage& package, const std::string& mainPart, PVWordStory& story)
      : package_(package), folder_(folderOf(mainPart)), story_(story), out_(story),
        relationships_(readRelationships(package, mainPart)) {}

  void ReadStyles(PVXmlDomDocument& styles) { styles_.Read(styles); }
  void ReadNotes() {
    footnotes_ = readNotes(package_, folder_ + "footnotes.xml");
    endnotes_ = readNotes(package_, folder_ + "endnotes.xml");
  }
  void ReadBody(const PVXmlDomNode& body) {
    ReadBlocks(body, false);
    // A body without paragraphs still gets one empty paragraph, so the story is never without one
    // after reading.
    if (story_.paragraphs.empty()) out_.EndParagraph(styles_.NameOf(u"Normal"));
    styles_.AddTo(story_.styles);
  }

private:
  // A complex field between its begin and end marks. It starts in its code, moves to its result at
  // the separate mark, and is recorded at the end mark.
  struct OpenField {
    std::u16string code;
    bool inCode = true;
    bool recorded = true;  // false for a field inside another's code
    std::int32_t resultStart = 0;
  };

  bool InFieldCode() const {
    // Looks at the whole stack, not just the innermost field: a nested field may already be in its
    // result while the field around it is still in its code, and that result is not document text.
    for (const OpenField& field : fields_)
      if (field.inCode) return true;
    return false;
  }

  // Block-level content; with endsCell, the last paragraph ends the cell.
  void ReadBlocks(const PVXmlDomNode& parent, bool endsCell) {
    const PVXmlDomNodeList children = parent.childNodes();
    // The child count means "no such paragraph": the loop index never reaches it, so without
    // endsCell no paragraph is treated as a cell's last one.
    std::size_t lastParagraph = children.length();
    if (endsCell)
      for (std::size_t i = 0; i < children.length(); ++i)
        if (pvWordIs(children.item(i), u"w", u"p")) lastParagraph = i;
    for (std::size_t i = 0; i < children.length(); ++i) {
      const PVXmlDomNode node = children.item(i);
      // Elements not named here are passed over. That includes w:del and w:moveFrom, so deleted
      // blocks and the old place of moved ones stay out of the story.
      if (pvWordIs(node, u"w", u"p")) ReadParagraph(node, i == lastParagraph);
      else if (pvWordIs(node, u"w", u"tbl")) ReadTable(node);
      else if (pvWordIs(node, u"w", u"sdt")) ReadBlockContentControl(node);
      else if (pvWordIs(node, u"w", u"ins") || pvWordIs(node, u"w", u"customXml") ||
               pvWordIs(node, u"w", u"moveTo"))
        ReadBlocks(node, false);
    }
    // A cell without a paragraph directly inside it still has to be ended, or its text would run
    // on into the next cell.
    if (endsCell && lastParagraph == children.length()) out_.EndCell(u"");
  }

  void ReadBlockContentControl(const PVXmlDomNode& sdt) {
    const PVXmlDomNode gallery = sdt.selectSingleNode(u"w:sdtPr/w:docPartObj/w:docPartGallery");
    const bool toc = gallery && pvWordAttribute(gallery, u"w:val") == u"Table of Contents";
    // Counted before the content is read, so that the entries added by TOC fields inside the
    // control can be dropped again; otherwise one table of contents would be listed twice.
    const std::size_t tocsBefore = story_.tablesOfContents.size();
    const std::int32_t start = out_.Position();
    if (PVXmlDomNode content = pvWordChild(sdt, u"w", u"sdtContent")) ReadBlocks(content, false);
    if (!toc) return;
    // The control's content is the table, whatever fields it holds.
    story_.tablesOfContents.resize(tocsBefore);
    story_.tablesOfContents.push_back({start, out_.Position()});
  }

  void ReadTable(const PVXmlDomNode& tbl) {
    // The slot is taken before the cells are read, so an outer table comes before the tables
    // nested in it. The table is built in a local and stored by index at the end, because nested
    // tables may grow the vector and invalidate a reference.
    const std::size_t index = story_.tables.size();
    story_.tables.emplace_back();
    PVWordTable table;
    table.start = out_.Position();
    const PVXmlDomNodeList rows = tbl.childNodes();
    for (std::size_t r = 0; r < rows.length(); ++r) {
      const PVXmlDomNode row = rows.item(r);
      if (!pvWordIs(row, u"w", u"tr")) continue;
      ++table.rows;
      std::int32_t column = 0;
      const PVXmlDomNodeList cells = row.childNodes();
      for (std::size_t c = 0; c < cells.length(); ++c) {
        PVXmlDomNode cell = cells.item(c);
        // A content control may wrap a single cell; the cell inside it is then read in its place.
        if (pvWordIs(cell, u"w", u"sdt")) cell = pvWordChild(pvWordChild(cell, u"w", u"sdtContent"), u"w", u"tc");
        if (!pvWordIs(cell, u"w", u"tc")) continue;
        PVWordCell placed;
        // Rows and columns count from 1, as rows was raised on entering the row and column is
        // raised just before use.
        placed.row = table.rows;
        placed.column = ++column;
        placed.start = out_.Position();
        ReadBlocks(cell, true);
        placed.end = out_.Position();
        table.cells.push_back(placed);
      }
      // The widest row decides: rows with two and three cells make three columns. A cell that
      // spans several grid columns counts as one.
      table.columns = std::max(table.columns, column);
      out_.EndRow();
    }
    table.end = out_.Position();
    story_.tables[index] = std::move(table);
  }

  void ReadParagraph(const PVXmlDomNode& p, bool endsCell) {
    const PVXmlDomNode pPr = pvWordChild(p, u"w", u"pPr");
    std::u16string styleId;
    if (PVXmlDomNode pStyle = pvWordChild(pPr, u"w", u"pStyle")) styleId = pvWordAttribute(pStyle, u"w:val");
    // Set before ReadInline, since ReadRun starts from this format and ReadDrawing anchors
    // floating pictures at the paragraph's start.
    paragraphFormat_ = styles_.ParagraphFormat(styleId);
    paragraphStart_ = out_.Position();
    ReadInline(p);
    const std::u16string style = styles_.NameOf(styleId.empty() ? std::u16string(u"Normal") : styleId);
    // The cell's end takes the place of the paragraph's end, so only one of the two is called.
    if (endsCell) {
      out_.EndCell(style);
      return;
    }
    const PVXmlDomNode markProperties = pvWordChild(pPr, u"w", u"rPr");
    const PVDocxRunProperties mark = pvReadDocxRunProperties(markProperties);
    // The paragraph mark has its own run properties. A format is passed on only if they turn on
    // bold, italic or underline; it is built over the paragraph's format.
    if (mark.bold || mark.italic || mark.underline) {
      PVWordCharFormat format = paragraphFormat_;
      mark.ApplyTo(format);
      out_.EndParagraph(style, &format);
    } else {
      out_.EndParagraph(style);
    }
  }

  void ReadInline(const PVXmlDomNode& parent) {
    const PVXmlDomNodeList children = parent.childNodes();
    for (std::size_t i = 0; i < children.length(); ++i) {
      const PVXmlDomNode node = children.item(i);
      // Only w: elements count as inline content. Tracked deletions are not among the names below,
      // while insertions and the new place of moved text are read as ordinary content.
      if (node.nodeType() != kPVXmlDomElement || node.prefix() != u"w") continue;
      const std::u16string name = node.baseName();
      if (name == u"r") ReadRun(node);
      else if (name == u"hyperlink") ReadHyperlink(node);
      else if (name == u"fldSimple") ReadSimpleField(node);
      else if (name == u"sdt") ReadInline(pvWordChild(node, u"w", u"sdtContent"));
      else if (name == u"ins" || name == u"moveTo" || name == u"smartTag" || name == u"customXml" ||
               name == u"bdo" || name == u"dir")
        ReadInline(node);
    }
  }

  void ReadHyperlink(const PVXmlDomNode& link) {
    const std::int32_t start = out_.Position();
    ReadInline(link);
    // Inside a field's code no text is appended, so the link would cover nothing and is not
    // recorded.
    if (InFieldCode()) return;
    PVWordHyperlink hyperlink;
    hyperlink.start = start;
    hyperlink.end = out_.Position();
    auto target = relationships_.find(pvWordAttribute(link, u"r:id"));
    // A link with only w:anchor has no relationship to find; its address stays empty and the
    // anchor alone says where it leads.
    if (target != relationships_.end()) hyperlink.address = target->second.target;
    hyperlink.subAddress = pvWordAttribute(link, u"w:anchor");
    story_.hyperlinks.push_back(std::move(hyperlink));
  }

  void ReadSimpleField(const PVXmlDomNode& field) {
    const std::int32_t start = out_.Position();
    ReadInline(field);
    // Recorded after its content, so a field nested in the result comes before the outer one in
    // the list.
    if (!InFieldCode()) RecordField(pvWordAttribute(field, u"w:instr"), start, out_.Position());
  }

  // A field's quoted argument ("HYPERLINK "url" \l "mark"") or its switch's.
  static std::u16string Argument(const std::u16string& code, std::size_t from) {
    // Takes what lies between the next two quotes from the given place; if either quote is missing
    // the result is empty.
    const std::size_t open = code.find(u'"', from);
    if (open == std::u16string::npos) return {};
    const std::size_t close = code.find(u'"', open + 1);
    return close == std::u16string::npos ? std::u16string() : code.substr(open + 1, close - open - 1);
  }

  void RecordField(const std::u16string& code, std::int32_t start, std::int32_t end) {
    PVWordField field;
    field.type = pvWordFieldType(code);
    field.code = code;
    field.result = {start, end};
    if (field.type == kPVWordFieldHyperlink) {
      PVWordHyperlink hyperlink;
      hyperlink.start = start;
      hyperlink.end = end;
      const std::size_t mark = code.find(u"\\l");
      const std::size_t first = code.find(u'"');
      // In HYPERLINK "a.htm" \l "top" the first quote is at 10 and the switch at 18, so the
      // address is a.htm and the mark top. In HYPERLINK \l "top" the quote follows the switch, so
      // it belongs to the mark and the address stays empty.
      if (first != std::u16string::npos && (mark == std::u16string::npos || first < mark))
        hyperlink.address = Argument(code, 0);
      if (mark != std::u16string::npos) hyperlink.subAddress = Argument(code, mark);
      story_.hyperlinks.push_back(std::move(hyperlink));
    } else if (field.type == kPVWordFieldTOC) {
      story_.tablesOfContents.push_back({start, end});
    } else if (field.type == kPVWordFieldTOA) {
      story_.tablesOfAuthorities.push_back({start, end});
    }
    story_.fields.push_back(std::move(field));
  }

  void ReadFieldChar(const PVXmlDomNode& fieldChar) {
    const std::u16string type = pvWordAttribute(fieldChar, u"w:fldCharType");
    if (type == u"begin") {
      OpenField field;
      // Asked before the push, because the new field starts in its own code and would otherwise
      // always answer yes. A field in another's result, such as a page number in a table of
      // contents, is recorded.
      field.recorded = !InFieldCode();
      fields_.push_back(field);
    } else if (type == u"separate" && !fields_.empty()) {
      fields_.back().inCode = false;
      fields_.back().resultStart = out_.Position();
    } else if (type == u"end" && !fields_.empty()) {
      OpenField field = std::move(fields_.back());
      fields_.pop_back();
      // A field without a separate mark has no result, so its range is empty and lies where the
      // field ends.
      if (field.inCode) field.resultStart = out_.Position();
      if (field.recorded) RecordField(field.code, field.resultStart, out_.Position());
    }
  }

  void ReadDrawing(const PVXmlDomNode& drawing) {
    const PVXmlDomNodeList children = drawing.childNodes();
    for (std::size_t i = 0; i < children.length(); ++i) {
      const PVXmlDomNode placement = children.item(i);
      const bool inline_ = placement.baseName() == u"inline";
      // Inline and floating pictures are the two placements handled; other children are skipped.
      if (placement.nodeType() != kPVXmlDomElement || (!inline_ && placement.baseName() != u"anchor")) continue;
      PVWordPicture picture;
      if (PVXmlDomNode extent = pvWordChild(placement, u"wp", u"extent")) {
        picture.width = emuToPoints(pvWordAttribute(extent, u"cx"));
        picture.height = emuToPoints(pvWordAttribute(extent, u"cy"));
      }
      // Searched by local name at any depth, since the blip lies inside graphic elements from
      // other namespaces. Without one the picture is still recorded, with its size but no content.
      if (PVXmlDomNode blip = placement.selectSingleNode(u".//*[local-name()='blip']")) ReadPicture(blip, picture);
      if (inline_) {
        // The position is taken before the mark is appended, so it points at the mark itself. A
        // floating picture adds no character and is tied to the start of its paragraph instead.
        picture.position = out_.Position();
        out_.Append(std::u16string(1, kPVWordObjectMark), runFormat_);
        story_.inlinePictures.push_back(std::move(picture));
      } else {
        picture.position = paragraphStart_;
        story_.floatingPictures.push_back(std::move(picture));
      }
    }
  }

  void ReadPicture(const PVXmlDomNode& blip, PVWordPicture& picture) {
    if (auto linked = relationships_.find(pvWordAttribute(blip, u"r:link")); linked != relationships_.end())
      picture.link = linked->second.target;
    auto embedded = relationships_.find(pvWordAttribute(blip, u"r:embed"));
    if (embedded == relationships_.end()) return;
    // An external picture has no part in the package, so only its address is kept.
    if (embedded->second.external) {
      picture.link = embedded->second.target;
      return;
    }
    const std::string part = partOf(folder_, embedded->second.target);
    PVWordReadFailure ignored;
    // A picture that cannot be read keeps its place and size but has no bytes; it does not make
    // the whole document fail.
    if (std::optional<std::string> bytes = package_.Bytes(part, ignored)) {
      picture.bytes = std::move(*bytes);
      picture.mediaType = mediaTypeOf(part);
    }
  }

  void ReadNoteReference(const PVXmlDomNode& reference, const std::map<std::u16string, std::u16string>& texts,
                         std::vector<PVWordNote>& notes) {
    PVWordNote note;
    // Points at the reference mark that is appended below. A reference whose id has no text still
    // gets its mark and its entry, with empty text.
    note.reference = out_.Position();
    auto text = texts.find(pvWordAttribute(reference, u"w:id"));
    if (text != texts.end()) note.text = text->second;
    out_.Append(std::u16string(1, kPVWordNoteMark), runFormat_);
    notes.push_back(std::move(note));
  }

  void ReadRun(const PVXmlDomNode& run) {
    const PVXmlDomNode rPr = pvWordChild(run, u"w", u"rPr");
    // Formatting is layered from general to specific: paragraph, then character style, then the
    // run's own properties. The order matters because later layers override earlier ones.
    runFormat_ = paragraphFormat_;
    if (PVXmlDomNode rStyle = pvWordChild(rPr, u"w", u"rStyle"))
      styles_.ApplyCharacterStyle(pvWordAttribute(rStyle, u"w:val"), runFormat_);
    pvReadDocxRunProperties(rPr).ApplyTo(runFormat_);
    const PVXmlDomNodeList children = run.childNodes();
    for (std::size_t i = 0; i < children.length(); ++i) {
      const PVXmlDomNode node = children.item(i);
      if (node.nodeType() != kPVXmlDomElement) continue;
      const std::u16string name = node.baseName();
      // Handled before the field code check below, since the separate and end marks are what lead
      // out of the code.
      if (name == u"fldChar") {
        ReadFieldChar(node);
        continue;
      }
      if (name == u"instrText") {
        // Word may split a code over several runs, so the pieces are joined. They go to the
        // innermost field and only while it is still in its code.
        if (!fields_.empty() && fields_.back().inCode) fields_.back().code += node.text();
        continue;
      }
      if (InFieldCode()) continue;
      // Each case adds text or a single mark in the run's format. Breaks other than page breaks
      // become line breaks, and the two special hyphens become the control characters 30 and 31
      // that Word uses for them.
      if (name == u"t") out_.Append(node.text(), runFormat_);
      else if (name == u"tab") out_.Append(u"\t", runFormat_);
      else if (name == u"br" || name == u"cr")
        out_.Append(std::u16string(1, pvWordAttribute(node, u"w:type") == u"page" ? kPVWordPageBreak : kPVWordLineBreak),
                    runFormat_);
      else if (name == u"noBreakHyphen") out_.Append(u"\u001e", runFormat_);
      else if (name == u"softHyphen") out_.Append(u"\u001f", runFormat_);
      else if (name == u"sym") AppendSymbol(node);
      else if (name == u"drawing") ReadDrawing(node);
      else if (name == u"footnoteReference") ReadNoteReference(node, footnotes_, story_.footnotes);
      else if (name == u"endnoteReference") ReadNoteReference(node, endnotes_, story_.endnotes);
    }
  }

  void AppendSymbol(const PVXmlDomNode& symbol) {
    const std::string code = pvToUtf8(pvWordAttribute(symbol, u"w:char"));
    char32_t c = 0;
    // Reads the code as hexadecimal: "F0B7" becomes 0xF0B7.
    for (char digit : code) {
      const int value = digit >= '0' && digit <= '9' ? digit - '0'
                        : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                        : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                       : -1;
      // A character that is no hex digit drops the symbol. The limit is tested before multiplying,
      // so c ends at 0xFFFFF at most, which cannot overflow and is still below the end of Unicode.
      if (value < 0 || c > 0xFFFF) return;
      c = c * 16 + value;
    }
    std::u16string text;
    pvAppendUtf16(text, c);
    out_.Append(text, runFormat_);
  }

  PVWordPackage& package_;
  std::string folder_;
  PVWordStory& story_;
  PVWordStoryBuilder out_;
  Relationships relationships_;
  PVDocxStyles styles_;
  std::map<std::u16string, std::u16string> footnotes_;
  std::map<std::u16string, std::u16string> endnotes_;
  // Open fields, innermost last. Not cleared between paragraphs, so a table of contents can span
  // many of them.
  std::vector<OpenField> fields_;
  PVWordCharFormat paragraphFormat_;
  PVWordCharFormat runFormat_;
  std::int32_t paragraphStart_ = 0;
};

}  // namespace

// Returns false with failure set if the package, the main part or an existing styles part cannot
// be read, or if there is no body. Missing styles and unreadable notes, relationships or pictures
// do not stop the reading.
bool pvReadDocx(const std::string& path, PVWordStory& story, PVWordReadFailure& failure) {
  std::unique_ptr<PVWordPackage> package = PVWordPackage::Open(path, failure);
  if (!package) return false;
  const std::string mainPart = mainPartOf(*package);
  PVXmlDomDocument document;
  if (!package->Load(mainPart, document, failure)) return false;
  BodyReader reader(*package, mainPart, story);
  // Looked for beside the main part under its usual name, not through the relationships. A package
  // without it is read with the style defaults.
  const std::string stylesPart = folderOf(mainPart) + "styles.xml";
  if (package->Has(stylesPart)) {
    PVXmlDomDocument styles;
    if (!package->Load(stylesPart, styles, failure)) return false;
    reader.ReadStyles(styles);
  }
  reader.ReadNotes();
  const PVXmlDomNode body = pvWordChild(document.documentElement(), u"w", u"body");
  if (!body) {
    failure = {kPVWordMsgPartMissing, u"w:body"};
    return false;
  }
  reader.ReadBody(body);
  return true;
}
