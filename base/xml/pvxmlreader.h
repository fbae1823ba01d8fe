#pragma once

#include "base/xml/pvxmlproblem.h"
#include "base/xml/pvxmlvalue.h"

#include <cstddef>
#include <string_view>
#include <vector>

class PVXmlElement;

// The tolerant reader of the light XML tree. It reads any text: elements
// close implicitly, unmatched end tags and unknown references are kept, and
// each such place is noted as a problem.
class PVXmlReader {
public:
  // Deeper nesting is refused rather than read, so that no later recursion
  // over the tree can exhaust the stack.
  static constexpr std::size_t kMaxDepth = 1000;

  PVXmlReader(std::u16string_view text, std::vector<PVXmlProblem>& problems) : text_(text), problems_(problems) {}

  // Reads the text as the content of the root, whose children must be
  // gone. False, with the root left empty, when the text nests too deeply.
  bool ReadInto(PVXmlElement& root);

private:
  struct Open {
    PVXmlElement* element;
    std::size_t start;  // offset of its start tag
  };

  bool ReadStartTag();
  // False when the text ends inside the tag.
  bool ReadAttributes(PVXmlElement& element, std::size_t& p, bool& emptyTag, bool& hasContent);
  void ReadRawText(PVXmlElement& element);
  void ReadEndTag();
  void ReadMarkup();
  void ReadText();
  // The value with its references decoded; base is the value's offset in the text.
  PVXmlValue Decode(std::u16string_view raw, std::size_t base);
  bool DecodeNumeric(std::u16string_view raw, std::size_t& i, std::u16string& out);

  bool IsOpenAncestor(std::u16string_view name) const;
  std::size_t SkipPastAngle(std::size_t p) const;
  void Note(PVUInt16 message, std::u16string_view insert, std::size_t offset);

  std::u16string_view text_;
  std::vector<PVXmlProblem>& problems_;
  std::vector<Open> open_;
  std::size_t pos_ = 0;
  PVInt32 ordinal_ = 0;
  // A markup runs to the end, or a CDATA section found no "]]>": elements
  // still open at the end get no end tags written.
  bool endAsRead_ = false;
};
