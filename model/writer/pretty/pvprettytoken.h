#pragma once

#include "model/writer/pretty/pvprettyelementrules.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// One markup token of the input and the character data that follows it.
struct PVPrettyToken {
  enum Kind : int { kDeclaration = 0, kEndTag = 1, kStartTag = 2, kOtherMarkup = 4 };

  Kind kind = kDeclaration;
  std::size_t begin = 0;      // where the markup starts
  std::size_t markupEnd = 0;  // where its text starts
  std::size_t end = 0;        // where its text ends
  // Views of the text the token was read from, which outlives it.
  // The tag name; "!--", "![", "%" or "?" for the other markup.
  std::u16string_view name;
  // The markup after the name, up to its final ">", trailing white space removed.
  std::u16string_view body;
  std::u16string_view text;
  std::uint16_t flags = 0;      // PVPrettyFlag bits of the element
  bool listedPreserved = false; // the element is among those whose white space is preserved
  bool closed = false;          // the markup ends with its closing delimiter
  bool commentFollows = false;  // the next markup is "<!--" or "<%"
  bool noOutput = false;        // an implied end tag: never written
  bool emptyElement = false;    // a start tag closed by "/>"

  // The element name: the name with a trailing "/" cut.
  std::u16string_view ElementName() const;
  bool Has(PVPrettyFlag flag) const { return (flags & flag) != 0; }
  // Whether the tag carries xml:space="preserve" (name and value without regard to case).
  bool PreservesSpace() const;
};

// Reads the tokens of a markup text one after another.
class PVPrettyTokenReader {
public:
  PVPrettyTokenReader(std::u16string_view text, const PVPrettyElementRules& rules, std::u16string_view piClose);

  // The next markup start at or after the position; the text's size when none.
  std::size_t FindMarkupStart(std::size_t from) const;
  // The token whose markup starts at the position (a markup start), its text
  // read up to the next markup start, or for a preserved element up to its
  // end tag; without the text (it ends where the markup ends) when not asked.
  PVPrettyToken ReadAt(std::size_t at, bool withText = true) const;
  // Where the end tag of the element ends its content: the first "</" with
  // the whole name (followed by white space or ">") that closes no start tag
  // of the same name opened inside; comments, marked sections and
  // processing instructions are passed over. The text's size when none.
  std::size_t FindElementEnd(std::size_t from, std::u16string_view name) const;

private:
  PVPrettyToken::Kind KindAt(std::size_t& at) const;
  std::size_t ReadName(std::size_t at, PVPrettyToken& token) const;
  // The position after the markup's closing delimiter, or where it stops
  // unclosed (the end of the text or a "<").
  std::size_t MarkupEnd(std::size_t at, const PVPrettyToken& token, bool& closed) const;
  std::size_t MarkedSectionEnd(std::size_t at, bool& closed) const;
  std::size_t TagEnd(std::size_t at, bool declaration, bool& closed) const;
  std::size_t DelimitedEnd(std::size_t at, std::u16string_view close, bool& closed) const;
  // The whole name at the position, as a start tag's ("/" may follow) or an end tag's.
  bool NameFollows(std::size_t at, std::u16string_view name, bool startTag) const;

  std::u16string_view text_;
  const PVPrettyElementRules& rules_;
  std::u16string_view piClose_;
};
