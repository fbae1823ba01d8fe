#pragma once

#include "automation/application/pvvariantproperties.h"
#include "automation/document/pvcustomproperties.h"
#include "automation/document/pveditgroup.h"
#include "automation/dom/pvautomationbase.h"
#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"
#include "platform/com/pvconnectionpoint.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class PVAttrNode;
class PVDOMNodeObj;
class PVMacroEditBracket;

// The Document object (coclass Document, interface _Document over
// _DOMDocument over DOMNode) of one open document: the DOM node of its
// root, the owner of its automation record and the container of the
// DocumentEvents connection point. The record: the node objects by node and
// the nodes by their DOMNode interface (plain pointers, no references),
// and the list of every object it handed out, which it cuts off from the
// document when the document closes (SetDetached) and orphans when it goes.
// Its own members are in automation/document; those not built answer
// E_NOTIMPL.
class PVDocumentObj final : public PVAutomationObject<PVDocumentObj>,
                            public PVAutomationBase,
                            public IConnectionPointContainer,
                            public IPVEditGroup {
public:
  static constexpr IID kInterface = IID__Document;
  static std::span<const PVMember<PVDocumentObj>> Members();

  explicit PVDocumentObj(PVDocLink* document);
  // Disconnects.
  ~PVDocumentObj() override;
  // The document goes: the object and everything it handed out keep
  // neither the document link nor their nodes; they answer their errors.
  void Disconnect();

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDispatchObject::AddRef(); }
  ULONG Release() override { return PVDispatchObject::Release(); }

  // The edits of a component between Begin and End: one undo step of the
  // document, however many calls make them.
  HRESULT BeginEditGroup() override;
  HRESULT EndEditGroup() override;

  HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;
  // Calls the DocumentEvents method of that id (New 1, Open 2, Close 3) on
  // every advised sink.
  void FireEvent(DISPID event);

  // The root of the model document.
  PVNode* GetNode() const override;
  // The Document object is no member of its own list.
  void SetDocument(PVDocLink* document) override;
  // Cuts the object and everything it handed out off from the document.
  void SetDetached(bool detached) override;
  LONG GetNodeType() const override { return 9; }
  HRESULT GetParentNode(IDispatch** out) override;
  HRESULT GetNextSibling(IDispatch** out) override;
  HRESULT GetPreviousSibling(IDispatch** out) override;
  HRESULT CloneNode(bool deep, IDispatch** out) override;

  // The factory of node objects: the class by the node's kind (null for
  // kinds without one), bound to the node and entered into the maps.
  HRESULT CreateNodeObject(PVNode* node, IDispatch** out);
  // Whether the factory makes an object for the node's kind.
  static bool MakesObjectFor(const PVNode& node);

  // ---- The record ----
  PVDOMNodeObj* ObjectOf(PVNode* node) const;
  PVNode* NodeOf(IDispatch* node) const;
  void Join(PVAutomationBase* object);
  // The object's map entries and its place in the list go.
  void Forget(PVAutomationBase* object);
  // A model node of the document was deleted: the objects bound to it lose
  // their node, the node its map entries.
  void OnNodeDeleted(PVNode* node);
  std::size_t ObjectCount() const { return handedOut_.size(); }
  // The node object of one node stands for another from here on.
  void Rebind(PVNode* from, PVNode* to);
  // A node object made elsewhere (an attribute object) joins the maps.
  void Enter(PVNode* node, PVDOMNodeObj* object);

  // ---- The attribute nodes that have an owner element ----
  PVAttrNode* FindAttrNode(const PVNode* owner, const PVQName& name) const;
  void ListAttrNode(PVAttrNode* node);
  void UnlistAttrNode(PVAttrNode* node);
  // The element's attributes changed: its attribute nodes take its current
  // values, unless a write-back holds the refresh (PVAttrRefreshPause).
  void RefreshAttrNodesOf(PVNode* element);

  // Changes of the tree that no history records: text runs divided or
  // joined without a command (splitText, normalize) and observed nodes
  // destroyed. The node lists' cursors read the count.
  void NoteUnrecordedChange() { ++unrecordedChanges_; }
  std::uint64_t GetUnrecordedChanges() const { return unrecordedChanges_; }

  // The custom document properties (emptied when the document goes).
  PVCustomProperties& CustomProperties() { return customProperties_; }
  // The values of any type that scripts attach to the document (the
  // CustomProperties collection); they live as long as this object.
  PVVariantProperties& NameVariantProperties() { return nameVariantProperties_; }

  // The levels of display freeze that FormattingUpdating took on the
  // document's editor and has not released yet: taking one stops layout
  // and drawing, releasing one refreshes the displays; releasing down to
  // a count gives back the levels above it (what a macro left taken).
  int GetFormattingFreezes() const { return formattingFreezes_; }
  void TakeFormattingFreeze();
  void ReleaseFormattingFreeze();
  void ReleaseFormattingFreezesAbove(int levels);

  // Whether the tree operations ask the document type before they change
  // the document (the DOMEnforceValid setting).
  bool GetEnforceValid() const { return enforceValid_; }
  void SetEnforceValid(bool on) { enforceValid_ = on; }

  // Deletes the scratch document that holds the node when the node's tree
  // is a free-standing one that no automation object refers into any more.
  static void ReleaseScratchTreeOf(PVNode* node);

protected:
  void* QueryOtherInterface(REFIID riid) override;
  HRESULT MissingMember(ITypeInfo& type, DISPID id, WORD) override;

private:
  PVDocLink* link_;
  std::unordered_map<PVNode*, PVDOMNodeObj*> objectOfNode_;
  std::unordered_map<IDispatch*, PVNode*> nodeOfInterface_;
  std::unordered_set<PVAutomationBase*> handedOut_;
  std::vector<PVAttrNode*> attrNodes_;
  PVConnectionPoint events_;
  PVCustomProperties customProperties_;
  PVVariantProperties nameVariantProperties_;
  int formattingFreezes_ = 0;
  int editGroups_ = 0;  // the nesting of Begin and End
  std::unique_ptr<PVMacroEditBracket> editBracket_;
  std::uint64_t unrecordedChanges_ = 0;
  bool enforceValid_ = false;
};

// Holds the refresh of attribute nodes from their elements while it lives
// (one switch of the process): a write-back changes the element from the
// node, which keeps the value it had.
class PVAttrRefreshPause {
public:
  PVAttrRefreshPause();
  ~PVAttrRefreshPause();
  PVAttrRefreshPause(const PVAttrRefreshPause&) = delete;
  PVAttrRefreshPause& operator=(const PVAttrRefreshPause&) = delete;

private:
  bool was_;
};
