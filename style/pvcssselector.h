#pragma once

#include "base/encoding/pvqname.h"
#include "base/core/pvtypes.h"
#include "model/doctype/pvkeptattributeid.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocType;
class PVNode;

// Subject codes of selectors that name no element type of the document type.
inline constexpr PVInt16 kCssSubjectUnknown = -1;
inline constexpr PVInt16 kCssSubjectAny = -8;  // "*" or no name

// The (prefix, namespace URI) pairs of a sheet's @namespace rules.
class PVCssNamespaceMap {
public:
  // A prefix set again takes the new URI.
  void Set(std::u16string_view prefix, std::u16string_view uri);
  // The URI of a prefix; empty for an unknown one.
  std::u16string Lookup(std::u16string_view prefix) const;
  void Clear() { pairs_.clear(); }

private:
  std::vector<PVNameValuePair> pairs_;
};

// A condition of a compound: [name], [name="value"], [name=i="value"], #id, .class.
struct PVCssCondition {
  PVQName attribute;
  std::optional<std::u16string> value;  // none for a presence test
  bool ignoreCase = false;
  bool isId = false;
  // The attribute's id for the element type last matched.
  mutable PVKeptAttributeId kept;
};

// How a compound's element name compared with the name of the element
// type last asked (in a document type without namespaces): the same for
// every element of that type while the document type names it the same.
struct PVCssKeptNameMatch {
  const PVDocType* docType = nullptr;
  const PVWChar* typeName = nullptr;
  PVInt16 element = -1;
  bool special = false;  // .DOCUMENT, .MARKSEC, .PROCINS or .COMMENT
  bool equal = false;
};

// One compound selector, linked to the compound on its left. Its flags tell
// how it was joined to the compound on its right.
struct PVCssCompound {
  std::unique_ptr<PVCssCompound> left;
  bool child = false;       // joined by '>'
  bool firstChild = false;  // :first-child
  bool adjacent = false;    // joined by '+'
  std::vector<PVCssCondition> conditions;
  PVQName element;          // local name "*": any element
  mutable PVCssKeptNameMatch keptName;

  bool IsUniversal() const { return element.GetLocalName() == u"*"; }
};

// A document context: the document type that names element types (may be null).
struct PVCssContext {
  PVDocType* docType = nullptr;
};

// One selector: its pseudo-element, its chain of compounds (the subject
// first), specificity, order index and the element id of its subject.
class PVCssSelector {
public:
  enum Pseudo : int { kNone = 0, kBefore = 1, kAfter = 2 };

  explicit PVCssSelector(PVUInt32 order = 0) : order_(order) {}

  // Puts a compound in front of the chain and adds its weight: ids << 16,
  // other conditions << 8, and 1 for a named element.
  void AddCompound(std::unique_ptr<PVCssCompound> compound);
  void ResolveSubject(const PVCssContext& context);
  // Whether the selector applies to the node; the pseudo-element is the caller's.
  bool Matches(const PVNode* node, const PVCssContext& context) const;

  const PVCssCompound* GetSubject() const { return subject_.get(); }
  PVCssCompound* GetSubject() { return subject_.get(); }
  PVUInt32 GetSpecificity() const { return specificity_; }
  PVUInt32 GetOrder() const { return order_; }
  PVInt16 GetSubjectId() const { return subjectId_; }
  Pseudo GetPseudo() const { return pseudo_; }
  void SetPseudo(Pseudo pseudo) { pseudo_ = pseudo; }

private:
  std::unique_ptr<PVCssCompound> subject_;
  PVUInt32 specificity_ = 0;
  PVUInt32 order_;
  PVInt16 subjectId_ = kCssSubjectAny;
  Pseudo pseudo_ = kNone;
};

// Reads one compound at the text pointer: the position after it, or the
// start when nothing could be read (a malformed compound reads as nothing).
const PVWChar* pvParseCssCompound(const PVWChar* text, const PVCssNamespaceMap& namespaces,
                                  std::unique_ptr<PVCssCompound>* out);
// Reads a selector group (the normalised text of a selector-group item):
// the selectors kept, numbered from *order on.
std::vector<std::unique_ptr<PVCssSelector>> pvReadCssSelectorGroup(std::u16string_view text,
                                                                   const PVCssNamespaceMap& namespaces,
                                                                   const PVCssContext& context, PVUInt32* order);
// The editors' simplified reader: compounds joined by white space or '>'
// only, then an optional :before or :after; null when a compound reads
// nothing. No subject id is computed.
std::unique_ptr<PVCssSelector> readCssSelector(std::u16string_view text, PVUInt32 order);
// The subject id of an element name (see the .cpp).
PVInt16 cssSubjectId(const PVQName& name, const PVCssContext& context);
// Whether a compound matches a node.
bool pvCssCompoundMatches(const PVCssCompound& compound, const PVNode* node, const PVCssContext& context);
// Whether a compound's element name (or "*") matches a node, its conditions
// and :first-child left aside.
bool pvCssElementNameMatches(const PVCssCompound& compound, const PVNode* node, const PVCssContext& context);
