#pragma once

#include "layout/boxes/pvlayoutbox.h"

#include <string>
#include <vector>

class PVContentRebuilder;
class PVFormatInfo;
class PVStructureHead;
class PVTableCursor;

// The element records of kinds 0, 4, 7, 10, 11, 12, 16 and 17: a node and a
// child list.
class PVElementBox : public PVStyledLayoutBox {
public:
  PVElementBox(PVInt32 kind, std::shared_ptr<const PVStyle> style, PVNode* node);
  PVInt32 GetKind() const override { return kind_; }
  bool IsBlock() const override;
  PVNode* GetNode() const override { return node_; }
  PVBoxListHead* GetChildList() override {
    if (contentLetGo_) BuildContentAgain();
    return &children_;
  }
  bool HasLetContentGo() const override { return contentLetGo_; }
  // Deletes the records of the content, which the root's rebuilder builds
  // again from the document when anything asks for the child list. Only
  // for a record whose content nothing points into, under a root that
  // names a rebuilder.
  void LetContentGo();
  // The times records on this thread built their content again: a patch
  // that located its place sees whether the records there already follow
  // the edit.
  static PVUInt64 ContentBuildsAgain();
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;
  bool Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) override;
  bool LiesBefore(const PVNode* element, PVUInt32 place) const override;
  PVInt32 GetPresentationalRole() const override { return role; }
  bool ShowsRevisionMark() const override { return revisionMarked; }
  bool IsElementBox() const override;

  // The small fields first, in two bytes where their values fit: a book
  // holds element records by the hundred thousand in each view, and eight
  // bytes of them fit in one word after the base's.
  PVInt16 role = 0;
  // The marker field of a list item.
  PVInt16 listMarker = 8;
  bool revisionMarked = false;
  // The element's own tags are drawn around the record (tags-on view).
  bool showsTags = false;

private:
  void BuildContentAgain();

  PVUInt8 kind_;
  bool contentLetGo_ = false;
  PVNode* node_;
  PVBoxListHead children_;
};

// The root record (kind 0): it names the rebuilder of the records below
// it; without one no record lets its content go.
class PVRootBox : public PVElementBox {
public:
  PVRootBox(std::shared_ptr<const PVStyle> style, PVNode* node, PVContentRebuilder* rebuilder)
      : PVElementBox(kBoxRoot, std::move(style), node), rebuilder_(rebuilder) {}
  PVContentRebuilder* GetRebuilder() const { return rebuilder_; }

private:
  PVContentRebuilder* rebuilder_;
};

// A table cell: caches its rows and columns (-1 until computed); the laid
// out cell reads them here. Its spans are what lies between its first and
// last row and column, placed or not: a record not yet placed stands at -1
// and keeps the spans it was given past it.
class PVCellBox : public PVElementBox {
public:
  PVCellBox(std::shared_ptr<const PVStyle> style, PVNode* node) : PVElementBox(kBoxTableCell, std::move(style), node) {}
  PVInt32 RowSpan() const { return lastRow - firstRow + 1; }
  PVInt32 ColumnSpan() const { return lastColumn - firstColumn + 1; }
  // The spans a table without markup places the cell by; the builders'
  // records span one row and one column.
  void SetSpans(PVInt32 rows, PVInt32 columns) {
    lastRow = firstRow + rows - 1;
    lastColumn = firstColumn + columns - 1;
  }

  PVInt32 firstRow = -1, lastRow = -1, firstColumn = -1, lastColumn = -1;
  // The measured extents the table layout keeps across layouts; -1 unknown.
  PVInt32 minimumWidth = -1, maximumWidth = -1;
};

// A book holds element, cell and text records by the hundred thousand, and
// the box memory sizes go 8 bytes apart.
static_assert(sizeof(PVElementBox) <= 88, "an element record stays in its size class");
static_assert(sizeof(PVCellBox) <= 112, "a cell record stays in its size class");

// A run of a node's text (kind 1).
class PVTextRunBox : public PVLayoutBox {
public:
  PVTextRunBox(PVNode* node, PVUInt32 start, PVUInt32 length);
  PVInt32 GetKind() const override { return kBoxText; }
  PVNode* GetNode() const override { return node_; }
  const PVWChar* GetText() const override;
  PVUInt32 GetLength() const override { return length_; }
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;
  bool Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) override;
  bool LiesBefore(const PVNode* element, PVUInt32 place) const override {
    return node_ == element && start_ + length_ <= place;
  }
  PVUInt32 GetStart() const { return start_; }
  void SetRange(PVUInt32 start, PVUInt32 length) {
    start_ = start;
    length_ = length;
  }
  // The run moves with an insertion (o..e) or a removal (o..e) in its node.
  void NoteInsertion(PVUInt32 o, PVUInt32 e);
  void NoteRemoval(PVUInt32 o, PVUInt32 e);
  void ShiftForward(const PVNode* node, PVUInt32 at, PVUInt32 count) override;
  void ShiftBack(const PVNode* node, PVUInt32 at, PVUInt32 count) override;

private:
  PVNode* node_;
  PVUInt32 start_;
  PVUInt32 length_;
};

static_assert(sizeof(PVTextRunBox) <= 48, "a text record stays in its size class");

// Generated texts (fixed strings, counter and counters texts) start where
// their parent starts.
class PVGeneratedTextBox : public PVLayoutBox {
public:
  PVInt32 GetKind() const override { return kBoxText; }
  const PVWChar* GetText() const override { return text_.c_str(); }
  PVUInt32 GetLength() const override { return PVUInt32(text_.size()); }
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;

protected:
  std::u16string text_;
};

class PVFixedTextBox : public PVGeneratedTextBox {
public:
  explicit PVFixedTextBox(std::u16string text) { text_ = std::move(text); }
};

// The value of one counter, formatted by its list-style-type.
class PVCounterBox : public PVGeneratedTextBox {
public:
  PVCounterBox(const std::u16string* name, PVInt32 listStyle) : name_(name), listStyle_(listStyle) {}
  void SetValue(PVInt32 value);
  PVInt32 GetValue() const { return value_; }
  bool HasValue() const { return hasValue_; }
  const std::u16string& GetName() const { return *name_; }
  PVInt32 GetListStyle() const { return listStyle_; }

private:
  const std::u16string* name_;  // not owned
  PVInt32 listStyle_;
  PVInt32 value_ = -1;
  bool hasValue_ = false;
};

// The values of a counter and its ancestors, joined by a separator.
class PVCountersBox : public PVGeneratedTextBox {
public:
  PVCountersBox(const std::u16string* name, const std::u16string* separator, PVInt32 listStyle)
      : name_(name), separator_(separator), listStyle_(listStyle) {}
  void SetValues(std::vector<PVInt32> numbers);
  const std::vector<PVInt32>& GetValues() const { return numbers_; }
  const std::u16string& GetName() const { return *name_; }

private:
  const std::u16string* name_;       // not owned
  const std::u16string* separator_;  // not owned
  PVInt32 listStyle_;
  std::vector<PVInt32> numbers_;
};

// Kind 2 (a character drawn as its glyph: a point before its node) and kind
// 5 (a reference label: a point after its node's start).
class PVReferenceBox : public PVStyledLayoutBox {
public:
  PVReferenceBox(PVInt32 kind, std::shared_ptr<const PVStyle> style, PVNode* node)
      : PVStyledLayoutBox(std::move(style)), kind_(kind), node_(node) {}
  PVInt32 GetKind() const override { return kind_; }
  PVNode* GetNode() const override { return node_; }
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;
  bool Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) override;

private:
  PVInt32 kind_;
  PVNode* node_;
};

// Kind 3 (an object replacing an element's content) and kind 6 (an object
// record); both stand where their parent starts. The object is borrowed:
// its node, the display or the layout keeps it.
class PVObjectRecordBox : public PVLayoutBox {
public:
  PVObjectRecordBox(PVInt32 kind, PVFormatInfo* object) : object_(object), kind_(kind) {}
  PVInt32 GetKind() const override { return kind_; }
  PVFormatInfo* GetObject() const { return object_; }
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;
  bool Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) override;

private:
  PVFormatInfo* object_;
  PVInt32 kind_;
};

// The head of an element's line in the structure view (kind 6): its icons
// and label as one shared object. It stands where its element starts and,
// unlike an object replacing the element's content, holds no position of
// the element's.
class PVStructureHeadBox : public PVObjectRecordBox {
public:
  explicit PVStructureHeadBox(PVStructureHead* head);
  const PVStructureHead& GetHead() const;
  bool Locate(const PVNode*, PVUInt32, PVLayoutCursor*) override { return false; }
};

// Kinds 8 and 9: a span inside an element, from an offset of it.
class PVSpanBox : public PVStyledLayoutBox {
public:
  PVSpanBox(PVInt32 kind, std::shared_ptr<const PVStyle> style, PVNode* element, PVUInt32 offset,
            PVRevisionMark* mark = nullptr)
      : PVStyledLayoutBox(std::move(style)),
        kind_(kind),
        element_(element),
        offset_(offset),
        mark_(mark),
        children_(this) {}
  PVInt32 GetKind() const override { return kind_; }
  PVNode* GetNode() const override { return element_; }
  PVBoxListHead* GetChildList() override { return &children_; }
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;
  bool Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) override;
  bool ShowsRevisionMark() const override { return true; }
  PVRevisionMark* GetRevisionMark() const override { return mark_; }
  PVUInt32 GetOffset() const { return offset_; }
  void ShiftForward(const PVNode* node, PVUInt32 at, PVUInt32 count) override;
  void ShiftBack(const PVNode* node, PVUInt32 at, PVUInt32 count) override;

private:
  // The offset in the element where the span's content ends: a place past
  // it lies after the span.
  PVUInt32 ContentEnd() const;

  PVInt32 kind_;
  PVNode* element_;
  PVUInt32 offset_;
  PVRevisionMark* mark_;  // not owned
  PVBoxListHead children_;
};

// Kind 13: content whose display decides block or inline; with the start
// flag it stands at its node's start and holds no position.
class PVGeneratedBox : public PVStyledLayoutBox {
public:
  PVGeneratedBox(std::shared_ptr<const PVStyle> style, PVNode* node, bool atStart);
  PVInt32 GetKind() const override { return kBoxGenerated; }
  bool IsBlock() const override { return isBlock_; }
  bool IsBefore() const { return atStart_; }
  PVNode* GetNode() const override { return node_; }
  PVBoxListHead* GetChildList() override { return &children_; }
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;
  bool Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) override;

private:
  PVNode* node_;
  bool atStart_;
  bool isBlock_;
  PVBoxListHead children_;
};

// Kind 15: rows in the main list; caption, header and footer lists beside it.
class PVTableBox : public PVStyledLayoutBox {
public:
  PVTableBox(std::shared_ptr<const PVStyle> style, PVNode* node);
  ~PVTableBox() override;
  PVInt32 GetKind() const override { return kBoxTable; }
  PVNode* GetNode() const override { return node_; }
  // The lists build the content again first once the record let it go.
  PVBoxListHead* GetChildList() override { return &BuiltContent().rows_; }
  PVSectionListHead& CaptionList() { return BuiltContent().caption_; }
  PVSectionListHead& HeaderList() { return BuiltContent().header_; }
  PVSectionListHead& FooterList() { return BuiltContent().footer_; }
  bool HasLetContentGo() const override { return contentLetGo_; }
  // Deletes the rows, the caption, header and footer and everything in
  // them, and the table cursor, keeping the record; the root's rebuilder
  // builds them again from the document (with a new cursor) when anything
  // asks for a list or locates a position inside the table. Only for a
  // record whose content nothing points into, under a root that names a
  // rebuilder.
  void LetContentGo();
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;
  bool Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) override;
  bool LiesBefore(const PVNode* element, PVUInt32 place) const override;

  // The table information of the markup: a cursor on the table's grid, or
  // null when the element plays no table role in its document type (or
  // the content went).
  PVTableCursor* GetTableCursor() const { return cursor_.get(); }
  void SetTableCursor(std::unique_ptr<PVTableCursor> cursor);

  void* laidOutBlock = nullptr;  // cleared when that block detaches
  bool showsTags = false;        // the element's own tags are drawn around it
  // The content was built by the markup's table code (by the table roles
  // of the elements), not from display values.
  bool builtFromMarkup = false;
  // The grid's row index of each row record (in the order the rows were
  // collected) when the cells were placed from the markup; else empty.
  std::vector<PVInt32> markupRowIndexes;

private:
  PVTableBox& BuiltContent() {
    if (contentLetGo_) BuildContentAgain();
    return *this;
  }
  void BuildContentAgain();

  bool contentLetGo_ = false;
  PVNode* node_;
  PVBoxListHead rows_;
  PVSectionListHead caption_, header_, footer_;
  std::unique_ptr<PVTableCursor> cursor_;
};
