#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>
#include <vector>

class PVNode;
class PVToolTextHost;

// Characters [start, end) of one node's text that belong to a word.
struct PVWordPiece {
  PVNode* node = nullptr;
  PVUInt32 start = 0;
  PVUInt32 end = 0;
};

// A word of the document as the spelling tool reads it, with its sentence.
struct PVFoundWord {
  std::u16string text;
  // In document order; a word cut by inline markup has one piece per node.
  std::vector<PVWordPiece> pieces;
  // Every character is the document's own text: none comes from an entity
  // or character reference, so the word can be replaced.
  bool changeable = true;
  std::u16string sentence;
  std::size_t offsetInSentence = 0;
};

// Walks the words of a document through the writing tools' text source.
// Text runs that only inline markup, entity references or character
// references separate are read as one text, so that a word cut by an inline
// element is one word; a block boundary ends a text. Elements that the
// predicate skips are not read (their place separates words). Words with a
// digit are not offered.
class PVWordWalk {
public:
  using SkipTest = std::function<bool(const PVNode* element)>;
  // Answers true to stop the walk.
  using Visit = std::function<bool(const PVFoundWord& word)>;

  PVWordWalk(PVToolTextHost& host, SkipTest skipped) : host_(host), skipped_(std::move(skipped)) {}

  // rangeKind is one of the text source's range kinds: the whole document,
  // or from the selection to the document's end.
  void Walk(int rangeKind, const Visit& visit);

private:
  struct Place {
    PVNode* node = nullptr;  // null: a character that is not the document's own text
    PVUInt32 offset = 0;
  };
  // One text read without a block boundary, with where each character came from.
  struct Text {
    std::u16string chars;
    std::vector<Place> places;
    void Append(std::u16string_view more, PVNode* node, PVUInt32 offset);
  };

  bool InSkippedElement(const PVNode* node) const;
  bool IsInline(const PVNode* element) const;
  // Appends what lies between two places of the walk; false at a block boundary.
  bool AppendGap(Text& text, PVNode* fromNode, PVUInt32 fromOffset, const PVNode* toNode, PVUInt32 toOffset) const;
  // Offers the words of the text; true when the visit stopped the walk.
  bool OfferWords(const Text& text, const Visit& visit) const;
  PVFoundWord MakeWord(const Text& text, std::size_t first, std::size_t end) const;

  PVToolTextHost& host_;
  SkipTest skipped_;
};
