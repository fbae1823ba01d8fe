#pragma once

#include "model/nodes/pvelement.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

// One attribute value the parser reported for a start tag.
struct PVParsedAttr {
  PVInt16 attrId;
  PVInt32 order;  // 1 .. number of attributes the element type declares
  const PVWChar* value;
};

// An element (kind 9) that also keeps the values of the attributes its
// document type declares, packed: entries of (local index, text offset) into
// one value text in which every value ends with a 0. The offsets are 16 bits
// wide, so the values of one element total at most 65,535 units. Entries and
// text share one block of the node storage (none until the first value),
// found in a table beside the nodes: most elements never have a value, so an
// element without attributes pays nothing for the store and one with
// attributes a single cell of the size it needs and its slot in the table.
class PVAttrElement : public PVElement {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)
  friend class PVElement;

public:
  static constexpr PVUInt32 kKinds = kAttrElementKinds;

  explicit PVAttrElement(PVInt16 elementId = -1) : PVElement(elementId) { SetKind(kKindAttrElement); }
  PVAttrElement(const PVAttrElement& other);
  ~PVAttrElement();

  const PVWChar* GetSpecifiedValue(PVInt16 id, PVDocType* doctype) const;
  bool GetValueOrDefault(PVInt16 id, PVDocType* doctype, const PVWChar** value) const;
  bool SetAttrValue(PVInt16 id, PVDocType* doctype, const PVWChar* value);
  bool FindAttrValue(const PVQName& name, PVDocType* doctype, const PVWChar** value) const;
  bool GetAttrValue(const PVQName& name, PVDocType* doctype, const PVWChar** value) const;
  bool SetAttrValueByName(const PVQName& name, PVDocType* doctype, const PVWChar* value);
  bool FindAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar** value) const;
  bool GetAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar** value) const;
  bool SetAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar* value);
  void RemoveAttrAt(PVUInt16 i);
  void SetAttrsFromParser(std::span<const PVParsedAttr> items, PVDocType* doctype);
  using LocalValue = std::pair<PVInt16, std::u16string_view>;
  // The most units the values of an element take, each with its terminator
  // (the offsets are 16 bits wide).
  static constexpr std::size_t kMaxValueUnits = 0xFFFF;
  // The units values take in a store, each with its terminator.
  static std::size_t ValueUnits(std::span<const LocalValue> values);
  // The values of a start tag that an element of the type stores, by local
  // index and in start-tag order up to the first place not given, gathered
  // into `slots` (room for every item); their count. `contentRef`: a
  // CONREF attribute was given.
  static std::size_t GatherParsedValues(std::span<const PVParsedAttr> items, PVDocType* doctype, PVInt16 elementId,
                                        std::span<LocalValue> slots, bool& contentRef);
  // The gathered values of a new element, held by no store yet.
  void TakeParsedValues(std::span<const LocalValue> values, PVInt16 firstAttrId, bool contentRef);
  bool HasIdValue(PVDocType* doctype, bool matchCase, const PVWChar* text) const;
  // The specified declared attributes as name="value", separated by the
  // separator; new heap string.
  PVWChar* AttrListText(PVDocType* doctype, PVWChar separator) const;

protected:
  // Refinements of the element's attribute operations.
  PVUInt16 DoGetAttrCount() const {
    const Store* store = GetStore();
    return store ? store->count : 0;
  }
  PVInt16 DoGetAttrIdAt(PVUInt16 i, PVDocType* doctype) const;
  const PVWChar* DoGetAttrValueAt(PVUInt16 i) const;
  bool DoGetAttr(const PVQName& name, PVDocType* doctype, const PVWChar** value);
  bool DoGetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value);
  bool DoSetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value, PVNode* otherNode);
  bool DoRemoveAttr(const PVQName& name, PVDocType* doctype, PVNode* otherNode);
  void DoCopyAttrsFrom(PVElement* source, PVDocType* doctype, PVDocType* sourceDoctype);
  void DoTakeAttrsFrom(PVElement* source);

  // Refinements of the node operations.
  PVAttrElement* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const;
  void DoMarkChanged();
  int DoAccept(PVNodeFilter& filter);
  bool DoAcceptsAttr(const PVQName& name, PVDocType* doctype);

private:
  struct Entry {
    PVInt16 localIndex;
    PVUInt16 offset;
  };
  // The block: this header, `count` entries, then `units` units of value
  // text (every value with its terminator, in entry order). Elements whose
  // values came out equal share one block (ShareRecent), which none of them
  // changes in place while another holds it (WritableStore).
  struct Store {
    PVUInt16 count;
    PVUInt16 units;
    PVInt16 firstAttrId;  // the first attribute id of the element type, when known
    PVUInt16 holders;     // the elements that keep it, and kListed while the recent table does
    Entry* Entries() { return reinterpret_cast<Entry*>(this + 1); }
    const Entry* Entries() const { return reinterpret_cast<const Entry*>(this + 1); }
    PVWChar* Values() { return reinterpret_cast<PVWChar*>(Entries() + count); }
    const PVWChar* Values() const { return reinterpret_cast<const PVWChar*>(Entries() + count); }
    static std::size_t BytesFor(std::size_t count, std::size_t units) {
      return sizeof(Store) + count * sizeof(Entry) + units * sizeof(PVWChar);
    }
    std::size_t Bytes() const { return BytesFor(count, units); }
  };
  static constexpr PVUInt16 kListed = 0x8000;
  static constexpr PVUInt16 kMostHolders = kListed - 1;
  static Store* NewStore(std::size_t count, std::size_t units, PVInt16 firstAttrId);
  static Store* CopyOf(const Store& store);
  // Drops one holder; the last one frees the block.
  static void FreeStore(Store* store) noexcept;
  // The slot of the recent table that a store's values choose.
  static Store*& RecentSlot(const Store& store);
  // A store just built, or an equal recent one that takes one more holder
  // in its place (the built one then freed).
  static Store* ShareRecent(Store* built);
  // The store, held by this element alone and by no table, to change in place.
  Store* WritableStore();
  Store* GetStore() const { return AttrStoreHeld() ? FindStore() : nullptr; }
  Store* FindStore() const;
  // Frees the store held, if any, and keeps `store` (null for none).
  void ReplaceStore(Store* store);
  // Keeps `store` (null for none) in place of the one held, which the caller takes.
  void KeepStore(Store* store);
  // Replaces the store by one built from (local index, value) pairs.
  void Rebuild(std::span<const LocalValue> values, PVInt16 firstAttrId);
  void ExchangeStore(PVAttrElement& other);

  int IndexOfId(PVInt16 id, PVDocType* doctype) const;
  PVInt16 FirstAttrId(PVDocType* doctype) const;
  PVInt16 KnownFirstAttrId() const {
    const Store* store = GetStore();
    return store ? store->firstAttrId : PVInt16(-1);
  }
  // The current values with one changed: index `i` replaced by `value`
  // (removed when null), or a new one appended when i is past the end.
  void ChangeValue(std::size_t i, PVInt16 localIndex, const PVWChar* value, PVInt16 firstAttrId);
};
