#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/nodes/pvextraattrs.h"

// The content validator a document builder attaches to an open element.
class PVContentValidator {
public:
  virtual ~PVContentValidator() = default;
};

// Namespace answers for prefixes that no open element declares (set by the
// validation run from the document being checked).
class PVNamespaceContext {
public:
  virtual ~PVNamespaceContext() = default;
  virtual const PVWChar* NamespaceOfPrefix(std::u16string_view prefix) = 0;
};

// Every element open during a parse, with what the builder attached to it,
// resolving namespace prefixes through the open elements.
class PVElementScopeStack {
public:
  struct Entry {
    PVInt32 elementId;
    std::unique_ptr<PVContentValidator> validator;
    std::unique_ptr<PVExtraAttrs> extraAttrs;
    bool emptyTag;
  };

  // Takes ownership of the validator and the extra attributes (even when the push is dropped).
  void Push(PVInt32 elementId, PVContentValidator* validator, PVExtraAttrs* extraAttrs, bool emptyTag);
  void Pop();
  void PopAll();
  void Disable() { enabled_ = false; }
  void Enable() { enabled_ = true; }
  bool Enabled() const { return enabled_; }

  int Count() const { return static_cast<int>(entries_.size()); }
  const Entry* Top() const { return entries_.empty() ? nullptr : &entries_.back(); }
  PVInt32 TopElementId() const;
  PVInt32 ParentElementId() const;
  PVContentValidator* TopValidator() const;
  bool TopEmptyTag() const;
  int IndexOf(PVInt32 elementId) const;
  PVInt32 InnermostEmptyTagElement() const;
  const PVWChar* NamespaceOfQName(std::u16string_view qualifiedName) const;

  void SetNamespaceContext(PVNamespaceContext* context) { context_ = context; }

private:
  bool enabled_ = true;
  std::vector<Entry> entries_;
  PVNamespaceContext* context_ = nullptr;  // not owned
};

// The process-wide stack.
PVElementScopeStack& pvElementScopeStack();
