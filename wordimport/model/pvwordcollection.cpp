/*
 * Implements the list class behind paragraphs, tables, styles and the other parts of a document,
 * and the objects its entries become. In picks the entries that belong to a stretch of the story
 * and answers their indexes; Item checks a caller's number against the count and passes the index
 * to Make, which builds the object. Styles, rows and columns use no index list and are counted
 * from the story or the table. Positions are offsets into the story's text, and a span's end is
 * not part of it.
 */
#include "wordimport/model/pvwordobjects.h"

#include "platform/com/pvbstr.h"
#include "platform/text/pvcase.h"

#include <algorithm>

namespace {

// Answers zero-based indexes in the order of the list, which is also the order Item numbers them
// in.
template <class List, class Where>
std::vector<std::int32_t> indexesWhere(const List& list, Where where) {
  std::vector<std::int32_t> indexes;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (where(list[i])) indexes.push_back(static_cast<std::int32_t>(i));
  return indexes;
}

}  // namespace

std::vector<std::int32_t> PVWdCollection::In(const PVWordStory& story, PVWdCollectionKind kind, std::int32_t start,
                                             std::int32_t end) {
  using K = PVWdCollectionKind;
  // Both ends must lie inside: for 10 to 20, a link at 12 to 18 counts and one at 18 to 25 does
  // not.
  auto within = [start, end](const PVWordSpan& span) { return span.start >= start && span.end <= end; };
  // The second half lets an empty range find what sits exactly at it: 5 to 5 finds position 5,
  // while 5 to 8 finds 5, 6 and 7.
  auto at = [start, end](std::int32_t position) { return position >= start && (position < end || position == start); };
  // Sharing one position is enough, and an empty range is treated as one position wide. For 5 to
  // 5, a paragraph at 5 to 9 counts (5 < 6 and 9 > 5), but one at 0 to 5 does not, as it ends
  // where the range starts.
  auto overlaps = [start, end](const PVWordSpan& span) {
    return span.start < std::max(end, start + 1) && span.end > start;
  };
  switch (kind) {
    case K::kParagraphs:
      return indexesWhere(story.paragraphs, overlaps);
    case K::kHyperlinks:
      return indexesWhere(story.hyperlinks, within);
    case K::kFields:
      // A field is placed by its result alone; its code plays no part.
      return indexesWhere(story.fields, [&](const PVWordField& field) { return within(field.result); });
    case K::kInlineShapes:
      // An inline picture takes up one position in the text, so an empty range holds none, unlike
      // the floating shapes below.
      return indexesWhere(story.inlinePictures, [&](const PVWordPicture& picture) {
        return picture.position >= start && picture.position < end;
      });
    case K::kShapes:
      return indexesWhere(story.floatingPictures, [&](const PVWordPicture& picture) { return at(picture.position); });
    case K::kTables:
      return indexesWhere(story.tables, overlaps);
    case K::kFootnotes:
      // A note belongs where its reference mark stands; its own text is not looked at.
      return indexesWhere(story.footnotes, [&](const PVWordNote& note) { return note.reference >= start && note.reference < end; });
    case K::kEndnotes:
      return indexesWhere(story.endnotes, [&](const PVWordNote& note) { return note.reference >= start && note.reference < end; });
    case K::kTablesOfContents:
      return indexesWhere(story.tablesOfContents, overlaps);
    case K::kTablesOfAuthorities:
      return indexesWhere(story.tablesOfAuthorities, overlaps);
    // These are not chosen by position: styles belong to the whole story, rows and columns to one
    // table.
    case K::kStyles:
    case K::kRows:
    case K::kColumns:
      break;
  }
  return {};
}

// Takes a zero-based index that Item has already checked and gives a reference the caller owns.
// Null means that memory ran out, or the styles kind, which Item answers without coming here.
IDispatch* PVWdCollection::Make(std::int32_t index) const {
  using K = PVWdCollectionKind;
  const PVWordStory& story = document_->story;
  switch (kind_) {
    case K::kParagraphs:
      return pvNewWordObject<PVWdParagraph>(document_, index);
    case K::kHyperlinks:
      return pvNewWordObject<PVWdHyperlink>(document_, index);
    case K::kFields:
      return pvNewWordObject<PVWdField>(document_, index);
    case K::kInlineShapes:
      return pvNewWordObject<PVWdInlineShape>(document_, index);
    case K::kShapes:
      return pvNewWordObject<PVWdShape>(document_, index);
    case K::kTables:
      return pvNewWordObject<PVWdTable>(document_, index);
    case K::kFootnotes:
      return pvNewWordObject<PVWdNote>(document_, story.footnotes[index]);
    case K::kEndnotes:
      return pvNewWordObject<PVWdNote>(document_, story.endnotes[index]);
    case K::kTablesOfContents:
      return pvNewWordObject<PVWdSpanned>(document_, story.tablesOfContents[index], IID_PVWdSpanned);
    case K::kTablesOfAuthorities:
      return pvNewWordObject<PVWdSpanned>(document_, story.tablesOfAuthorities[index], IID_PVWdSpanned);
    case K::kRows:
    case K::kColumns: {
      // A row spans its cells and its end mark; a column answers its first cell.
      const PVWordTable& table = story.tables[table_];
      // A start of -1 means that no matching cell has been met yet.
      PVWordSpan span{-1, -1};
      for (const PVWordCell& cell : table.cells) {
        // Cells number their rows and columns from 1, so index 0 looks for row or column 1.
        if ((kind_ == K::kRows ? cell.row : cell.column) != index + 1) continue;
        if (span.start < 0) span = cell;
        // Each further cell of the row sets the end again, so the last one listed decides: cells
        // at 10 to 14 and 15 to 19 give 16, then 21, and the row is 10 to 21.
        if (kind_ == K::kRows) span.end = cell.end + 2;
        else break;
      }
      return pvNewWordObject<PVWdSpanned>(document_, span, IID_PVWdCell);
    }
    case K::kStyles:
      break;
  }
  return nullptr;
}

HRESULT PVWdCollection::Item(PVInvokeArgs& args) {
  VARIANT& which = args[0];
  // Styles are found by name only, the other kinds by number only. A number given for a style is
  // converted and looked up as text.
  if (kind_ == PVWdCollectionKind::kStyles) {
    VARIANT name;
    VariantInit(&name);
    if (SUCCEEDED(VariantChangeType(&name, &which, 0, VT_BSTR))) {
      const std::u16string wanted(pvBstrView(name.bstrVal));
      VariantClear(&name);
      // Case is ignored, and the new object carries the story's spelling: "heading 1" finds a
      // style stored as "Heading 1" and answers that name.
      for (const auto& [known, style] : document_->story.styles)
        if (pvEqualNoCase(known, wanted)) return pvGiveWordObject<PVWdStyle>(args, known);
      return pvWordFail(kPVWordNoSuchMember, 63628, wanted);
    }
    return pvWordFail(kPVWordNoSuchMember, 63628, u"");
  }
  LONG index = 0;
  if (!pvWordLongArgument(which, index)) return DISP_E_TYPEMISMATCH;
  // Must agree with the Count property below, or a caller's loop from 1 to Count would run into an
  // error.
  const LONG count = kind_ == PVWdCollectionKind::kRows || kind_ == PVWdCollectionKind::kColumns
                         ? (kind_ == PVWdCollectionKind::kRows ? document_->story.tables[table_].rows
                                                               : document_->story.tables[table_].columns)
                         : static_cast<LONG>(members_.size());
  if (index < 1 || index > count) return pvWordFail(kPVWordNoSuchMember, 63628, std::u16string());
  // Only rows and columns get here with an empty list, since for the other kinds it makes the
  // count 0. Item(2) gives member 1 for rows, and 7 for the list 4, 7.
  const std::int32_t member = members_.empty() ? index - 1 : members_[index - 1];
  IDispatch* made = Make(member);
  return made ? args.GiveDispatch(S_OK, made) : E_OUTOFMEMORY;
}

std::span<const PVMember<PVWdCollection>> PVWdCollection::Members() {
  static constexpr PVMember<PVWdCollection> kMembers[] = {
      {kWdIdCount, INVOKE_PROPERTYGET,
       [](PVWdCollection& s, PVInvokeArgs& a) {
         using K = PVWdCollectionKind;
         const PVWordStory& story = s.document_->story;
         LONG count = static_cast<LONG>(s.members_.size());
         // The index list is empty for these three kinds, so its size is replaced by the number
         // from the story or the table.
         if (s.kind_ == K::kStyles) count = static_cast<LONG>(story.styles.size());
         if (s.kind_ == K::kRows) count = story.tables[s.table_].rows;
         if (s.kind_ == K::kColumns) count = story.tables[s.table_].columns;
         return a.GiveLong(S_OK, count);
       }},
      {kWdIdItem, INVOKE_FUNC, [](PVWdCollection& s, PVInvokeArgs& a) { return s.Item(a); }},
  };
  return kMembers;
}

// The list entries' objects

std::span<const PVMember<PVWdParagraph>> PVWdParagraph::Members() {
  static constexpr PVMember<PVWdParagraph> kMembers[] = {
      {kWdIdRange, INVOKE_PROPERTYGET,
       [](PVWdParagraph& s, PVInvokeArgs& a) {
         const PVWordParagraph& p = s.document_->story.paragraphs[s.index_];
         return pvGiveWordRange(a, s.document_, p.start, p.end);
       }},
      {kWdIdStyle, INVOKE_PROPERTYGET,
       [](PVWdParagraph& s, PVInvokeArgs& a) { return PVWdStyle::Give(a, s.document_->story.paragraphs[s.index_].style); }},
  };
  return kMembers;
}

// Answers the style as a variant holding the object; the new reference goes along with it and is
// not released here. The name is not checked against story.styles.
HRESULT PVWdStyle::Give(PVInvokeArgs& args, const std::u16string& name) {
  IDispatch* style = pvNewWordObject<PVWdStyle>(name);
  if (!style) return E_OUTOFMEMORY;
  VARIANT value;
  VariantInit(&value);
  // The tag must match the union member that is filled; after VariantInit it still says empty.
  value.vt = VT_DISPATCH;
  value.pdispVal = style;
  return args.GiveVariant(S_OK, value);
}

std::span<const PVMember<PVWdStyle>> PVWdStyle::Members() {
  static constexpr PVMember<PVWdStyle> kMembers[] = {
      {kWdIdNameLocal, INVOKE_PROPERTYGET,
       [](PVWdStyle& s, PVInvokeArgs& a) {
         return pvGiveWordText(a, s.name_);
       }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdHyperlink>> PVWdHyperlink::Members() {
  static constexpr PVMember<PVWdHyperlink> kMembers[] = {
      {kWdIdRange, INVOKE_PROPERTYGET,
       [](PVWdHyperlink& s, PVInvokeArgs& a) { return pvGiveWordRange(a, s.document_, s.Link().start, s.Link().end); }},
      {kWdIdAddress, INVOKE_PROPERTYGET, [](PVWdHyperlink& s, PVInvokeArgs& a) { return pvGiveWordText(a, s.Link().address); }},
      {kWdIdSubAddress, INVOKE_PROPERTYGET,
       [](PVWdHyperlink& s, PVInvokeArgs& a) { return pvGiveWordText(a, s.Link().subAddress); }},
      {kWdIdTextToDisplay, INVOKE_PROPERTYGET,
       [](PVWdHyperlink& s, PVInvokeArgs& a) {
         const PVWordHyperlink& link = s.Link();
         // substr takes a length, not an end: a link at 12 to 18 gives 6 characters. The view
         // avoids copying the whole text first.
         return pvGiveWordText(a, std::u16string_view(s.document_->story.text).substr(link.start, link.end - link.start));
       }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdField>> PVWdField::Members() {
  // The code is handed out as a range made from the code itself, while the result is given by its
  // positions in the story, which is also what Select takes.
  static constexpr PVMember<PVWdField> kMembers[] = {
      {kWdIdType, INVOKE_PROPERTYGET, [](PVWdField& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.Field().type); }},
      {kWdIdCode, INVOKE_PROPERTYGET,
       [](PVWdField& s, PVInvokeArgs& a) { return pvGiveWordObject<PVWdRange>(a, s.document_, s.Field().code); }},
      {kWdIdResult, INVOKE_PROPERTYGET,
       [](PVWdField& s, PVInvokeArgs& a) {
         return pvGiveWordRange(a, s.document_, s.Field().result.start, s.Field().result.end);
       }},
      {kWdIdSelect, INVOKE_FUNC,
       [](PVWdField& s, PVInvokeArgs&) {
         return pvSelectWordSpan(s.document_, s.Field().result.start, s.Field().result.end);
       }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdInlineShape>> PVWdInlineShape::Members() {
  static constexpr PVMember<PVWdInlineShape> kMembers[] = {
      {kWdIdRange, INVOKE_PROPERTYGET,
       [](PVWdInlineShape& s, PVInvokeArgs& a) {
         // The picture is one character of the text: at 40 the range is 40 to 41.
         return pvGiveWordRange(a, s.document_, s.Picture().position, s.Picture().position + 1);
       }},
      {kWdIdWidth, INVOKE_PROPERTYGET, [](PVWdInlineShape& s, PVInvokeArgs& a) { return pvGiveWordFloat(a, s.Picture().width); }},
      {kWdIdHeight, INVOKE_PROPERTYGET,
       [](PVWdInlineShape& s, PVInvokeArgs& a) { return pvGiveWordFloat(a, s.Picture().height); }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdShape>> PVWdShape::Members() {
  static constexpr PVMember<PVWdShape> kMembers[] = {
      {kWdIdAnchor, INVOKE_PROPERTYGET,
       [](PVWdShape& s, PVInvokeArgs& a) {
         // The range is empty, at the anchor alone. PVWdCollection::In can find the shape again
         // from it, because its test accepts a position equal to the start.
         return pvGiveWordRange(a, s.document_, s.Picture().position, s.Picture().position);
       }},
      {kWdIdSelect, INVOKE_FUNC,
       [](PVWdShape& s, PVInvokeArgs&) { return pvSelectWordSpan(s.document_, s.Picture().position, s.Picture().position); }},
  };
  return kMembers;
}

HRESULT PVWdTable::Cell(PVInvokeArgs& args) {
  const PVWordTable& table = Table();
  // Both arguments are compared with the numbers the cells carry, which count from 1. A pair that
  // no cell has ends in the error below.
  for (const PVWordCell& cell : table.cells)
    if (cell.row == args.Long(0) && cell.column == args.Long(1))
      return pvGiveWordObject<PVWdSpanned>(args, document_, PVWordSpan(cell), IID_PVWdCell);
  return pvWordFail(kPVWordNoSuchMember, 63628, std::u16string());
}

std::span<const PVMember<PVWdTable>> PVWdTable::Members() {
  static constexpr PVMember<PVWdTable> kMembers[] = {
      {kWdIdRange, INVOKE_PROPERTYGET,
       [](PVWdTable& s, PVInvokeArgs& a) { return pvGiveWordRange(a, s.document_, s.Table().start, s.Table().end); }},
      {kWdIdRows, INVOKE_PROPERTYGET,
       [](PVWdTable& s, PVInvokeArgs& a) {
         // Rows and columns need only the table's index, from which the collection takes its count
         // and cells.
         return pvGiveWordObject<PVWdCollection>(a, s.document_, PVWdCollectionKind::kRows, std::vector<std::int32_t>{},
                                                 s.index_);
       }},
      {kWdIdColumns, INVOKE_PROPERTYGET,
       [](PVWdTable& s, PVInvokeArgs& a) {
         return pvGiveWordObject<PVWdCollection>(a, s.document_, PVWdCollectionKind::kColumns,
                                                 std::vector<std::int32_t>{}, s.index_);
       }},
      {kWdIdCell, INVOKE_FUNC, [](PVWdTable& s, PVInvokeArgs& a) { return s.Cell(a); }},
      {kWdIdSelect, INVOKE_FUNC,
       [](PVWdTable& s, PVInvokeArgs&) { return pvSelectWordSpan(s.document_, s.Table().start, s.Table().end); }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdSpanned>> PVWdSpanned::Members() {
  // One class serves rows, columns, cells and the tables of contents and authorities; the
  // interface id given when it is made tells them apart.
  static constexpr PVMember<PVWdSpanned> kMembers[] = {
      {kWdIdRange, INVOKE_PROPERTYGET,
       [](PVWdSpanned& s, PVInvokeArgs& a) { return pvGiveWordRange(a, s.document_, s.span_.start, s.span_.end); }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdNote>> PVWdNote::Members() {
  // The reference is a single character of the story, while the note's text is handed over as its
  // own content, not as story positions.
  static constexpr PVMember<PVWdNote> kMembers[] = {
      {kWdIdReference, INVOKE_PROPERTYGET,
       [](PVWdNote& s, PVInvokeArgs& a) {
         return pvGiveWordRange(a, s.document_, s.note_.reference, s.note_.reference + 1);
       }},
      {kWdIdRange, INVOKE_PROPERTYGET,
       [](PVWdNote& s, PVInvokeArgs& a) { return pvGiveWordObject<PVWdRange>(a, s.document_, s.note_.text); }},
  };
  return kMembers;
}
