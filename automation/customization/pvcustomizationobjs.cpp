/*
 * Serves the element roles kept in a document type's customization as a tree of read-only
 * automation objects. pvCreateCustomizations makes the root, whose four getters each make a
 * collection bound to the same document. A collection keeps no entries of its own: its handlers go
 * from the document to the editor to the document type and read what is there at that moment.
 * Items receive copied texts instead of pointers into the stores. The constexpr tables pair member
 * ids with handlers, and the Members functions hand those tables to the base class.
 */
#include "automation/customization/pvcustomizationobjs.h"

#include "automation/dom/pvdoclink.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pvdoceditor.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/customization/pvcustomizationstores.h"
#include "model/doctype/pvdoctype.h"
#include "platform/com/pvbstr.h"

#include <optional>
#include <utility>

// ---- Items ----

namespace {

template <class Item, std::size_t I>
HRESULT itemText(Item& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(self.texts[I]));
}

HRESULT listType(PVTreatAsListObj& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, self.listType); }

constexpr PVMember<PVTreatAsParagraphObj> kParagraphMembers[] = {
    {0x0, kGet, itemText<PVTreatAsParagraphObj, 0>},
    {0x1, kGet, itemText<PVTreatAsParagraphObj, 1>},
};

// Ids and text slots part ways after 0x0, because 0x1 is the numeric kind: id 0x2 reads slot 1,
// the list header, and id 0x5 reads slot 4, the definition.
constexpr PVMember<PVTreatAsListObj> kListMembers[] = {
    {0x0, kGet, itemText<PVTreatAsListObj, 0>}, {0x1, kGet, listType},
    {0x2, kGet, itemText<PVTreatAsListObj, 1>}, {0x3, kGet, itemText<PVTreatAsListObj, 2>},
    {0x4, kGet, itemText<PVTreatAsListObj, 3>}, {0x5, kGet, itemText<PVTreatAsListObj, 4>},
};

constexpr PVMember<PVTreatAsImageObj> kImageMembers[] = {
    {0x0, kGet, itemText<PVTreatAsImageObj, 0>}, {0x1, kGet, itemText<PVTreatAsImageObj, 1>},
    {0x2, kGet, itemText<PVTreatAsImageObj, 2>}, {0x3, kGet, itemText<PVTreatAsImageObj, 3>},
    {0x4, kGet, itemText<PVTreatAsImageObj, 4>},
};

constexpr PVMember<PVTogglingElementObj> kTogglingMembers[] = {
    {0x0, kGet, itemText<PVTogglingElementObj, 0>},
    {0x1, kGet, itemText<PVTogglingElementObj, 1>},
};

}  // namespace

// Each alias is its own instantiation of PVRoleItemObj, told apart by interface id, so paragraph
// and toggling items get different tables though both hold two texts. An explicit specialization
// must come before any use that would instantiate the member, so these stay above the code that
// creates items.
template <>
std::span<const PVMember<PVTreatAsParagraphObj>> PVTreatAsParagraphObj::Members() {
  return kParagraphMembers;
}
template <>
std::span<const PVMember<PVTreatAsListObj>> PVTreatAsListObj::Members() {
  return kListMembers;
}
template <>
std::span<const PVMember<PVTreatAsImageObj>> PVTreatAsImageObj::Members() {
  return kImageMembers;
}
template <>
std::span<const PVMember<PVTogglingElementObj>> PVTogglingElementObj::Members() {
  return kTogglingMembers;
}

// Being defined here and not in the header, this is instantiated just for the classes this file
// uses it with. Another source file calling it for a new class would need an explicit
// instantiation to link.
template <class T>
PVDocType* PVDocumentBoundObj<T>::GetDocType() const {
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  // Source mode counts as having no document type, so a collection reports its invalid-object
  // error there although the document is open.
  if (!editor || editor->IsSourceMode()) return nullptr;
  return editor->GetDocType();
}

namespace {

// A new object of the class set up before it is handed out.
template <class T, class Setup>
HRESULT create(IDispatch** out, Setup&& setup) {
  // The pointer for T::kInterface is written straight into out, so that interface has to be usable
  // as IDispatch.
  return pvCreateSetUpAutomationObject<T>(T::kInterface, reinterpret_cast<void**>(out), std::forward<Setup>(setup));
}

// The element's name when the document type knows the id.
std::optional<std::u16string> elementName(const PVDocType& doctype, PVInt16 id) {
  // Negative ids stop here and never reach the document type's lookup.
  if (id < 0 || !doctype.IsValidElementId(id)) return std::nullopt;
  PVQName name;
  doctype.ElementQName(name, id);
  return name.GetQualifiedName();
}

// For the secondary roles, where a missing element leaves one text empty. The main element of an
// entry goes through elementName instead, because without it there is no item at all.
std::u16string elementNameOrEmpty(const PVDocType& doctype, PVInt16 id) {
  return elementName(doctype, id).value_or(u"");
}

std::u16string attributeName(const PVDocType& doctype, PVInt16 id) {
  // AttributeName can give null, which must not reach the string constructor; that case and a
  // negative id both end as an empty text.
  const PVWChar* name = id >= 0 ? doctype.AttributeName(id) : nullptr;
  return name ? name : u"";
}

const PVCustomizationStores& storesOf(const PVDocType& doctype) { return doctype.GetCustomization(); }

// ---- Collections ----

template <class Collection, const char16_t* Invalid>
HRESULT collectionCount(Collection& self, PVInvokeArgs& args, LONG (*count)(const PVDocType&)) {
  const PVDocType* doctype = self.GetDocType();
  // A missing document type is an error and not a count of 0, so a script can tell it from a
  // customization without entries.
  if (!doctype) return pvReportAutomationError(Invalid);
  return args.GiveLong(S_OK, count(*doctype));
}

// The item for index i of the collection, or null (S_OK) when the index or
// its element lies outside the document type.
template <class Collection, const char16_t* Invalid, class Item, class Fill>
HRESULT collectionItem(Collection& self, PVInvokeArgs& args, Fill fill) {
  const PVDocType* doctype = self.GetDocType();
  if (!doctype) return pvReportAutomationError(Invalid);
  // This stack object just carries what fill writes and is not handed out. The object created
  // below is reference counted and outlives the call, so it gets copies of these fields; listType
  // stays 0 for items that are not lists.
  Item item;
  if (!fill(*doctype, args.Long(0), item)) return args.GiveDispatch(S_OK, nullptr);
  IDispatch* out = nullptr;
  const HRESULT hr = create<Item>(&out, [&](Item& made) {
    made.texts = item.texts;
    made.listType = item.listType;
  });
  return args.GiveDispatch(hr, out);
}

// Indexes count from 0: with 3 entries, 0 to 2 give an entry, while 3 and -1 give null. The
// pointer leads into the store itself, so use it within the call and do not keep it.
template <class Entries>
const typename Entries::value_type* entryAt(const Entries& entries, LONG i) {
  return i >= 0 && std::size_t(i) < entries.size() ? &entries[std::size_t(i)] : nullptr;
}

// Named arrays are needed because a string literal cannot be a template argument, while the
// address of a constant with static storage can.
constexpr char16_t kInvalidParagraphs[] = u"Error: invalid paragraphs object.";
constexpr char16_t kInvalidLists[] = u"Error: invalid lists object.";
constexpr char16_t kInvalidImages[] = u"Error: invalid images object.";
constexpr char16_t kInvalidToggling[] = u"Error: invalid toggling elements object.";

// The count includes entries whose element the document type does not know, so paragraphsItem can
// give null for an index below the count. Lists and images behave the same way.
HRESULT paragraphsCount(PVTreatAsParagraphsObj& self, PVInvokeArgs& args) {
  // The lambda must stay free of captures, since collectionCount takes a plain function pointer.
  return collectionCount<PVTreatAsParagraphsObj, kInvalidParagraphs>(
      self, args, [](const PVDocType& d) { return LONG(storesOf(d).paragraphs.size()); });
}

HRESULT paragraphsItem(PVTreatAsParagraphsObj& self, PVInvokeArgs& args) {
  return collectionItem<PVTreatAsParagraphsObj, kInvalidParagraphs, PVTreatAsParagraphObj>(
      self, args, [](const PVDocType& doctype, LONG i, PVTreatAsParagraphObj& item) {
        const PVParagraphEntry* entry = entryAt(storesOf(doctype).paragraphs, i);
        // An index out of range and an unknown element both end as an empty optional, so the
        // single test below covers them.
        const std::optional<std::u16string> name = entry ? elementName(doctype, entry->elementId) : std::nullopt;
        if (!name) return false;
        item.texts = {*name, elementNameOrEmpty(doctype, entry->parentId)};
        return true;
      });
}

HRESULT listsCount(PVTreatAsListsObj& self, PVInvokeArgs& args) {
  return collectionCount<PVTreatAsListsObj, kInvalidLists>(
      self, args, [](const PVDocType& d) { return LONG(storesOf(d).listElements.size()); });
}

HRESULT listsItem(PVTreatAsListsObj& self, PVInvokeArgs& args) {
  return collectionItem<PVTreatAsListsObj, kInvalidLists, PVTreatAsListObj>(
      self, args, [](const PVDocType& doctype, LONG i, PVTreatAsListObj& item) {
        const PVListElementEntry* entry = entryAt(storesOf(doctype).listElements, i);
        const std::optional<std::u16string> name = entry ? elementName(doctype, entry->GetListId()) : std::nullopt;
        if (!name) return false;
        item.listType = entry->GetKind();
        // Only the list element itself is required. A list with no definition term, for example,
        // still makes an item, with slot 3 empty.
        item.texts = {*name, elementNameOrEmpty(doctype, entry->GetListHeader()),
                      elementNameOrEmpty(doctype, entry->GetListItem()),
                      elementNameOrEmpty(doctype, entry->GetDefinitionTerm()),
                      elementNameOrEmpty(doctype, entry->GetDefinitionDefinition())};
        return true;
      });
}

HRESULT imagesCount(PVTreatAsImagesObj& self, PVInvokeArgs& args) {
  return collectionCount<PVTreatAsImagesObj, kInvalidImages>(
      self, args, [](const PVDocType& d) { return LONG(storesOf(d).images.size()); });
}

// An image with only an alternative source attribute reports that one.
HRESULT imagesItem(PVTreatAsImagesObj& self, PVInvokeArgs& args) {
  return collectionItem<PVTreatAsImagesObj, kInvalidImages, PVTreatAsImageObj>(
      self, args, [](const PVDocType& doctype, LONG i, PVTreatAsImageObj& item) {
        const PVImageEntry* entry = entryAt(storesOf(doctype).images, i);
        const std::optional<std::u16string> name = entry ? elementName(doctype, entry->elementId) : std::nullopt;
        if (!name) return false;
        // The plain source attribute wins when both are set. With sourceAttr -1 and
        // entitySourceAttr 7 the item names attribute 7; with both negative the source text is
        // empty and the item is still made.
        const PVInt16 source = entry->sourceAttr >= 0 ? entry->sourceAttr : entry->entitySourceAttr;
        item.texts = {*name, attributeName(doctype, source), attributeName(doctype, entry->heightAttr),
                      attributeName(doctype, entry->widthAttr), attributeName(doctype, entry->altTextAttr)};
        return true;
      });
}

HRESULT togglingCount(PVTogglingElementsObj& self, PVInvokeArgs& args) {
  return collectionCount<PVTogglingElementsObj, kInvalidToggling>(
      self, args, [](const PVDocType& d) { return LONG(storesOf(d).macroElements.size()); });
}

HRESULT togglingItem(PVTogglingElementsObj& self, PVInvokeArgs& args) {
  return collectionItem<PVTogglingElementsObj, kInvalidToggling, PVTogglingElementObj>(
      self, args, [](const PVDocType& doctype, LONG i, PVTogglingElementObj& item) {
        // These entries hold a qualified name instead of an element id, so nothing is checked
        // against the document type: the name is reported as stored, and an index below the count
        // has an item to show.
        const auto* entry = entryAt(storesOf(doctype).macroElements, i);
        if (!entry) return false;
        item.texts = {entry->first.GetQualifiedName(), entry->second};
        return true;
      });
}

// The element set as bold, italic or underline; null when none is.
template <const PVQName& (PVDocType::*Style)() const>
HRESULT styleElement(PVTogglingElementsObj& self, PVInvokeArgs& args) {
  const PVDocType* doctype = self.GetDocType();
  if (!doctype) return pvReportAutomationError(kInvalidToggling);
  const std::u16string& name = (doctype->*Style)().GetQualifiedName();
  if (name.empty()) {
    // VariantInit leaves the type at VT_EMPTY, so VT_NULL is set by hand; scripts then see null
    // and not an empty string.
    VARIANT null;
    VariantInit(&null);
    null.vt = VT_NULL;
    return args.GiveVariant(S_OK, null);
  }
  return args.GiveString(S_OK, pvAllocBstr(name));
}

constexpr PVMember<PVTreatAsParagraphsObj> kParagraphsMembers[] = {
    {0x0, kGet, paragraphsItem},
    {0x1, kGet, paragraphsCount},
};
constexpr PVMember<PVTreatAsListsObj> kListsMembers[] = {
    {0x0, kGet, listsItem},
    {0x1, kGet, listsCount},
};
constexpr PVMember<PVTreatAsImagesObj> kImagesMembers[] = {
    {0x0, kGet, imagesItem},
    {0x1, kGet, imagesCount},
};
// Ids 0x2 to 0x4 are answered by accessors of the document type itself, not by the macroElements
// store behind the first two, so a style element need not appear among the items.
constexpr PVMember<PVTogglingElementsObj> kTogglingElementsMembers[] = {
    {0x0, kGet, togglingItem},
    {0x1, kGet, togglingCount},
    {0x2, kGet, styleElement<&PVDocType::GetBoldElement>},
    {0x3, kGet, styleElement<&PVDocType::GetItalicElement>},
    {0x4, kGet, styleElement<&PVDocType::GetUnderlineElement>},
};

// ---- Customizations ----

template <class Collection>
HRESULT collection(PVCustomizationsObj& self, PVInvokeArgs& args) {
  // Only the document is checked, not its document type. In source mode the collection is still
  // handed out, and its own members then report the error.
  PVDocLink* document = self.GetDocument();
  if (!document) return pvReportAutomationError(u"Error: Invalid customizations object");
  IDispatch* out = nullptr;
  // Binding happens in the setup step, so no caller gets a collection without its document, which
  // would answer every call with an error.
  const HRESULT hr = create<Collection>(&out, [document](Collection& made) { made.SetDocument(document); });
  return args.GiveDispatch(hr, out);
}

constexpr PVMember<PVCustomizationsObj> kCustomizationsMembers[] = {
    {0x1, kGet, collection<PVTreatAsParagraphsObj>},
    {0x2, kGet, collection<PVTreatAsListsObj>},
    {0x3, kGet, collection<PVTreatAsImagesObj>},
    {0x4, kGet, collection<PVTogglingElementsObj>},
};

}  // namespace

// The spans point at constexpr tables with static storage, so they stay valid for the life of the
// program.
std::span<const PVMember<PVCustomizationsObj>> PVCustomizationsObj::Members() { return kCustomizationsMembers; }
std::span<const PVMember<PVTreatAsParagraphsObj>> PVTreatAsParagraphsObj::Members() { return kParagraphsMembers; }
std::span<const PVMember<PVTreatAsListsObj>> PVTreatAsListsObj::Members() { return kListsMembers; }
std::span<const PVMember<PVTreatAsImagesObj>> PVTreatAsImagesObj::Members() { return kImagesMembers; }
std::span<const PVMember<PVTogglingElementsObj>> PVTogglingElementsObj::Members() {
  return kTogglingElementsMembers;
}

// Looks at no document type: that waits until a member of a collection is called, so a
// Customizations object can be made in any view.
HRESULT pvCreateCustomizations(PVDocLink* document, IDispatch** out) {
  return create<PVCustomizationsObj>(out, [document](PVCustomizationsObj& made) { made.SetDocument(document); });
}
