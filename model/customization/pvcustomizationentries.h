#pragma once

#include "base/core/pvtypes.h"
#include "model/customization/pvselector.h"

#include <string>
#include <utility>
#include <vector>

// The entries of a document type's customization stores, appended in the
// order the customization file gives them.

struct PVFollowedByEntry {
  PVSelector selector;
  PVInt16 elementId;  // the element that follows; -1 when the name is unknown
};

struct PVTemplateEntry {
  PVSelector selector;
  std::u16string text;  // the mini-template
};

struct PVInsertScriptEntry {
  PVSelector selector;
  std::u16string script;
  std::u16string lang;
};

struct PVParagraphEntry {
  PVInt16 elementId;
  PVInt16 parentId;  // -1: a paragraph anywhere
};

// The attribute ids of an image element; -1 each when absent.
struct PVImageEntry {
  PVInt16 elementId;
  PVInt16 sourceAttr;
  PVInt16 entitySourceAttr;  // a source attribute declared ENTITY
  PVInt16 heightAttr;
  PVInt16 widthAttr;
  PVInt16 altTextAttr;
};

// A list element and its two parts: header and item (kinds 0 and 1), or
// term and definition (kind 2).
class PVListElementEntry {
public:
  enum Kind : PVInt32 { kBulleted = 0, kNumbered = 1, kDefinition = 2, kAnyKind = 3 };

  PVListElementEntry(PVInt32 kind, PVInt16 listId, PVInt16 firstPart, PVInt16 secondPart)
      : kind_(kind), listId_(listId), firstPart_(firstPart), secondPart_(secondPart) {}

  PVInt32 GetKind() const { return kind_; }
  bool IsOfKind(PVInt32 kind) const { return kind == kAnyKind || kind == kind_; }
  PVInt16 GetListId() const { return listId_; }
  // The parts of the asked kind; -1 (0xFFFF) for an entry of the other kind.
  PVInt16 GetListHeader() const { return kind_ == kDefinition ? PVInt16(-1) : firstPart_; }
  PVInt16 GetListItem() const { return kind_ == kDefinition ? PVInt16(-1) : secondPart_; }
  PVInt16 GetDefinitionTerm() const { return kind_ == kDefinition ? firstPart_ : PVInt16(-1); }
  PVInt16 GetDefinitionDefinition() const { return kind_ == kDefinition ? secondPart_ : PVInt16(-1); }

private:
  PVInt32 kind_;
  PVInt16 listId_;
  PVInt16 firstPart_;
  PVInt16 secondPart_;
};

// The elements a change-element command offers where one of the (element,
// parent) pairs applies; -1 in a pair means any.
class PVChangeList {
public:
  void AddPair(PVInt16 elementId, PVInt16 parentId) { pairs_.emplace_back(elementId, parentId); }
  void AddElement(PVInt16 elementId) { elementIds_.push_back(elementId); }
  const std::vector<std::pair<PVInt16, PVInt16>>& GetPairs() const { return pairs_; }
  const std::vector<PVInt16>& GetElementIds() const { return elementIds_; }

private:
  std::vector<std::pair<PVInt16, PVInt16>> pairs_;
  std::vector<PVInt16> elementIds_;
};
