/*
 * Prepares pasted plain text for insertion as markup. The grid conversion makes a single pass that
 * writes rows while counting cells, and wraps them in the table's outer elements only once the
 * shape has proved regular. Element and attribute names come from the document type, so the same
 * row markup serves both table models. The line-end and quote helpers work on their own.
 */
#include "engine/tables/pvtablepaste.h"

#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvtableroles.h"

namespace {

using TEI = PVTableElementIds;

constexpr int kBorderAttr = 52;
constexpr int kColsAttr = 49;
constexpr int kColwidthAttr = 32;

// An id the document type does not hold, or one without a name, gives an empty string, so the
// names can be fetched before it is known which of them are needed.
std::u16string ElementName(const PVDocType& docType, PVInt16 id) {
  const PVWChar* name = docType.IsValidElementId(id) ? docType.ElementName(id) : nullptr;
  return name ? name : u"";
}

std::u16string AttrName(const PVDocType& docType, PVInt16 id) {
  const PVWChar* name = id >= 0 ? docType.AttributeName(id) : nullptr;
  return name ? name : u"";
}

bool IsLineEnd(PVWChar c) { return c == u'\r' || c == u'\n'; }

void AppendEscaped(std::u16string& out, PVWChar c) {
  switch (c) {
    case u'&': out += u"&amp;"; break;
    case u'<': out += u"&lt;"; break;
    case u'>': out += u"&gt;"; break;
    default: out += c;
  }
}

}  // namespace

std::u16string pvNormalizeLineEnds(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r') {
      out += text[i];
      continue;
    }
    out += u'\n';
    if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return out;
}

std::optional<std::u16string> pvTabTextToTable(PVDocType& docType, std::u16string_view text) {
  const bool bom = !text.empty() && text.front() == 0xFEFF;
  if (bom) text.remove_prefix(1);
  bool cals = false;
  if (!pvHasTableElements(docType, &cals)) return std::nullopt;
  const PVTableElementIds& ids = docType.GetTableElementIds();
  const PVTableAttrIds& attrs = docType.GetTableAttrIds();
  const std::u16string table = ElementName(docType, ids[TEI::kTable]);
  const std::u16string group = ElementName(docType, ids[TEI::kTgroup]);
  const std::u16string body = ElementName(docType, ids[TEI::kTbody]);
  const std::u16string row = ElementName(docType, ids[TEI::kRow]);
  const std::u16string cell = ElementName(docType, ids[TEI::kCell]);
  const std::u16string rowStart = u"<" + row + u"><" + cell + u">";
  const std::u16string cellSeparator = u"</" + cell + u"><" + cell + u">";
  const std::u16string rowEnd = u"</" + cell + u"></" + row + u">";

  std::u16string out;
  bool firstRow = true;
  // True while the next character would open a new row. Opening is put off until a character
  // arrives, so a final line break leaves no empty row behind.
  bool pending = true;
  int columns = 1;
  int cells = 0;
  int rows = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVWChar c = text[i];
    if (pending) {
      out += rowStart;
      pending = false;
    }
    if (c == u'\t') {
      // The first row's tabs set the width, and later rows are counted against it. For "a, tab, b,
      // CR LF, c, tab, d" columns becomes 2, the line end sets cells to 1, and the second tab
      // brings it to 2, which matches.
      ++(firstRow ? columns : cells);
      out += cellSeparator;
    } else if (IsLineEnd(c)) {
      if (!firstRow && cells != columns) return std::nullopt;
      firstRow = false;
      ++rows;
      cells = 1;
      out += rowEnd;
      // Skips the LF of a CR LF pair, which would otherwise count as a further, empty row and fail
      // the width test.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      pending = true;
    } else {
      AppendEscaped(out, c);
    }
  }
  // A last row without a line break has not been checked or counted by the loop. Empty text also
  // comes here, counts as one row and is refused by the size test below.
  if (text.empty() || !IsLineEnd(text.back())) {
    if (!firstRow && cells != columns) return std::nullopt;
    ++rows;
  }
  if (rows < 2 || columns < 2) return std::nullopt;
  if (!pending) out += rowEnd;

  std::u16string result = bom ? std::u16string(1, 0xFEFF) : std::u16string();
  const bool hasBody = docType.IsValidElementId(ids[TEI::kTbody]);
  if (cals) {
    const std::u16string spec = ElementName(docType, ids[TEI::kColspec]);
    result += u"<" + table + u"><" + group + u" " + AttrName(docType, attrs[kColsAttr]) + u"=\"";
    for (char digit : std::to_string(columns)) result += PVWChar(digit);
    result += u"\">";
    // Each column gets its own spec, so their number agrees with the column count written on the
    // group.
    for (int k = 0; k < columns; ++k) result += u"<" + spec + u" " + AttrName(docType, attrs[kColwidthAttr]) + u"=\"*\"/>";
    result += u"<" + body + u">" + out + u"</" + body + u"></" + group + u"></" + table + u">";
    return result;
  }
  result += u"<" + table + u" " + AttrName(docType, attrs[kBorderAttr]) + u"=\"1\">";
  if (hasBody) result += u"<" + body + u">";
  result += out;
  result += hasBody ? u"</" + body + u"></" + table + u">" : u"</" + table + u">";
  return result;
}

std::optional<std::u16string> pvEscapeQuotes(std::u16string_view text) {
  if (text.find(u'"') == std::u16string_view::npos || text.find(u'\'') == std::u16string_view::npos)
    return std::nullopt;
  std::u16string out;
  for (PVWChar c : text) {
    if (c == u'"') {
      out += u"&quot;";
    } else {
      out += c;
    }
  }
  return out;
}
