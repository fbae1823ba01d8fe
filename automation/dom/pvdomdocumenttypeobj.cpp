/*
 * Answers scripts' questions about a document's type and applies their additions to it. A member
 * handler takes its arguments by position, turns element and attribute names into ids through
 * lookUp, reads PVDocType, and converts internal codes to the type library's numbers. The document
 * type comes from WorkingDocument, which picks either the linked editor's document or, for objects
 * in new-document mode, the one named by the innermost PVNewDocumentTypeScope. Additions of
 * elements, inclusions and attributes end in Publish, which hands the document type to the
 * validator again. In new-document mode Publish leaves that to the scope's destructor, so such an
 * object is useful only while a scope is alive.
 */
#include "automation/dom/pvdomdocumenttypeobj.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdomdeclarations.h"
#include "automation/dom/pvdomnodemembers.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "engine/editor/pvdoceditor.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidator.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvreplacement.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvsafearray.h"

#include <array>
#include <new>
#include <string>
#include <vector>

namespace {

using Member = PVMember<PVDOMDocumentTypeObj>;

// The type library's enumerations by internal code, and back.
constexpr std::array<LONG, 16> kAttributeTypes = {0, 4, 5, 1, 2, 3, 10, 11, 6, 7, 8, 12, 13, 14, 15, 9};
// The index is the internal code and the entry is the public number. Internal code 3 (kImplied) is
// public 0, and public 1 (kRequiredDefault) is internal code 0.
constexpr std::array<LONG, 6> kDefaultKinds = {1, 5, 4, 0, 2, 3};
// Read the same way: internal 4 (kContentAny) is public 3 and internal 5 (kContentEmpty) is public
// 2.
constexpr std::array<LONG, 7> kContentKinds = {0, 1, 4, 5, 3, 2, 6};
constexpr PVUInt8 kImplied = 3;
constexpr PVUInt8 kContentAny = 4;
constexpr PVUInt8 kContentEmpty = 5;
constexpr LONG kRequiredDefault = 1;

template <std::size_t N>
LONG toEnum(const std::array<LONG, N>& table, PVUInt8 code) {
  // A code beyond the table gives -1, the same answer the members give for an unknown name.
  return code < N ? table[code] : -1;
}

template <std::size_t N>
std::optional<PVUInt8> fromEnum(const std::array<LONG, N>& table, LONG value) {
  // A linear search gives the reverse mapping, so the tables must not repeat a value: the first
  // match would hide a later one. With kAttributeTypes, public 8 is found at index 10.
  for (std::size_t code = 0; code < N; ++code)
    if (table[code] == value) return PVUInt8(code);
  return std::nullopt;
}

std::u16string textOf(BSTR text) { return std::u16string(pvBstrView(text)); }

// Null text is answered as empty text, so callers can pass on a model string without testing it.
HRESULT giveText(PVInvokeArgs& args, const PVWChar* text) { return args.GiveString(S_OK, pvAllocBstr(text ? text : u"")); }

// One-dimensional zero-based array of BSTR variants.
HRESULT giveNames(PVInvokeArgs& args, const std::vector<std::u16string>& names) {
  // An empty list still makes a valid array with no elements, so scripts can loop over the result
  // without a special case.
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, ULONG(names.size()));
  if (!array) return E_OUTOFMEMORY;
  for (LONG i = 0; i < LONG(names.size()); ++i) {
    VARIANT item;
    VariantInit(&item);
    item.vt = VT_BSTR;
    item.bstrVal = pvAllocBstr(names[std::size_t(i)]);
    // SafeArrayPutElement stores its own copy of the variant and its string, so the local one has
    // to be cleared on each pass or its BSTR would leak.
    SafeArrayPutElement(array, &i, &item);
    VariantClear(&item);
  }
  VARIANT result;
  VariantInit(&result);
  result.vt = VT_ARRAY | VT_VARIANT;
  result.parray = array;
  return args.GiveVariant(S_OK, result);
}

// The result of a name lookup. An attribute id of 0 or more implies a valid element id, and either
// one implies a non-null doctype, so callers test just the id they need before using doctype.
struct Names {
  PVDocType* doctype;
  PVInt16 element = -1;
  PVInt16 attribute = -1;
};

// The element (and attribute) ids of the names; -1 where unknown.
Names lookUp(PVDOMDocumentTypeObj& self, BSTR element, BSTR attribute = nullptr) {
  Names names{self.WorkingDocType()};
  if (!names.doctype) return names;
  // The element is resolved first because attribute ids are looked up within it; an unknown
  // element therefore leaves the attribute at -1 too.
  names.element = names.doctype->ElementIdByName(textOf(element).c_str());
  if (names.element < 0) {
    names.element = -1;
    return names;
  }
  if (attribute) names.attribute = names.doctype->AttributeIdByName(textOf(attribute).c_str(), names.element, true);
  if (names.attribute < 0) names.attribute = -1;
  return names;
}

// Walks the document type's chain of ids until a negative one. Elements with an empty name are
// left out, so a position in this list is not an element id.
std::vector<std::u16string> elementNames(const PVDocType* doctype) {
  std::vector<std::u16string> names;
  if (!doctype) return names;
  for (PVInt16 id = doctype->FirstElementId(); id >= 0; id = doctype->NextElementId(id))
    if (const PVWChar* name = doctype->ElementName(id); name && *name) names.emplace_back(name);
  return names;
}

// Relies on the attributes of one element having consecutive ids: with a first id of 40 and a
// count of 3 it reads 40, 41 and 42.
std::vector<std::u16string> attributeNames(const Names& names) {
  std::vector<std::u16string> out;
  if (names.element < 0) return out;
  const PVInt16 first = names.doctype->FirstAttributeId(names.element);
  // The count is asked for only when there is a first attribute; otherwise the loop would start
  // from a negative id.
  const PVInt32 count = first < 0 ? 0 : names.doctype->GetAttributeCount(names.element);
  for (PVInt32 i = 0; i < count; ++i)
    if (const PVWChar* name = names.doctype->AttributeName(PVInt16(first + i))) out.emplace_back(name);
  return out;
}

std::vector<std::u16string> enumeratedValues(const Names& names) {
  std::vector<std::u16string> out;
  if (names.attribute < 0) return out;
  const PVUInt8 type = names.doctype->GetAttributeType(names.attribute);
  constexpr PVUInt8 kNotation = 10;
  constexpr PVUInt8 kNameTokenGroup = 15;
  // Just these two internal types answer with a list of values; an attribute of another type gives
  // an empty list even if it is known.
  if (type != kNotation && type != kNameTokenGroup) return out;
  for (PVInt32 n = 0; n < names.doctype->GetValueCount(names.attribute); ++n)
    if (const PVWChar* value = names.doctype->GetValue(names.attribute, n)) out.emplace_back(value);
  return out;
}

// A parent or child list read as the document type keeps it: comments are
// skipped, a named entry that is no element ends it, other entries without
// a name are skipped.
std::vector<std::u16string> relatives(const Names& names, bool parents) {
  std::vector<std::u16string> out;
  if (names.element < 0) return out;
  const PVInt16* list = parents ? names.doctype->GetParents(names.element) : names.doctype->GetChildren(names.element);
  constexpr PVInt16 kComment = -2;
  // The condition only guards against a null list. The end is found by the break below, so for the
  // entries -2, 7 and then a named non-element, with 7 a valid element, the result is the name of
  // 7 alone.
  for (; list; ++list) {
    const PVInt16 id = *list;
    if (id == kComment) continue;
    const PVWChar* name = names.doctype->ElementName(id);
    // The sign is tested before IsValidElementId, so negative markers are never passed to it.
    const bool element = id >= 0 && names.doctype->IsValidElementId(id);
    if (!element) {
      if (name && *name) break;
      continue;
    }
    if (name && *name) out.emplace_back(name);
  }
  return out;
}

// An index below zero or past the end gives empty text, not an error. The sign is tested before
// the cast, since -1 as an unsigned size would be huge.
HRESULT giveAt(PVInvokeArgs& args, const std::vector<std::u16string>& list, LONG index) {
  return giveText(args, index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)].c_str() : u"");
}

// The comparison is exact, including letter case.
bool contains(const std::vector<std::u16string>& list, BSTR name) {
  const std::u16string wanted = textOf(name);
  for (const std::u16string& item : list)
    if (item == wanted) return true;
  return false;
}

// Shared by the two members that add an attribute, one with a list of values and one without.
// Arguments 0 to 4 are the element, the attribute, the help text, the type and the default type.
// Both names are checked before anything changes, so a reported error leaves the document type as
// it was.
HRESULT addAttribute(PVDOMDocumentTypeObj& self, PVInvokeArgs& args, const std::vector<std::u16string>& values,
                     BSTR defaultValue) {
  PVDocType* doctype = self.WorkingDocType();
  if (!doctype) return S_OK;
  const Names names = lookUp(self, args.String(0), args.String(1));
  if (names.element < 0) return pvReportAutomationError(u"Error: unknown element.");
  if (names.attribute >= 0) return pvReportAutomationError(u"Error: attribute exists.");
  const LONG type = args.Long(3);
  const LONG defaultType = args.Long(4);
  // Public type 8 becomes internal 10. A number outside 1 to 15, such as 20, falls back to
  // internal 0 and is not reported.
  const PVUInt8 internalType = type >= 1 && type <= 15 ? fromEnum(kAttributeTypes, type).value_or(0) : 0;
  // Public 1 becomes internal 0, and a number outside 1 to 5 becomes kImplied.
  const PVUInt8 internalDefault = defaultType >= 1 && defaultType <= 5 ? fromEnum(kDefaultKinds, defaultType).value_or(kImplied) : kImplied;
  // These pointers borrow the text of values, which must stay unchanged until AddAttribute has
  // returned.
  std::vector<const PVWChar*> pointers;
  for (const std::u16string& value : values) pointers.push_back(value.c_str());
  const std::u16string name = textOf(args.String(1));
  const std::u16string help = textOf(args.String(2));
  const std::u16string initial = textOf(defaultValue);
  // The required flag is taken from the public number the script passed, not from the converted
  // code; both describe the same choice because public 1 maps to internal 0.
  doctype->AddAttribute(names.element, name.c_str(), internalType, pointers.empty() ? nullptr : pointers.data(),
                        PVInt32(pointers.size()), internalDefault, initial.c_str(), defaultType == kRequiredDefault,
                        help.c_str());
  self.Publish();
  return S_OK;
}

// The strings of a one-dimensional array, its non-text elements skipped.
std::vector<std::u16string> stringsOf(const VARIANT& given) {
  std::vector<std::u16string> out;
  // Scripts may pass the array inside a variant held by reference; one such level is followed
  // before the type is tested.
  const VARIANT* v = given.vt == (VT_BYREF | VT_VARIANT) && given.pvarVal ? given.pvarVal : &given;
  if (!(v->vt & VT_ARRAY)) return out;
  // The array itself can also be by reference, in which case there is one more pointer to follow,
  // and it may be null.
  SAFEARRAY* array = (v->vt & VT_BYREF) ? (v->pparray ? *v->pparray : nullptr) : v->parray;
  LONG low = 0, high = -1;
  // Arrays with more than one dimension, or whose bounds cannot be read, count as an empty list.
  if (!array || SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetLBound(array, 1, &low)) ||
      FAILED(SafeArrayGetUBound(array, 1, &high)))
    return out;
  // The bounds come from the array, so one that runs from 1 to 3 is read as fully as one that runs
  // from 0 to 2. An empty array has an upper bound below its lower one and skips the loop.
  for (LONG i = low; i <= high; ++i) {
    VARIANT item;
    VariantInit(&item);
    if (SUCCEEDED(SafeArrayGetElement(array, &i, &item)) && item.vt == VT_BSTR) out.push_back(textOf(item.bstrVal));
    VariantClear(&item);
  }
  return out;
}

// The override goes into the document type's own list of in-place
// controls, which is searched before the customization's.
HRESULT addInPlaceControlOverride(PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
  PVDocType* doctype = self.WorkingDocType();
  if (!doctype) return S_OK;
  if (lookUp(self, args.String(0)).element < 0) return pvReportAutomationError(u"Error: unknown element.");
  PVSelector selector(PVQName(u"*", pvBstrView(args.String(0))));
  // The selector resolves the element against the document type by its own rules, so it is tested
  // separately even though lookUp already knows the name.
  if (selector.ElementId(*doctype) == kPVNoElement)
    return pvReportAutomationError(u"Error: failed to add in-place control override.");
  PVOcxReplacementData control;
  control.progId = textOf(args.String(1));
  control.macroPrefix = textOf(args.String(2));
  control.userData = textOf(args.String(3));
  // Compared with VARIANT_TRUE (-1) exactly: another nonzero value counts as false.
  control.useBmpPrinting = args.Bool(4) == VARIANT_TRUE;
  doctype->AddOcxReplacement(std::move(selector), std::move(control), true);
  return S_OK;
}

// Serves both the entities and the notations member. A missing document link is reported as an
// error here, whereas the name and list questions answer with empty values.
HRESULT giveMap(PVDOMDocumentTypeObj& self, PVInvokeArgs& args, bool entities) {
  if (!self.GetDocument()) {
    return pvReportAutomationError(entities ? u"Error: unable to retrieve entities."
                                            : u"Error: unable to retrieve notations.");
  }
  IDispatch* out = nullptr;
  const HRESULT hr = pvGiveDeclarationMap(self, entities, &out);
  return args.GiveDispatch(hr, out);
}

// Pairs each member id and kind with a handler. Nothing is cached between calls: an indexed member
// rebuilds its whole list for every index, so a script loop sees additions at once but costs a
// full walk per step. The members that return an array do that walk once.
const Member kOwnMembers[] = {
    {0x12c, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       BSTR name = nullptr;
       const HRESULT hr = self.GetNodeName(&name);
       return args.GiveString(hr, name);
     }},
    {0x12d, kGet, [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) { return giveMap(self, args, true); }},
    {0x12e, kGet, [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) { return giveMap(self, args, false); }},
    {0x12f, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveAt(args, elementNames(self.WorkingDocType()), args.Long(0));
     }},
    {0x130, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) { return giveNames(args, elementNames(self.WorkingDocType())); }},
    {0x131, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       // With no document type lookUp leaves the id at -1, so the answer is simply false.
       return args.GiveBool(S_OK, lookUp(self, args.String(0)).element >= 0 ? VARIANT_TRUE : VARIANT_FALSE);
     }},
    {0x132, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return args.GiveBool(S_OK, lookUp(self, args.String(0), args.String(1)).attribute >= 0 ? VARIANT_TRUE : VARIANT_FALSE);
     }},
    {0x133, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveAt(args, attributeNames(lookUp(self, args.String(0))), args.Long(1));
     }},
    {0x134, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveNames(args, attributeNames(lookUp(self, args.String(0))));
     }},
    {0x135, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       // Without a document the string is null; with a document that has no public id it is empty
       // text.
       PVDocument* document = self.WorkingDocument();
       return document ? giveText(args, document->GetPublicId()) : args.GiveString(S_OK, nullptr);
     }},
    {0x136, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       PVDocument* document = self.WorkingDocument();
       return document ? giveText(args, document->GetSystemId()) : args.GiveString(S_OK, nullptr);
     }},
    {0x137, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       const Names names = lookUp(self, args.String(0), args.String(1));
       // The id is tested first because names.doctype may be null when it is negative. A result of
       // -1 can mean an unknown name or a code outside the table.
       return args.GiveLong(S_OK, names.attribute < 0 ? -1 : toEnum(kAttributeTypes, names.doctype->GetAttributeType(names.attribute)));
     }},
    {0x138, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveAt(args, enumeratedValues(lookUp(self, args.String(0), args.String(1))), args.Long(2));
     }},
    {0x139, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveNames(args, enumeratedValues(lookUp(self, args.String(0), args.String(1))));
     }},
    {0x13a, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       const Names names = lookUp(self, args.String(0));
       return args.GiveLong(S_OK, names.element < 0 ? -1 : toEnum(kContentKinds, names.doctype->GetContentKind(names.element)));
     }},
    {0x13b, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       const Names names = lookUp(self, args.String(0), args.String(1));
       return args.GiveLong(S_OK, names.attribute < 0 ? -1 : toEnum(kDefaultKinds, names.doctype->GetDefaultKind(names.attribute)));
     }},
    {0x13c, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       const Names names = lookUp(self, args.String(0), args.String(1));
       // An unknown attribute and one whose default value is null both come out as empty text.
       return giveText(args, names.attribute < 0 ? nullptr : names.doctype->GetDefaultValue(names.attribute));
     }},
    {0x13d, kMethod,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       PVDocType* doctype = self.WorkingDocType();
       if (!doctype) return S_OK;
       if (lookUp(self, args.String(0)).element >= 0) return pvReportAutomationError(u"Error: element already defined.");
       const std::u16string name = textOf(args.String(0));
       const std::u16string description = textOf(args.String(1));
       // Only two content models can be created here: any content when the argument is exactly
       // VARIANT_TRUE, empty content otherwise.
       const PVUInt8 content = args.Bool(2) == VARIANT_TRUE ? kContentAny : kContentEmpty;
       doctype->AddElement(name.c_str(), content, 0, description.c_str(), args.Bool(3) == VARIANT_TRUE, nullptr);
       self.Publish();
       return S_OK;
     }},
    {0x13e, kMethod,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       PVDocType* doctype = self.WorkingDocType();
       if (!doctype) return S_OK;
       // Argument 0 names the included element and argument 1 the element that receives the
       // inclusion. Both are resolved before the change, so one unknown name leaves the document
       // type untouched.
       const PVInt16 added = lookUp(self, args.String(0)).element;
       const PVInt16 holder = lookUp(self, args.String(1)).element;
       if (added < 0 || holder < 0) return pvReportAutomationError(u"Error: invalid element name.");
       doctype->AddInclusion(added, holder);
       self.Publish();
       return S_OK;
     }},
    {0x13f, kMethod,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) { return addAttribute(self, args, {}, args.String(5)); }},
    {0x140, kMethod,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       // The values are read from the raw variant because they may come as an array or a reference
       // to one; anything else yields no values.
       return addAttribute(self, args, stringsOf(args[6]), args.String(5));
     }},
    {0x141, kMethod, addInPlaceControlOverride},
    {0x142, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveAt(args, relatives(lookUp(self, args.String(0)), true), args.Long(1));
     }},
    {0x143, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveNames(args, relatives(lookUp(self, args.String(0)), true));
     }},
    {0x144, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       // Argument 0 is the element whose parents are read and argument 1 the candidate parent. The
       // candidate must itself be a known element before the list is searched.
       const bool known = lookUp(self, args.String(1)).element >= 0;
       return args.GiveBool(S_OK, known && contains(relatives(lookUp(self, args.String(0)), true), args.String(1))
                                      ? VARIANT_TRUE : VARIANT_FALSE);
     }},
    {0x145, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveAt(args, relatives(lookUp(self, args.String(0)), false), args.Long(1));
     }},
    {0x146, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       return giveNames(args, relatives(lookUp(self, args.String(0)), false));
     }},
    {0x147, kGet,
     [](PVDOMDocumentTypeObj& self, PVInvokeArgs& args) {
       // The same test on the child list: argument 1 is the candidate child of argument 0.
       const bool known = lookUp(self, args.String(1)).element >= 0;
       return args.GiveBool(S_OK, known && contains(relatives(lookUp(self, args.String(0)), false), args.String(1))
                                      ? VARIANT_TRUE : VARIANT_FALSE);
     }},
};

}  // namespace

std::span<const PVMember<PVDOMDocumentTypeObj>> PVDOMDocumentTypeObj::Members() {
  // Built once, on first use, and kept for the life of the program: the returned span points into
  // this vector, so it must not be changed or rebuilt later.
  static const std::vector<Member> members = [] {
    std::vector<Member> all(std::begin(kOwnMembers), std::end(kOwnMembers));
    const auto node = pvDOMNodeMembers<PVDOMDocumentTypeObj>();
    all.insert(all.end(), node.begin(), node.end());
    return all;
  }();
  return members;
}

HRESULT PVDOMDocumentTypeObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_DOMDocumentType || riid == IID_DOMNode ? S_OK : S_FALSE;
}

// The result is an untyped pointer, so each cast must name the base that the interface stands for.
// With two base classes a plain this could hand out the wrong address.
void* PVDOMDocumentTypeObj::QueryOtherInterface(REFIID riid) {
  if (riid == IID_DOMNode) return static_cast<IDispatch*>(this);
  if (riid == IID_PVAutomationBase) return static_cast<PVAutomationBase*>(this);
  return nullptr;
}

HRESULT PVDOMDocumentTypeObj::MissingMember(ITypeInfo& type, DISPID id, WORD) { return pvUnbuiltMember(type, id); }

namespace {

// The document being opened, or null outside an open operation. It is borrowed, not owned, and is
// written just by the constructor and destructor of PVNewDocumentTypeScope.
PVDocument* gOpeningDocument = nullptr;

}  // namespace

// The earlier value is saved before it is replaced, so scopes can nest: when an inner open
// operation ends, the outer document is current again. Scopes must end in reverse order of
// creation.
PVNewDocumentTypeScope::PVNewDocumentTypeScope(PVDocument* document)
    : document_(document), previous_(gOpeningDocument) {
  gOpeningDocument = document;
}

PVNewDocumentTypeScope::~PVNewDocumentTypeScope() {
  gOpeningDocument = previous_;
  // Makes up for the Publish calls that did nothing during the scope. The document is used here,
  // so it has to outlive the scope; a null document or one without a document type is skipped.
  if (document_ && document_->GetDocType()) document_->GetValidator().SetDocType(document_->GetDocType());
}

PVDocument* PVDOMDocumentTypeObj::WorkingDocument() const {
  // An object that a script keeps after the open operation has ended gets null here and answers
  // like one without a document.
  if (newDocumentType_) return gOpeningDocument;
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  // The tests run left to right, so each pointer is checked before it is used. A document that is
  // loaded but not open for structure edits counts as no document.
  return editor && editor->GetDocument() && editor->IsStructureEditable() ? editor->GetDocument() : nullptr;
}

PVDocType* PVDOMDocumentTypeObj::WorkingDocType() const {
  PVDocument* document = WorkingDocument();
  return document ? document->GetDocType() : nullptr;
}

void PVDOMDocumentTypeObj::Publish() {
  // The validator reads the document type itself: attaching it again is
  // the whole of making a change known.
  if (newDocumentType_) return;  // the open operation attaches it after the notifications
  if (PVDocument* document = WorkingDocument()) document->GetValidator().SetDocType(document->GetDocType());
}

HRESULT PVDOMDocumentTypeObj::GetNodeName(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVDocument* document = WorkingDocument();
  // A missing document or name is no error: the caller gets S_OK with a null string.
  const PVWChar* name = document ? document->GetDocTypeName() : nullptr;
  if (name) *out = pvAllocBstr(name);
  return S_OK;
}

namespace {

// The shared answer for relatives that a document type node does not have: success with a null
// object, and an error just for a null out pointer.
HRESULT none(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

}  // namespace

HRESULT PVDOMDocumentTypeObj::GetParentNode(IDispatch** out) { return none(out); }
HRESULT PVDOMDocumentTypeObj::GetFirstChild(IDispatch** out) { return none(out); }
HRESULT PVDOMDocumentTypeObj::GetLastChild(IDispatch** out) { return none(out); }
HRESULT PVDOMDocumentTypeObj::GetNextSibling(IDispatch** out) { return none(out); }
HRESULT PVDOMDocumentTypeObj::GetPreviousSibling(IDispatch** out) { return none(out); }

// Clears the result before reporting, so the caller does not find a stale pointer; unlike the
// relatives above, it accepts a null out pointer.
HRESULT PVDOMDocumentTypeObj::CloneNode(bool, IDispatch** out) {
  if (out) *out = nullptr;
  return pvReportAutomationError(u"Error: unable to clone a document-type node.");
}

HRESULT pvGiveDocumentType(PVAutomationBase& document, IDispatch** out) {
  *out = nullptr;
  auto* made = pvAutomationAllocationFails() ? nullptr : new (std::nothrow) PVDOMDocumentTypeObj;
  if (!made) return E_OUTOFMEMORY;
  // This temporary reference keeps the object alive across QueryInterface. After the Release
  // below, the caller's reference is what holds it, or it is freed if the interface was refused.
  made->AddRef();
  const HRESULT hr = made->QueryInterface(IID_DOMDocumentType, reinterpret_cast<void**>(out));
  // The document is shared only with an object that is really handed out, and before the temporary
  // reference is given up.
  if (SUCCEEDED(hr)) document.ShareDocumentWith(*made);
  made->Release();
  return hr;
}

HRESULT pvGiveNewDocumentType(IDispatch** out) {
  *out = nullptr;
  auto* made = pvAutomationAllocationFails() ? nullptr : new (std::nothrow) PVDOMDocumentTypeObj;
  if (!made) return E_OUTOFMEMORY;
  made->AddRef();
  // The mode is set before the object reaches the caller, so its first question already goes to
  // the document being opened. No document is shared with it here.
  made->SetNewDocumentTypeMode();
  const HRESULT hr = made->QueryInterface(IID_DOMDocumentType, reinterpret_cast<void**>(out));
  made->Release();
  return hr;
}
