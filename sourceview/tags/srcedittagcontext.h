#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditbuffer.h"

#include <optional>
#include <string>
#include <vector>

class PVDocType;
class PVRules;
class SrcEditMarkupBuffer;

// An attribute of a parsed start tag: its index in the document type (-1
// when the element does not declare it) and its value.
struct SrcEditAttr {
  PVInt16 id = -1;
  std::u16string value;
};

// An attribute asked about: by index, with or without a value.
struct SrcEditRequestedAttr {
  PVInt16 id = -1;
  std::optional<std::u16string> value;
};

// What the tag context reads: the source window's buffer and caret.
class SrcEditCaretHost {
public:
  virtual ~SrcEditCaretHost() = default;
  virtual SrcEditMarkupBuffer* GetSourceBuffer() = 0;
  virtual SrcEditPos GetCaret() const = 0;
};

// The element the caret of the source window stands in and its attributes,
// found by reading the markup backwards from the caret and resolving names
// through the edited document's type.
class SrcEditTagContext {
public:
  explicit SrcEditTagContext(SrcEditCaretHost& window) : window_(window) {}
  SrcEditTagContext(const SrcEditTagContext&) = delete;
  SrcEditTagContext& operator=(const SrcEditTagContext&) = delete;
  ~SrcEditTagContext();

  // Holds the rules (registered while held); none releases them.
  void SetRules(PVRules* rules);
  PVRules* GetRules() const { return rules_; }

  struct Element {
    std::u16string name;
    std::vector<SrcEditAttr> attributes;
    SrcEditPos start, end;  // the "<" and the ">" of the start tag
  };
  bool FindEnclosingElement(Element* element = nullptr);
  bool IsInsideElement() { return FindEnclosingElement(); }
  // As FindEnclosingElement, and false when the name does not start with a letter.
  bool GetEnclosingElement(Element* element);
  // Whether the caret lies inside a comment, a processing instruction, a
  // declaration or another construct that is neither a tag nor content.
  bool IsInsideOtherMarkup();
  // The attribute's value on the enclosing element's start tag, or "".
  std::u16string GetEnclosingAttribute(PVInt16 id);

  enum Comparison : int { kSame = 0, kPresent = 1, kAbsent = 2, kOtherValue = 3 };
  // The requested attribute against those of the last start tag parsed; the
  // present attribute is copied out.
  int CompareAttribute(const SrcEditRequestedAttr& requested, SrcEditAttr* present = nullptr) const;
  // Where to insert, replace or remove the attribute in the enclosing start
  // tag; false without an enclosing element or when its text is not found.
  bool LocateAttributeEdit(const SrcEditRequestedAttr& requested, int& comparison, SrcEditPos& start,
                           SrcEditPos& end);

private:
  struct TagSpan {
    SrcEditPos start, end;
    PVInt32 state;
  };
  // The text of a tag from its "<" to its ">" (included), and where each of
  // its lines starts in it.
  struct TagText {
    std::u16string text;
    std::vector<std::pair<SrcEditLine*, std::size_t>> lines;
    // The place of a character of the text; one in a line end is the line's end.
    SrcEditPos PosAt(std::size_t index) const;
  };
  struct Token {
    enum Kind { kWord, kQuoted, kEquals } kind;
    std::size_t start, end;  // in the tag text, quotes included
  };
  PVDocType* DocType() const;
  std::optional<TagSpan> FindTagBefore(SrcEditMarkupBuffer& buffer, SrcEditPos limit) const;
  std::optional<SrcEditPos> CloseOf(SrcEditMarkupBuffer& buffer, SrcEditLine* line, PVInt32 from,
                                    PVInt32 state) const;
  static TagText TextOf(const TagSpan& tag);
  static std::vector<Token> Tokens(std::u16string_view text, std::size_t from);
  // 1 for an end tag, 0 for a start tag; keeps the name and attributes.
  int ParseTagAt(const TagText& tag);
  bool Before(const SrcEditBuffer& buffer, SrcEditPos a, SrcEditPos b) const;

  SrcEditCaretHost& window_;
  PVRules* rules_ = nullptr;
  std::u16string name_;
  std::vector<SrcEditAttr> attributes_;
};
