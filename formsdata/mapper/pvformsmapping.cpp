/*
 * Copies values between the items of a running form and the document nodes their paths name, in
 * either direction. pvTransferFormData is the way in: it turns down a transfer started from inside
 * another, checks node and form, takes the node lock and asks whether mapping is on. mapItems
 * notifies the form, fetches the editor's active document and hands over one item at a time;
 * transferItem finds the node and reads or writes its text or attribute. A failed call inside one
 * item ends that item alone, so one bad path does not stop the rest.
 */
#include "formsdata/mapper/pvformsmapping.h"

#include "formsdata/mapper/pvnodelock.h"
#include "forms/runtime/pviqftform.h"
#include "forms/runtime/xpath/qfxpath.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvlatebound.h"
#include "platform/com/pvvariant.h"

#include <new>
#include <optional>
#include <string>

namespace {

using latebound::getLong;
using latebound::getObject;
using latebound::getText;

// The editor's identifiers that the mapper calls by.
constexpr CLSID kEditorApplication = pvGuid("3BBEE98D-742B-11D2-BD0A-00A024C36143");
constexpr IID kEditorApplicationInterface = pvGuid("3BBEE986-742B-11D2-BD0A-00A024C36143");

constexpr LONG kElementNode = 1;
constexpr LONG kTextNode = 3;
constexpr LONG kCDataNode = 4;

// Set while a transfer of this process is under way: a document change the
// mapper makes can ask for another transfer, which then returns at once.
bool gTransferring = false;

// Owns the flag for one pass. It is made only after the flag was found clear, so a nested call
// that is turned down never clears the flag of the transfer around it.
class TransferGuard {
public:
  TransferGuard() { gTransferring = true; }
  ~TransferGuard() { gTransferring = false; }
  TransferGuard(const TransferGuard&) = delete;
  TransferGuard& operator=(const TransferGuard&) = delete;
};

// Ties the node lock to a scope. The destructor calls Release even when Acquire failed; that does
// nothing then, since Release first checks that the lock is held.
class LockHeld {
public:
  explicit LockHeld(PVNodeLock& lock) : lock_(lock), held_(lock.Acquire()) {}
  ~LockHeld() { lock_.Release(); }
  LockHeld(const LockHeld&) = delete;
  LockHeld& operator=(const LockHeld&) = delete;
  bool Held() const { return held_; }

private:
  PVNodeLock& lock_;
  bool held_;
};

// A text argument of a late-bound call, freed with the holder.
class TextArg {
public:
  explicit TextArg(const std::u16string& text) {
    VariantInit(&value_);
    value_.vt = VT_BSTR;
    value_.bstrVal = pvAllocBstr(text);
  }
  ~TextArg() { VariantClear(&value_); }
  TextArg(const TextArg&) = delete;
  TextArg& operator=(const TextArg&) = delete;
  const VARIANT& Get() const { return value_; }

private:
  VARIANT value_;
};

// Lends the object to one call: no reference is added, so the result must not go to VariantClear,
// and the caller has to keep the object alive until the call returns.
VARIANT objectArg(IDispatch* object) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_DISPATCH;
  value.pdispVal = object;
  return value;
}

// An unreadable type comes back as nullopt, which is unequal to every node type, so a test such as
// nodeType(node) != kElementNode also turns away a node that cannot be asked.
std::optional<LONG> nodeType(IDispatch* node) {
  LONG type = 0;
  if (FAILED(getLong(node, u"nodeType", type))) return std::nullopt;
  return type;
}

// The concatenated values of the node's direct text children.
std::optional<std::u16string> readText(IDispatch* node) {
  std::u16string text;
  PVComPtr<IDispatch> child;
  if (FAILED(getObject(node, u"firstChild", child))) return std::nullopt;
  while (child) {
    const std::optional<LONG> type = nodeType(child.Get());
    if (!type) return std::nullopt;
    // Elements, comments and CDATA sections add nothing: a node holding x, a comment, an element b
    // and y reads as "xy".
    if (*type == kTextNode) {
      std::u16string value;
      if (FAILED(getText(child.Get(), u"nodeValue", value))) return std::nullopt;
      text += value;
    }
    PVComPtr<IDispatch> next;
    if (FAILED(getObject(child.Get(), u"nextSibling", next))) return std::nullopt;
    child = std::move(next);
  }
  return text;
}

// Replaces the node's own text by `value`: the text and CDATA children
// before its first element go, a new text node takes their place before
// that element (at the end when it has none); comments, processing
// instructions and everything from the first element on stay. Text equal
// to what is there changes nothing.
void writeText(IDispatch* node, IDispatch* document, const std::u16string& value) {
  // A failed read does not count as equal, so the write is still tried. Returning before a node is
  // made keeps an unchanged value out of the undo history.
  if (const std::optional<std::u16string> current = readText(node); current && *current == value) return;
  if (!document) return;
  PVComPtr<IDispatch> text;
  TextArg data(value);
  // The new node is made before any old one is removed, so a document that cannot make it leaves
  // the old text in place.
  if (FAILED(getObject(document, u"createTextNode", text, {data.Get()})) || !text) return;
  PVComPtr<IDispatch> child;
  if (FAILED(getObject(node, u"firstChild", child))) return;
  PVComPtr<IDispatch> unused;
  while (child) {
    const std::optional<LONG> type = nodeType(child.Get());
    if (!type) return;
    if (*type == kElementNode) {
      // The walk ends here, so text behind the first element is kept: x, comment, b, y written
      // with "fresh" becomes comment, fresh, b, y.
      getObject(node, u"insertBefore", unused, {objectArg(text.Get()), objectArg(child.Get())});
      return;
    }
    // Fetched before the removal, since a removed child no longer leads to its siblings.
    PVComPtr<IDispatch> next;
    if (FAILED(getObject(child.Get(), u"nextSibling", next))) return;
    if ((*type == kTextNode || *type == kCDataNode) && FAILED(getObject(node, u"removeChild", unused, {objectArg(child.Get())})))
      return;
    child = std::move(next);
  }
  getObject(node, u"appendChild", unused, {objectArg(text.Get())});
}

std::u16string readAttribute(IDispatch* node, const std::u16string& name) {
  std::u16string value;
  if (nodeType(node) != kElementNode) return value;
  TextArg attribute(name);
  // A failed read gives an empty string, which the item then receives; a failed readText leaves
  // the item as it was.
  if (FAILED(getText(node, u"getAttribute", value, {attribute.Get()}))) value.clear();
  return value;
}

void writeAttribute(IDispatch* node, const std::u16string& name, const std::u16string& value) {
  if (nodeType(node) != kElementNode) return;
  TextArg attribute(name);
  TextArg text(value);
  std::u16string unused;
  getText(node, u"setAttribute", unused, {attribute.Get(), text.Get()});
}

// Takes over the string: the caller's BSTR is freed here and must not be used afterwards.
std::u16string takeText(BSTR text) {
  std::u16string taken(pvBstrView(text));
  SysFreeString(text);
  return taken;
}

void transferItem(bool toDocument, IQFTItem& item, IDispatch* context, IDispatch* document) {
  BSTR path = nullptr;
  if (FAILED(item.get_XPath(&path))) return;
  const std::u16string itemPath = takeText(path);
  if (itemPath.empty()) return;
  const QFXPathTarget target = qfSplitXPath(itemPath);
  PVComPtr<IDispatch> node;
  if (!qfWalkXPath(context, target.elementPath, QFStepNumber::kLeadingDigits, node) || !node) return;
  if (toDocument) {
    BSTR value = nullptr;
    if (FAILED(item.get_Value(&value))) return;
    const std::u16string text = takeText(value);
    if (target.attribute.empty()) writeText(node.Get(), document, text);
    else writeAttribute(node.Get(), target.attribute, text);
    return;
  }
  std::u16string value;
  if (target.attribute.empty()) {
    const std::optional<std::u16string> text = readText(node.Get());
    if (!text) return;
    value = *text;
  } else {
    value = readAttribute(node.Get(), target.attribute);
  }
  // An input string stays the caller's under COM rules, so it is freed here whatever put_Value
  // answers.
  BSTR given = pvAllocBstr(value);
  item.put_Value(given);
  SysFreeString(given);
}

// The editor's active document, through its Application object; false when
// the application cannot be reached.
bool activeDocument(PVComPtr<IDispatch>& document) {
  PVComPtr<IUnknown> made;
  if (FAILED(CoCreateInstance(kEditorApplication, nullptr, CLSCTX_ALL, IID_IUnknown, made.PutVoid())) || !made)
    return false;
  if (FAILED(OleRun(made.Get()))) return false;
  PVComPtr<IDispatch> application;
  if (FAILED(made->QueryInterface(kEditorApplicationInterface, application.PutVoid())) || !application) return false;
  return SUCCEEDED(getObject(application.Get(), u"ActiveDocument", document));
}

// A form without an items interface or without items counts as processed: the result is 1 and no
// notification is sent.
int mapItems(bool toDocument, IDispatch* form, IQFTForm& runningForm, IDispatch* node) {
  PVComPtr<IQFTItems> items;
  if (FAILED(form->QueryInterface(IID_IQFTItems, items.PutVoid())) || !items) return 1;
  LONG count = 0;
  if (FAILED(items->get_Count(&count)) || count <= 0) return 1;
  if (toDocument) runningForm.BeforePutFormDataToDocument(node);
  PVComPtr<IDispatch> document;
  if (!activeDocument(document)) return 0;
  for (LONG i = 0; i < count; ++i) {
    PVComPtr<IQFTItem> item;
    if (FAILED(items->Item(i, item.Put())) || !item) continue;
    transferItem(toDocument, *item.Get(), node, document.Get());
  }
  // In this direction the form is told after its items have received their values.
  if (!toDocument) runningForm.BeforePutDocumentDataToForm(node);
  return 1;
}

}  // namespace

int pvTransferFormData(bool toDocument, IDispatch* form, IDispatch* node, PVNodeLock& lock) {
  // Tested ahead of the lock, which would not serve here: Acquire on the same object answers true
  // at once, and another mapper's lock in this process would wait out its whole bound.
  if (gTransferring) return 0;
  PVComPtr<IUnknown> domNode;
  // The queried pointer only proves that the object is a DOM node; later calls go through its
  // dispatch interface.
  if (!node || FAILED(node->QueryInterface(kQFDomNodeInterface, domNode.PutVoid())) || !domNode) return 0;
  if (!form) return 0;
  // Locals go in reverse order: the lock is released before the two references below, and the flag
  // is cleared last.
  const TransferGuard transferring;
  const PVComPtr<IDispatch> heldNode = PVComPtr<IDispatch>::Share(node);
  const PVComPtr<IDispatch> heldForm = PVComPtr<IDispatch>::Share(form);
  const LockHeld held(lock);
  if (!held.Held()) return 0;
  PVComPtr<IQFTForm> runningForm;
  if (FAILED(form->QueryInterface(IID_IQFTForm, runningForm.PutVoid())) || !runningForm) return 0;
  LONG enabled = 0;
  if (FAILED(runningForm->get_MappingEnabled(&enabled)) || enabled == 0) return 0;
  try {
    return mapItems(toDocument, form, *runningForm.Get(), node);
  } catch (const std::bad_alloc&) {
    // The lock and the references go once, as after any other pass.
    return 0;
  }
}
