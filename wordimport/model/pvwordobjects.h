#pragma once

#include "wordimport/model/pvwordcomobject.h"
#include "wordimport/model/pvworddocumentdata.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The objects of the word processor's model over an open document's story.
// Positions follow the word processor's counting (pvwordstory.h).

// A span of the main story, or of a note's or a field code's own text.
class PVWdRange final : public PVWordComObject<PVWdRange> {
public:
  static constexpr const IID& kInterface = IID_PVWdRange;
  static std::span<const PVMember<PVWdRange>> Members();

  PVWdRange(PVWordDocumentRef document, std::int32_t start, std::int32_t end);
  // A range over a text outside the main story.
  PVWdRange(PVWordDocumentRef document, std::u16string ownText);

  std::int32_t Start() const { return start_; }
  std::int32_t End() const { return end_; }
  const PVWordDocumentRef& Document() const { return document_; }
  // Moves the range to a span within its text.
  void BecomeSpan(std::int32_t start, std::int32_t end);
  // Moves the range to a match of a search; the next search starts after it.
  void BecomeMatch(std::int32_t start, std::int32_t end);
  bool IsMatch() const { return matched_; }
  bool InMainStory() const { return !ownText_; }

private:
  std::int32_t Limit() const;
  void SetStart(std::int32_t start);
  void SetEnd(std::int32_t end);
  HRESULT CopyAsPicture();

  PVWordDocumentRef document_;
  std::int32_t start_;
  std::int32_t end_;
  std::optional<std::u16string> ownText_;
  bool matched_ = false;  // the range is what a search found last
};

// Character formatting: that of a range, or the criteria of a search.
class PVWdFont final : public PVWordComObject<PVWdFont> {
public:
  static constexpr const IID& kInterface = IID_PVWdFont;
  static std::span<const PVMember<PVWdFont>> Members();

  // Criteria: each property unset until put.
  struct Criteria {
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<int> underline;
    std::optional<std::u16string> name;
    std::optional<float> size;
    bool Matches(const PVWordCharFormat& format) const;
  };

  PVWdFont() = default;  // criteria
  PVWdFont(PVWordDocumentRef document, std::int32_t start, std::int32_t end)
      : document_(std::move(document)), start_(start), end_(end) {}

  Criteria& criteria() { return criteria_; }

private:
  // The range's value of one property: -1 true, 0 false, 9999999 mixed.
  LONG RangeValue(LONG (*of)(const PVWordCharFormat&)) const;
  template <class Value>
  HRESULT Put(std::optional<Value>& property, Value value);

  PVWordDocumentRef document_;  // none for criteria
  std::int32_t start_ = 0;
  std::int32_t end_ = 0;
  Criteria criteria_;
};

// The search of a range: formatting criteria and an optional text.
class PVWdFind final : public PVWordComObject<PVWdFind> {
public:
  static constexpr const IID& kInterface = IID_PVWdFind;
  static std::span<const PVMember<PVWdFind>> Members();

  explicit PVWdFind(PVWdRange& range);
  ~PVWdFind() override;

private:
  HRESULT Execute(PVInvokeArgs& args);
  bool Matches(std::int32_t position) const;
  HRESULT PutStyle(const VARIANT& style);

  PVWdRange& range_;  // counted
  PVWdFont* font_;    // counted; the criteria
  LONG wrap_ = 0;
  bool forward_ = true;
  std::optional<std::u16string> style_;
};

enum class PVWdCollectionKind {
  kParagraphs,
  kStyles,
  kHyperlinks,
  kFields,
  kInlineShapes,
  kShapes,
  kTables,
  kFootnotes,
  kEndnotes,
  kTablesOfContents,
  kTablesOfAuthorities,
  kRows,
  kColumns,
};

// A collection of the document's objects of one kind: their indexes in the
// story's lists, or for rows and columns those of a table. Item counts from 1.
class PVWdCollection final : public PVWordComObject<PVWdCollection> {
public:
  static constexpr const IID& kInterface = IID_PVWdCollection;
  static std::span<const PVMember<PVWdCollection>> Members();

  PVWdCollection(PVWordDocumentRef document, PVWdCollectionKind kind, std::vector<std::int32_t> members,
                 std::int32_t table = -1)
      : document_(std::move(document)), kind_(kind), members_(std::move(members)), table_(table) {}
  // The kind's members that lie in a span of the main story.
  static std::vector<std::int32_t> In(const PVWordStory& story, PVWdCollectionKind kind, std::int32_t start,
                                      std::int32_t end);

private:
  HRESULT Item(PVInvokeArgs& args);
  IDispatch* Make(std::int32_t index) const;

  PVWordDocumentRef document_;
  PVWdCollectionKind kind_;
  std::vector<std::int32_t> members_;
  std::int32_t table_;
};

// The objects that stand for one entry of a story's list.
class PVWdParagraph final : public PVWordComObject<PVWdParagraph> {
public:
  static constexpr const IID& kInterface = IID_PVWdParagraph;
  static std::span<const PVMember<PVWdParagraph>> Members();
  PVWdParagraph(PVWordDocumentRef document, std::int32_t index) : document_(std::move(document)), index_(index) {}

private:
  PVWordDocumentRef document_;
  std::int32_t index_;
};

class PVWdStyle final : public PVWordComObject<PVWdStyle> {
public:
  static constexpr const IID& kInterface = IID_PVWdStyle;
  static std::span<const PVMember<PVWdStyle>> Members();
  explicit PVWdStyle(std::u16string name) : name_(std::move(name)) {}
  // A style's object in a variant, as Style properties answer.
  static HRESULT Give(PVInvokeArgs& args, const std::u16string& name);

private:
  std::u16string name_;
};

class PVWdHyperlink final : public PVWordComObject<PVWdHyperlink> {
public:
  static constexpr const IID& kInterface = IID_PVWdHyperlink;
  static std::span<const PVMember<PVWdHyperlink>> Members();
  PVWdHyperlink(PVWordDocumentRef document, std::int32_t index) : document_(std::move(document)), index_(index) {}

private:
  const PVWordHyperlink& Link() const { return document_->story.hyperlinks[index_]; }
  PVWordDocumentRef document_;
  std::int32_t index_;
};

class PVWdField final : public PVWordComObject<PVWdField> {
public:
  static constexpr const IID& kInterface = IID_PVWdField;
  static std::span<const PVMember<PVWdField>> Members();
  PVWdField(PVWordDocumentRef document, std::int32_t index) : document_(std::move(document)), index_(index) {}

private:
  const PVWordField& Field() const { return document_->story.fields[index_]; }
  PVWordDocumentRef document_;
  std::int32_t index_;
};

class PVWdInlineShape final : public PVWordComObject<PVWdInlineShape> {
public:
  static constexpr const IID& kInterface = IID_PVWdInlineShape;
  static std::span<const PVMember<PVWdInlineShape>> Members();
  PVWdInlineShape(PVWordDocumentRef document, std::int32_t index) : document_(std::move(document)), index_(index) {}

private:
  const PVWordPicture& Picture() const { return document_->story.inlinePictures[index_]; }
  PVWordDocumentRef document_;
  std::int32_t index_;
};

class PVWdShape final : public PVWordComObject<PVWdShape> {
public:
  static constexpr const IID& kInterface = IID_PVWdShape;
  static std::span<const PVMember<PVWdShape>> Members();
  PVWdShape(PVWordDocumentRef document, std::int32_t index) : document_(std::move(document)), index_(index) {}

private:
  const PVWordPicture& Picture() const { return document_->story.floatingPictures[index_]; }
  PVWordDocumentRef document_;
  std::int32_t index_;
};

class PVWdTable final : public PVWordComObject<PVWdTable> {
public:
  static constexpr const IID& kInterface = IID_PVWdTable;
  static std::span<const PVMember<PVWdTable>> Members();
  PVWdTable(PVWordDocumentRef document, std::int32_t index) : document_(std::move(document)), index_(index) {}

private:
  const PVWordTable& Table() const { return document_->story.tables[index_]; }
  HRESULT Cell(PVInvokeArgs& args);
  PVWordDocumentRef document_;
  std::int32_t index_;
};

// An object that only has a span: a cell, a row, a column's first cell,
// a table of contents or authorities.
class PVWdSpanned final : public PVWordComObject<PVWdSpanned> {
public:
  static std::span<const PVMember<PVWdSpanned>> Members();
  static constexpr const IID& kInterface = IID_PVWdCell;
  PVWdSpanned(PVWordDocumentRef document, PVWordSpan span, const IID& interface)
      : document_(std::move(document)), span_(span), interface_(interface) {}

protected:
  REFIID DualInterface() const override { return interface_; }

private:
  PVWordDocumentRef document_;
  PVWordSpan span_;
  const IID& interface_;
};

class PVWdNote final : public PVWordComObject<PVWdNote> {
public:
  static constexpr const IID& kInterface = IID_PVWdNote;
  static std::span<const PVMember<PVWdNote>> Members();
  PVWdNote(PVWordDocumentRef document, const PVWordNote& note) : document_(std::move(document)), note_(note) {}

private:
  PVWordDocumentRef document_;
  PVWordNote note_;
};

// The span's object in the main story, given to a call's result.
HRESULT pvGiveWordRange(PVInvokeArgs& args, const PVWordDocumentRef& document, std::int32_t start, std::int32_t end);
// Records a span as the document's selection.
HRESULT pvSelectWordSpan(const PVWordDocumentRef& document, std::int32_t start, std::int32_t end);
