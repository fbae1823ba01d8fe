#include "automation/dom/pvautomationbase.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationsupport.h"
#include "base/memory/pvheap.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "platform/com/pvbstr.h"

#include <vector>

namespace {

constexpr LONG kElementType = 1;
constexpr LONG kDocumentType = 9;

// The names of text, comments, CDATA sections, character references and
// fragments begin with "#"; elements, processing instructions and entity
// references never do.
bool isHashName(std::u16string_view name) { return !name.empty() && name.front() == u'#'; }

// Whether the object's nodeName is the name; false when it has none.
HRESULT nameOfObjectIs(IDispatch* object, std::u16string_view name, bool& matches) {
  matches = false;
  PVAutomationBase* own = PVAutomationBase::OwnObject(object);
  if (!own) return E_UNEXPECTED;
  BSTR text = nullptr;
  const HRESULT hr = own->GetNodeName(&text);
  if (SUCCEEDED(hr) && text) matches = pvBstrView(text) == name;
  SysFreeString(text);
  return hr;
}

// Whether elements have the name: under a compiled document type an
// element's name follows from its element id alone, so each id is asked
// once; under a schema the prefix is the element's own.
class ElementNameTest {
public:
  ElementNameTest(const PVDocument* model, std::u16string_view name)
      : model_(model), name_(name), byId_(model && model->GetDocType() &&
                                          model->GetDocType()->GetKind() == PVDocType::kCompiled) {}

  // False when the element has no name.
  bool Matches(const PVNode& element, bool& matches) {
    const PVInt16 id = element.GetElementId();
    if (byId_ && id >= 0 && std::size_t(id) < known_.size() && known_[id] != kUnknown) {
      matches = known_[id] == kSame;
      return true;
    }
    PVWChar* text = model_ ? model_->GetElementName(&element) : nullptr;
    if (!text) return false;
    matches = name_ == std::u16string_view(text);
    pvFree(text);
    if (byId_ && id >= 0) {
      if (std::size_t(id) >= known_.size()) known_.resize(std::size_t(id) + 1, kUnknown);
      known_[id] = matches ? kSame : kOther;
    }
    return true;
  }

private:
  enum Known : unsigned char { kUnknown, kSame, kOther };
  const PVDocument* model_;
  std::u16string_view name_;
  bool byId_;
  std::vector<Known> known_;
};

}  // namespace

HRESULT PVAutomationBase::NamedChild(std::u16string_view name, long position, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (position < 1) return S_OK;
  const LONG type = GetNodeType();
  if ((type == kElementType || type == kDocumentType) && !isHashName(name)) return NamedModelChild(name, position, out);
  return NamedChildBySiblings(name, position, out);
}

HRESULT PVAutomationBase::NamedChildBySiblings(std::u16string_view name, long position, IDispatch** out) {
  PVComPtr<IDispatch> child;
  HRESULT hr = GetFirstChild(child.Put());
  for (long seen = 0; SUCCEEDED(hr) && child;) {
    bool matches = false;
    hr = nameOfObjectIs(child.Get(), name, matches);
    if (SUCCEEDED(hr) && matches && ++seen == position) {
      *out = child.Detach();
      return S_OK;
    }
    PVAutomationBase* own = SUCCEEDED(hr) ? OwnObject(child.Get()) : nullptr;
    PVComPtr<IDispatch> next;
    if (own) hr = own->GetNextSibling(next.Put());
    child = std::move(next);
  }
  return hr;
}

HRESULT PVAutomationBase::NamedModelChild(std::u16string_view name, long position, IDispatch** out) {
  PVNode* node = GetNode();
  if (!node) return pvNodeInvalid();
  ElementNameTest elementNames(ModelDocument(), name);
  long seen = 0;
  for (PVNode* child = node->FirstChildWithMarkers(); child; child = child->NextSiblingWithMarkers()) {
    // Text between the children, its markers among them, is "#text".
    if (child->IsTextMarker()) continue;
    // The sibling chain ends at a node no object is made for.
    if (!PVDocumentObj::MakesObjectFor(*child)) return S_OK;
    bool matches = false;
    if (child->IsElement()) {
      if (!elementNames.Matches(*child, matches)) return pvReportAutomationError(u"Error: element node is invalid.");
    } else if (child->GetKind() == kKindPI || child->GetKind() == kKindEntityRef) {
      PVComPtr<IDispatch> object;
      HRESULT hr = WrapNode(child, object.Put());
      if (SUCCEEDED(hr) && object) hr = nameOfObjectIs(object.Get(), name, matches);
      if (FAILED(hr)) return hr;
    }
    if (matches && ++seen == position) return WrapNode(child, out);
  }
  return S_OK;
}
