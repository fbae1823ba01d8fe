#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string_view>

class PVWideBuffer;
class PVXmlElement;
class PVXmlMarkupSink;

// A node of the light XML tree: an element, a text or an opaque piece of
// markup. Nodes are heap objects linked to their parent and siblings; an
// element owns its children, and a node that is destroyed takes itself out
// of its parent's chain.
class PVXmlNode {
public:
  PVXmlNode() = default;
  virtual ~PVXmlNode();
  PVXmlNode(const PVXmlNode&) = delete;
  PVXmlNode& operator=(const PVXmlNode&) = delete;

  virtual void Destroy() { delete this; }
  virtual bool IsElement() const { return false; }
  virtual bool IsMarkup() const { return false; }
  virtual bool IsText() const { return false; }
  // Elements take the child out of their chain; other nodes have no children.
  virtual void RemoveChild(PVXmlNode*) {}
  // Takes the node out of its parent's chain and clears its links.
  virtual void Unlink();
  // Elements: the node becomes the first child.
  virtual void SetFirstChild(PVXmlNode*) {}
  // Appends the node's markup, with every line end written CR LF.
  virtual void WriteTo(PVWideBuffer& buffer) const;
  // The markup as it stands (no line-end conversion, attributes without a
  // value written with an empty one) into the buffer with its terminator;
  // the length written, or -1 when it does not fit.
  virtual int FormatInto(PVWChar* buffer, std::size_t size) const;
  // Adds the length of the unchanged text of the node (and its subtree).
  virtual void RawTextLength(std::size_t&) const {}
  // Adds the length of the normalised text; inSpace carries from node to node.
  virtual void TextLength(std::size_t&, bool&) const {}
  virtual void CopyRawText(PVWChar*&) const {}
  virtual void CopyText(PVWChar*&, bool&) const {}

  // Links the node right after this one, with this node's parent.
  void InsertAfter(PVXmlNode* node);

  PVXmlNode* GetNext() const { return next_; }
  PVXmlNode* GetPrevious() const { return previous_; }
  PVXmlElement* GetParent() const { return parent_; }

  // The pieces of the node's markup, in order.
  virtual void WriteMarkup(PVXmlMarkupSink& sink) const = 0;

private:
  friend class PVXmlElement;

  PVXmlNode* next_ = nullptr;
  PVXmlNode* previous_ = nullptr;
  PVXmlElement* parent_ = nullptr;
};

// Where the writer puts the pieces of markup.
class PVXmlMarkupSink {
public:
  virtual ~PVXmlMarkupSink() = default;
  virtual void Put(std::u16string_view piece) = 0;
  // The file form (WriteTo) or the plain form (FormatInto).
  virtual bool ForFile() const = 0;
};
