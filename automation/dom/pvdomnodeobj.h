#pragma once

#include "automation/dom/pvautomationbase.h"
#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// The base of the DOM node classes: one dispatch over the DOMNode members
// for all of them, each class naming its own dual interface and nodeType.
// Destruction leaves the document's maps and list first; an object of a
// node in a free-standing tree releases that tree when nothing else refers
// into it.
class PVDOMNodeObj : public PVAutomationObject<PVDOMNodeObj>, public PVAutomationBase {
public:
  static constexpr IID kInterface = IID_DOMNode;
  static std::span<const PVMember<PVDOMNodeObj>> Members();

  ~PVDOMNodeObj() override;

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDispatchObject::AddRef(); }
  ULONG Release() override { return PVDispatchObject::Release(); }

  // The model node this object stands for from here on, marked as
  // observed; the document's maps are the caller's.
  void Bind(PVNode* node) { BindNode(node); }

protected:
  void* QueryOtherInterface(REFIID riid) override;
  HRESULT MissingMember(ITypeInfo& type, DISPID id, WORD) override;
};

// A node class: its dual interface and its nodeType.
template <const IID& Interface, LONG NodeType>
class PVDOMNodeClass : public PVDOMNodeObj {
public:
  LONG GetNodeType() const override { return NodeType; }

protected:
  REFIID DualInterface() const override { return Interface; }
};
