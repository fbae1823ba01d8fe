#pragma once

#include "automation/dom/pvautomationbase.h"
#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"
#include "base/encoding/pvqname.h"
#include "platform/com/pvunknown.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PVDocType;

// What a list's answers were read from: the same stamp, the same sequence
// of nodes. Only lists over the open document's own tree have one: changes
// there pass its history, which the editor counts, or are counted by the
// Document object (text runs divided, observed nodes destroyed, the
// cursor's node among them); free-standing trees change directly.
struct PVDOMTreeStamp {
  const void* document = nullptr;
  std::uint64_t edits = 0;
  std::uint64_t unrecordedChanges = 0;
  bool operator==(const PVDOMTreeStamp&) const = default;
};

// The node lists (interface DOMNodeList): each lists nodes of the tree
// below the object it keeps (one reference), computed from the current
// tree at every call. A list keeps a cursor, its last answer with its
// index, and walks on from there while the tree is unchanged, so that a
// loop over item(i) reads the tree once.
class PVDOMNodeList : public PVAutomationObject<PVDOMNodeList>, public PVAutomationBase {
public:
  static constexpr IID kInterface = IID_DOMNodeList;
  static std::span<const PVMember<PVDOMNodeList>> Members();

  ~PVDOMNodeList() override;

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDispatchObject::AddRef(); }
  ULONG Release() override { return PVDispatchObject::Release(); }

  LONG GetNodeType() const override { return 0; }
  // The node of the kept object (the list's root).
  PVNode* GetNode() const override;
  // The object whose nodes the list holds; null for none.
  void BindList(IDispatch* owner);

  // Null with S_OK for an index outside the list.
  virtual HRESULT Item(LONG index, IDispatch** out) = 0;
  virtual HRESULT GetLength(LONG* out) = 0;

protected:
  void* QueryOtherInterface(REFIID riid) override;
  HRESULT MissingMember(ITypeInfo& type, DISPID id, WORD) override;
  PVAutomationBase* Owner() const { return OwnObject(owner_); }
  // The stamp of the tree the root lies in; none outside the open document.
  std::optional<PVDOMTreeStamp> CurrentStamp() const;

private:
  IDispatch* owner_ = nullptr;
};

// childNodes: the chain firstChild, nextSibling, ... of the kept object.
class PVDOMNodeListObj3 final : public PVDOMNodeList {
public:
  HRESULT Item(LONG index, IDispatch** out) override;
  HRESULT GetLength(LONG* out) override;

private:
  // The child at the index (null past the end), walking on from the cursor.
  HRESULT ChildAt(LONG index, PVComPtr<IDispatch>& child);

  std::optional<PVDOMTreeStamp> stamp_;
  LONG cursorIndex_ = -1;
  PVComPtr<IDispatch> cursorChild_;
};

// The nodes of the root's subtree (the root itself left out) that pass a
// test, in document order.
class PVDOMNodeWalkList : public PVDOMNodeList {
public:
  HRESULT Item(LONG index, IDispatch** out) override;
  HRESULT GetLength(LONG* out) override;

protected:
  // The tree may be read (its failure reported otherwise).
  virtual HRESULT CheckReadable() const = 0;
  virtual bool Counts(PVNode* node) = 0;
  // Whether answers may be kept between calls (not for what changes
  // without a command, such as the change flags).
  virtual bool KeepsCursor() const { return true; }

private:
  PVNode* NextCounted(PVNode* root, PVNode* from);
  // The stamp is current: the cursor may be used.
  bool CursorHolds();

  std::optional<PVDOMTreeStamp> stamp_;
  LONG cursorIndex_ = -1;
  PVNode* cursorNode_ = nullptr;
  std::optional<LONG> length_;
};

// getElementsByTagName(NS): the elements whose name under the document
// type matches the pattern ("*" matches any part).
class PVDOMNodeListObj4 final : public PVDOMNodeWalkList {
public:
  void SetFilter(const PVQName& pattern) { pattern_ = pattern; }

protected:
  HRESULT CheckReadable() const override;
  bool Counts(PVNode* node) override;

private:
  PVQName pattern_;
  // Whether the elements of an element type match, by type id.
  const PVDocType* matchedDocType_ = nullptr;
  std::vector<std::int8_t> matchesOfType_;
};

// ChangedNodes (no key: the nodes with change flags) and
// ChangedNodesbyKey (the nodes that carry a property of the key's name).
class PVDOMNodeListObj1 final : public PVDOMNodeWalkList {
public:
  void SetKey(std::u16string key) { key_ = std::move(key); }

protected:
  HRESULT CheckReadable() const override;
  bool Counts(PVNode* node) override;
  bool KeepsCursor() const override { return false; }

private:
  std::optional<std::u16string> key_;
};
using PVDOMNodeListObj2 = PVDOMNodeListObj1;

// Hands out a new list (made by the caller, or null when it could not be
// made) over the object, with the object's document and detached byte.
HRESULT pvGiveNodeList(PVAutomationBase& over, PVDOMNodeList* made, IDispatch** out);
