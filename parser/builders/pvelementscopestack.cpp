/*
 * Keeps the open elements of a parse on one process-wide stack, innermost last, each entry owning
 * its validator and extra attributes. Push and Pop do nothing to the entries while the stack is
 * disabled, and lookups read whatever is there. Searches run from the innermost element outwards,
 * and a lookup with no result gives -1, null or false.
 */
#include "parser/builders/pvelementscopestack.h"

#include <algorithm>

PVElementScopeStack& pvElementScopeStack() {
  static PVElementScopeStack stack;
  return stack;
}

void PVElementScopeStack::Push(PVInt32 elementId, PVContentValidator* validator,
                               PVExtraAttrs* extraAttrs, bool emptyTag) {
  // Ownership is taken before the enabled check, so both objects are freed even when no entry is
  // made.
  std::unique_ptr<PVContentValidator> ownedValidator(validator);
  std::unique_ptr<PVExtraAttrs> ownedExtra(extraAttrs);
  if (!enabled_) return;
  // Grown in steps of at least 25 entries and by the stack's own size past
  // that: a document nested thousands deep moves its entries a few times, not
  // once every 25 levels.
  if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.size() + std::max<std::size_t>(25, entries_.size()));
  entries_.push_back(Entry{elementId, std::move(ownedValidator), std::move(ownedExtra), emptyTag});
}

void PVElementScopeStack::Pop() {
  if (enabled_ && !entries_.empty()) entries_.pop_back();
}

void PVElementScopeStack::PopAll() {
  // A reset also turns a disabled stack back on, and drops the context that namespace lookups fall
  // back on.
  enabled_ = true;
  entries_.clear();
  context_ = nullptr;
}

PVInt32 PVElementScopeStack::TopElementId() const { return entries_.empty() ? -1 : entries_.back().elementId; }

PVInt32 PVElementScopeStack::ParentElementId() const {
  return entries_.size() < 2 ? -1 : entries_[entries_.size() - 2].elementId;
}

PVContentValidator* PVElementScopeStack::TopValidator() const {
  return entries_.empty() ? nullptr : entries_.back().validator.get();
}

bool PVElementScopeStack::TopEmptyTag() const { return !entries_.empty() && entries_.back().emptyTag; }

int PVElementScopeStack::IndexOf(PVInt32 elementId) const {
  // When an element is nested within its own type, the innermost index is returned.
  for (int i = Count() - 1; i >= 0; --i)
    if (entries_[i].elementId == elementId) return i;
  return -1;
}

PVInt32 PVElementScopeStack::InnermostEmptyTagElement() const {
  for (int i = Count() - 1; i >= 0; --i)
    if (entries_[i].emptyTag) return entries_[i].elementId;
  return -1;
}

const PVWChar* PVElementScopeStack::NamespaceOfQName(std::u16string_view qualifiedName) const {
  for (int i = Count() - 1; i >= 0; --i) {
    const PVExtraAttrs* extra = entries_[i].extraAttrs.get();
    if (!extra) continue;
    if (const PVWChar* ns = extra->NamespaceOfQName(qualifiedName)) return ns;
  }
  if (!context_) return nullptr;
  // The context is asked by prefix alone: "a:b" gives "a", and a name without a colon gives the
  // empty prefix.
  std::size_t colon = qualifiedName.find(u':');
  return context_->NamespaceOfPrefix(colon == std::u16string_view::npos ? std::u16string_view()
                                                                          : qualifiedName.substr(0, colon));
}
