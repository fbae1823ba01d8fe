/*
 * Keeps an element's children in a doubly linked chain and its attributes in a list, and derives
 * readable text from them. The element owns both: its destructor destroys the children, each of
 * which unlinks itself through RemoveChild. Text is measured by TextLength and then written by
 * CopyText, two passes that have to agree. GetLabel, FindText and GetSubtreeText call one another
 * to find words for elements without content of their own.
 */
#include "base/xml/pvxmlelement.h"

#include "base/xml/pvxmlattribute.h"
#include "base/xml/pvxmlchars.h"
#include "base/xml/pvxmltables.h"
#include "base/xml/pvxmltext.h"

#include <memory>

namespace {

constexpr std::u16string_view kUnknownLabel = u"(UNKNOWN)";

// The normalised text of the node and its subtree, the space state starting fresh.
std::u16string normalizedTextOf(const PVXmlNode& node) {
  bool inSpace = true;
  std::size_t count = 0;
  node.TextLength(count, inSpace);
  std::u16string text(count, u'\0');
  PVWChar* cursor = text.data();
  // The measuring pass has changed the state. Without the reset the copy could write another
  // number of units than were counted, and nothing bounds the cursor.
  inSpace = true;
  node.CopyText(cursor, inSpace);
  return text;
}

std::u16string directText(const PVXmlNode* child) {
  std::u16string text;
  // One state for the whole chain, so the spacing runs on from one text child to the next across
  // the elements between them.
  bool inSpace = true;
  for (; child; child = child->GetNext())
    if (child->IsText()) text += pvXmlNormalizeText(static_cast<const PVXmlText*>(child)->GetText(), inSpace);
  return text;
}

}  // namespace

PVXmlElement::PVXmlElement(std::u16string_view name) { SetName(name); }

// Destroying a child leads through Unlink to RemoveChild, which moves firstChild_ on and so ends
// the loop. The list frees only its cells, so the attributes are deleted here.
PVXmlElement::~PVXmlElement() {
  while (firstChild_) firstChild_->Destroy();
  PVXmlAttribute* attribute = nullptr;
  for (int i = 0; attributes_.GetAt(i, attribute); ++i) delete attribute;
}

// Only unlinks: the child is not deleted, and whoever removes it has to destroy it or link it
// again. A node of another parent is left alone.
void PVXmlElement::RemoveChild(PVXmlNode* child) {
  if (!child || child->parent_ != this) return;
  if (child->previous_)
    child->previous_->next_ = child->next_;
  else
    firstChild_ = child->next_;
  if (child->next_)
    child->next_->previous_ = child->previous_;
  else
    lastChild_ = child->previous_;
  child->previous_ = child->next_ = nullptr;
  child->parent_ = nullptr;
}

void PVXmlElement::SetFirstChild(PVXmlNode* node) {
  if (!node || node == this) return;
  // Comes before firstChild_ is read, as the node may already be in this chain. With children A, B
  // and B passed in, A is first and last after the unlinking, and the result is B, A.
  node->Unlink();
  node->parent_ = this;
  node->next_ = firstChild_;
  if (firstChild_)
    firstChild_->previous_ = node;
  else
    lastChild_ = node;
  firstChild_ = node;
}

void PVXmlElement::AppendChild(PVXmlNode* node) {
  if (!node || node == this) return;
  if (lastChild_) {
    // InsertAfter moves lastChild_ on, and does nothing if the node is the last child already.
    lastChild_->InsertAfter(node);
    return;
  }
  SetFirstChild(node);
}

void PVXmlElement::RawTextLength(std::size_t& count) const {
  for (const PVXmlNode* child = firstChild_; child; child = child->GetNext()) child->RawTextLength(count);
}

void PVXmlElement::TextLength(std::size_t& count, bool& inSpace) const {
  for (const PVXmlNode* child = firstChild_; child; child = child->GetNext()) child->TextLength(count, inSpace);
}

void PVXmlElement::CopyRawText(PVWChar*& cursor) const {
  for (const PVXmlNode* child = firstChild_; child; child = child->GetNext()) child->CopyRawText(cursor);
}

void PVXmlElement::CopyText(PVWChar*& cursor, bool& inSpace) const {
  for (const PVXmlNode* child = firstChild_; child; child = child->GetNext()) child->CopyText(cursor, inSpace);
}

void PVXmlElement::SetName(std::u16string_view name) {
  name_ = name;
  // Follows from the name, so it is worked out again at each renaming.
  rawText_ = pvXmlIsRawTextName(name_);
}

const PVWChar* PVXmlElement::GetAttribute(std::u16string_view name) const {
  PVXmlAttribute* attribute = nullptr;
  for (int i = 0; attributes_.GetAt(i, attribute); ++i)
    if (pvXmlEqualNoCase(attribute->name, name)) return attribute->GetValue();
  return nullptr;
}

bool PVXmlElement::FindAttribute(std::u16string_view name, int& index) const {
  bool found = false;
  PVXmlAttribute* attribute = nullptr;
  for (int i = 0; attributes_.GetAt(i, attribute); ++i) {
    if (!pvXmlEqualNoCase(attribute->name, name)) continue;
    // No break here, so a later duplicate overwrites the index. Without a match the caller's index
    // stays untouched.
    index = i;
    found = true;
  }
  return found;
}

PVXmlAttribute* PVXmlElement::GetAttributeAt(int index) const {
  PVXmlAttribute* attribute = nullptr;
  return attributes_.GetAt(index, attribute) ? attribute : nullptr;
}

bool PVXmlElement::UpdateAttribute(std::u16string_view name, const PVWChar* value) {
  bool found = false;
  PVXmlAttribute* attribute = nullptr;
  for (int i = 0; attributes_.GetAt(i, attribute); ++i) {
    if (!pvXmlEqualNoCase(attribute->name, name)) continue;
    attribute->value.Assign(value ? std::u16string_view(value) : std::u16string_view());
    // Null and an empty string both store empty text; only this flag tells them apart.
    attribute->hasValue = value != nullptr;
    attribute->quote = u'"';
    found = true;
  }
  return found;
}

void PVXmlElement::SetAttribute(std::u16string_view name, const PVWChar* value) {
  if (UpdateAttribute(name, value)) return;
  auto added = std::make_unique<PVXmlAttribute>();
  added->name = name;
  added->value.Assign(value ? std::u16string_view(value) : std::u16string_view());
  added->hasValue = value != nullptr;
  AppendAttribute(added.release());
}

void PVXmlElement::AppendAttribute(PVXmlAttribute* attribute) {
  // Holds the attribute while Append allocates its cell, so that it is deleted if that throws.
  std::unique_ptr<PVXmlAttribute> owned(attribute);
  attributes_.Append(attribute);
  owned.release();
}

bool PVXmlElement::HasDirectText() const { return !directText(firstChild_).empty(); }

std::u16string PVXmlElement::GetText() const {
  if (pvXmlIsEmptyElementName(name_)) return GetLabel();
  return directText(firstChild_);
}

// The result is not empty on any path, so callers that test for empty text stop at a label.
std::u16string PVXmlElement::GetLabel() const {
  for (std::u16string_view name : {u"alt", u"src", u"href", u"class"}) {
    const PVWChar* value = GetAttribute(name);
    if (!value) continue;
    bool inSpace = true;
    std::u16string label = pvXmlNormalizeText(value, inSpace);
    // The first attribute with a value decides. An alt that normalises to nothing gives
    // "(UNKNOWN)" even if there is a src.
    return label.empty() ? std::u16string(kUnknownLabel) : label;
  }
  for (PVXmlNode* sibling = GetNext(); sibling; sibling = sibling->GetNext()) {
    // Text nodes beside the element are passed over; only sibling elements are asked.
    if (!sibling->IsElement()) continue;
    std::u16string text = static_cast<PVXmlElement*>(sibling)->FindText(false, false);
    if (!text.empty()) return text;
  }
  return std::u16string(kUnknownLabel);
}

std::u16string PVXmlElement::GetSubtreeText() const {
  if (pvXmlIsEmptyElementName(name_)) return GetLabel();
  return normalizedTextOf(*this);
}

// The outer call (false, false) looks for real text first and repeats with labelPass set only if
// there is none. For an A holding an IMG with alt "x" and a B with "hi", the IMG yields nothing in
// the first round and the result is "hi"; without the B, the second round gives "x".
std::u16string PVXmlElement::FindText(bool secondPass, bool labelPass) const {
  if (pvXmlIsEmptyElementName(name_) && (!secondPass || labelPass)) return GetLabel();
  for (const PVXmlNode* child = firstChild_; child; child = child->GetNext()) {
    if (child->IsElement()) {
      const auto* element = static_cast<const PVXmlElement*>(child);
      std::u16string text = element->HasDirectText() ? element->GetSubtreeText() : element->FindText(true, labelPass);
      if (!text.empty()) return text;
    } else if (child->IsText()) {
      std::u16string text = normalizedTextOf(*child);
      if (!text.empty()) return text;
    }
  }
  // Nested calls have secondPass set and the repeat has labelPass set, so the search is repeated
  // once at most.
  if (!secondPass && !labelPass) return FindText(false, true);
  return {};
}

// Tests the starting node too, but does not descend into children.
PVXmlElement* pvXmlFindElement(PVXmlNode* node, const PVWChar* name) {
  for (; node; node = node->GetNext()) {
    if (!node->IsElement()) continue;
    auto* element = static_cast<PVXmlElement*>(node);
    if (!name || pvXmlEqualNoCase(element->GetName(), name)) return element;
  }
  return nullptr;
}
