#pragma once

#include "base/core/pvtypes.h"
#include "base/xml/pvxmllist.h"
#include "base/xml/pvxmlnode.h"

#include <string>
#include <string_view>

struct PVXmlAttribute;

// An element of the light XML tree: a name, attributes and children.
// Attribute names compare ignoring case (pvxmlchars.h).
class PVXmlElement : public PVXmlNode {
public:
  explicit PVXmlElement(std::u16string_view name = {});
  // Destroys the children and deletes the attributes.
  ~PVXmlElement() override;

  bool IsElement() const override { return true; }
  void RemoveChild(PVXmlNode* child) override;
  void SetFirstChild(PVXmlNode* node) override;
  void RawTextLength(std::size_t& count) const override;
  void TextLength(std::size_t& count, bool& inSpace) const override;
  void CopyRawText(PVWChar*& cursor) const override;
  void CopyText(PVWChar*& cursor, bool& inSpace) const override;
  void WriteMarkup(PVXmlMarkupSink& sink) const override;

  // A copy of the name; SCRIPT and STYLE make the content raw text.
  void SetName(std::u16string_view name);
  const std::u16string& GetName() const { return name_; }

  // The value of the first attribute of that name, owned by the element;
  // null when there is none or it has no value.
  const PVWChar* GetAttribute(std::u16string_view name) const;
  // The index of the last attribute of that name; false when none.
  bool FindAttribute(std::u16string_view name, int& index) const;
  // Null past the end.
  PVXmlAttribute* GetAttributeAt(int index) const;
  int GetAttributeCount() const { return attributes_.GetCount(); }
  // Every attribute of that name gets a copy of the value (none for null)
  // and the double quote; with none, a new attribute is appended.
  void SetAttribute(std::u16string_view name, const PVWChar* value);
  // The same for the attributes there are, adding none; false when there was none.
  bool UpdateAttribute(std::u16string_view name, const PVWChar* value);
  // Takes ownership; the reader keeps the attributes in file order.
  void AppendAttribute(PVXmlAttribute* attribute);

  // Links the node after the last child.
  void AppendChild(PVXmlNode* node);
  PVXmlNode* FirstChild() const { return firstChild_; }
  PVXmlNode* LastChild() const { return lastChild_; }

  // The empty-tag flag: without children the element is written "<a/>".
  void SetFlag(bool on) { emptyTag_ = on; }
  bool GetFlag() const { return emptyTag_; }
  // Set when an ancestor's end tag closed the element, which then had none.
  void SetImplicitlyClosed(bool on) { implicitlyClosed_ = on; }
  bool IsImplicitlyClosed() const { return implicitlyClosed_; }
  bool IsRawText() const { return rawText_; }
  // Elements outside the page structure are numbered 1, 2, ... in start-tag
  // order when read; 0 for the others.
  PVInt32 GetOrdinal() const { return ordinal_; }
  void SetOrdinal(PVInt32 ordinal) { ordinal_ = ordinal; }

  // For a name without end tag (BR, IMG ...) the label; otherwise the
  // normalised text of the direct text children.
  std::u16string GetText() const;
  // The alt, src, href or class attribute, else the text of a following
  // sibling, else "(UNKNOWN)".
  std::u16string GetLabel() const;
  // The label for a name without end tag, else the normalised text of the
  // whole subtree.
  std::u16string GetSubtreeText() const;
  // The first text found in the subtree (see GetLabel for elements without end tag).
  std::u16string FindText(bool secondPass, bool labelPass) const;

private:
  friend class PVXmlNode;  // InsertAfter keeps lastChild_

  bool HasDirectText() const;

  PVXmlNode* firstChild_ = nullptr;
  PVXmlNode* lastChild_ = nullptr;  // kept so that appending stays cheap
  std::u16string name_;
  bool implicitlyClosed_ = false;
  bool emptyTag_ = true;  // a new element is written as an empty tag until it has children
  bool rawText_ = false;
  PVXmlList<PVXmlAttribute> attributes_;
  PVInt32 ordinal_ = 0;
};

// From the node along its following siblings, the first element whose name
// equals the given one ignoring case (a null name accepts any); null when none.
PVXmlElement* pvXmlFindElement(PVXmlNode* node, const PVWChar* name);
