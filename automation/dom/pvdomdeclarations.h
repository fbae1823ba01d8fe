#pragma once

#include "automation/dom/pvdomnamednodemap.h"
#include "automation/dom/pvdomnodelists.h"

#include <optional>
#include <string>

// A declaration as scripts see it (DOMEntity, nodeType 6, or DOMNotation,
// nodeType 12): a snapshot of its name and identifiers, with no document
// node behind it, that refuses every change.
class PVDOMDeclarationObj final : public PVAutomationObject<PVDOMDeclarationObj>, public PVAutomationBase {
public:
  struct Snapshot {
    std::u16string name;
    std::u16string publicId;
    std::u16string systemId;
    std::u16string notationName;
  };

  static constexpr IID kInterface = IID_DOMEntity;
  static std::span<const PVMember<PVDOMDeclarationObj>> Members();

  PVDOMDeclarationObj(bool entity, Snapshot snapshot) : entity_(entity), snapshot_(std::move(snapshot)) {}

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDispatchObject::AddRef(); }
  ULONG Release() override { return PVDispatchObject::Release(); }
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

  LONG GetNodeType() const override { return entity_ ? 6 : 12; }
  const Snapshot& Declared() const { return snapshot_; }
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT GetParentNode(IDispatch** out) override;
  HRESULT GetNextSibling(IDispatch** out) override;
  HRESULT GetPreviousSibling(IDispatch** out) override;
  HRESULT GetChildNodes(IDispatch** out) override;
  HRESULT InsertBefore(IDispatch* newChild, IDispatch* refChild, IDispatch** out) override;
  HRESULT RemoveChild(IDispatch* child, IDispatch** out) override;
  HRESULT ReplaceChild(IDispatch* newChild, IDispatch* oldChild, IDispatch** out) override;
  HRESULT CloneNode(bool deep, IDispatch** out) override;

protected:
  REFIID DualInterface() const override { return entity_ ? IID_DOMEntity : IID_DOMNotation; }
  void* QueryOtherInterface(REFIID riid) override;

private:
  bool entity_;
  Snapshot snapshot_;
};

// The read-only maps of the document type object: the entities the
// document can refer to (its own declarations and those of its document
// type's entity sets, in name order) and the notations its document type
// declares (in name order). Each map reads them once and again only after
// its document changed.
class PVDOMDeclarationMap final : public PVDOMNamedNodeMap {
public:
  explicit PVDOMDeclarationMap(bool entities) : entities_(entities) {}

  HRESULT Item(LONG index, IDispatch** out) override;
  HRESULT GetLength(LONG* out) override;
  HRESULT GetNamedItem(const PVQName& name, IDispatch** out) override;
  HRESULT SetNamedItem(IDispatch* node, bool byParts, IDispatch** out) override;
  HRESULT RemoveNamedItem(const PVQName& name, IDispatch** out) override;
  bool TakesNamespaces() const override { return false; }

private:
  const std::vector<PVDOMDeclarationObj::Snapshot>& Declarations() const;
  std::vector<PVDOMDeclarationObj::Snapshot> ReadDeclarations(PVDocument& document) const;
  HRESULT Give(PVDOMDeclarationObj::Snapshot snapshot, IDispatch** out);

  bool entities_;
  mutable std::vector<PVDOMDeclarationObj::Snapshot> declared_;
  mutable std::optional<PVDOMTreeStamp> readAt_;  // the document's state when declared_ was read
};
using PVDOMNamedNodeMapObj1 = PVDOMDeclarationMap;
using PVDOMNamedNodeMapObj2 = PVDOMDeclarationMap;
using PVDOMEntityObj = PVDOMDeclarationObj;
using PVDOMNotationObj = PVDOMDeclarationObj;

// A new entities (or notations) map of the object's document.
HRESULT pvGiveDeclarationMap(PVAutomationBase& over, bool entities, IDispatch** out);
