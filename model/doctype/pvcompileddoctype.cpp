#include "model/doctype/pvcompileddoctype.h"

#include "base/encoding/pvqname.h"
#include "base/memory/pvstringlist.h"
#include "model/customization/pvelementproperties.h"
#include "model/nodes/pvnode.h"
#include "model/rules/pvrulestables.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <vector>

namespace {

constexpr PVInt16 kNoIds[] = {-1};
constexpr PVUInt8 kTypeNotation = 10;
constexpr PVUInt8 kTypeNameGroup = 15;
constexpr PVInt16 kPCData = -2;

PVCompiledDocType::ParserActivator gActivator = nullptr;

bool HasValueList(PVUInt8 type) { return type == kTypeNotation || type == kTypeNameGroup; }
bool HasBit15(PVInt16 id) { return (PVUInt16(id) & 0x8000) != 0; }

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (pvToUpper(a[i]) != pvToUpper(b[i])) return false;
  return true;
}

}  // namespace

void PVCompiledDocType::SetParserActivator(ParserActivator activator) { gActivator = activator; }

PVCompiledDocType::PVCompiledDocType() : tables_(std::make_unique<PVRulesTables>(this)) {}
PVCompiledDocType::~PVCompiledDocType() = default;

void PVCompiledDocType::SetCaseSensitive(bool flag) { tables_->caseSensitive = flag; }
bool PVCompiledDocType::IsCaseSensitive() const { return tables_->caseSensitive; }
void PVCompiledDocType::SetTablesFlag(bool flag) { tables_->tablesFlag = flag; }
bool PVCompiledDocType::GetTablesFlag() const { return tables_->tablesFlag; }

bool PVCompiledDocType::IsValidAttr(PVInt16 attr) const {
  return attr >= 0 && std::size_t(attr) < tables_->attrDefs.size();
}

bool PVCompiledDocType::IsAddedElement(PVInt16 id) const {
  return tables_->IsValidId(id) && id >= tables_->loadedCount;
}
bool PVCompiledDocType::IsAddedAttribute(PVInt16 attr) const {
  return IsValidAttr(attr) && (tables_->attrDefs[std::size_t(attr)].flags & PVAttrDef::kAdded);
}
bool PVCompiledDocType::HasAddedValues(PVInt16 attr) const {
  return IsValidAttr(attr) && (tables_->attrDefs[std::size_t(attr)].flags & PVAttrDef::kValuesAdded);
}

void PVCompiledDocType::MarkLoaded() {
  tables_->loadedCount = tables_->ElementCount();
  for (auto& def : tables_->attrDefs) def.flags &= PVUInt8(~(PVAttrDef::kAdded | PVAttrDef::kValuesAdded));
}

PVInt16 PVCompiledDocType::AddElement(const PVWChar* name, PVUInt8 contentKind, PVInt32 origin,
                                      const PVWChar* description, bool preserveSpace,
                                      const PVWChar* const* parentNames) {
  if (!name) return kPVNoElement;
  PVRulesTables& t = *tables_;
  t.parserFlag = 0;
  const PVInt16 id = t.AddName(name);
  if (id < 0) return kPVNoElement;
  PVElementRecord& r = t.Record(id);
  r.contentModel = PVInt16(-contentKind);
  r.origin = PVUInt8(origin);
  r.contentKind = contentKind;
  if (description && *description) r.description = t.descriptions.Add(description);
  if (PVElementProperties* props = MakeElementProperties(id))
    props->longDescription = description ? description : u"";
  if (preserveSpace) AddPreserveSpace(name);
  for (const PVWChar* const* p = parentNames; p && *p; ++p) AddInclusion(id, ElementIdByName(*p));
  return id;
}

PVInt16 PVCompiledDocType::AddUndeclaredElement(const PVWChar* name) {
  const PVInt16 id = AddElement(name, kPVContentAny, PVElementRecord::kOriginUndeclared, nullptr, false, nullptr);
  if (id >= 0) tables_->Record(id).contentModel = PVElementRecord::kUndeclaredModel;
  return id;
}

void PVCompiledDocType::AddInclusion(PVInt16 childId, PVInt16 parentId) {
  PVRulesTables& t = *tables_;
  if (!t.IsValidId(parentId)) return;
  PVElementRecord& parent = t.Record(parentId);
  if (parent.inclusionList < 0) {
    parent.inclusionList = PVInt16(t.inclusions.size());
    t.inclusions.push_back(childId);
    t.inclusions.push_back(-1);
    return;
  }
  const PVInt16 at = parent.inclusionList;
  t.inclusions.insert(t.inclusions.begin() + at, childId);
  for (auto& r : t.records_)
    if (&r != &parent && r.inclusionList > at) ++r.inclusionList;
}

PVInt16 PVCompiledDocType::AddAttribute(PVInt16 id, const PVWChar* name, PVUInt8 type,
                                        const PVWChar* const* values, PVInt32 valueCount,
                                        PVUInt8 defaultKind, const PVWChar* defaultText,
                                        bool elementMarker, const PVWChar* help) {
  PVRulesTables& t = *tables_;
  if (!t.IsValidId(id) || !name || t.attrDefs.size() >= 0x7FFF) return kPVNoAttribute;
  PVAttrDef def;
  def.nameOffset = t.attrNames.Add(name);
  def.type = type;
  def.flags = PVAttrDef::kAdded;
  def.defaultKind = defaultKind;
  if (HasValueList(type) && values) {
    for (PVInt32 i = 0; i < valueCount; ++i) {
      const PVUInt32 offset = t.valueStrings.Add(values[i] ? values[i] : u"");
      if (i == 0) def.firstValue = offset;
    }
    def.valueCount = PVUInt16(std::max<PVInt32>(valueCount, 0));
  }
  if ((defaultKind == kPVDefaultValue || defaultKind == kPVDefaultFixed) && defaultText)
    def.defaultOffset = PVUInt16(t.defaultValues.Add(defaultText));

  PVElementRecord& r = t.Record(id);
  PVInt16 attr;
  if (r.attrCount == 0) {
    if (elementMarker) def.flags |= PVAttrDef::kMarker;
    attr = PVInt16(t.attrDefs.size());
    t.attrDefs.push_back(def);
    r.firstAttr = attr;
    r.attrCount = 1;
  } else {
    if (elementMarker) t.attrDefs[std::size_t(r.firstAttr)].flags |= PVAttrDef::kMarker;
    attr = PVInt16(r.firstAttr + r.attrCount);
    t.attrDefs.insert(t.attrDefs.begin() + attr, def);
    ++r.attrCount;
    for (auto& other : t.records_)
      if (&other != &r && other.firstAttr > r.firstAttr) ++other.firstAttr;
  }
  if (t.hasHelp && (!t.helpIndex.empty() || attr == 0)) {
    const PVUInt32 offset = help ? t.helpStrings.Add(help) : 0;
    const std::size_t at = std::min(std::size_t(attr), t.helpIndex.size());
    t.helpIndex.insert(t.helpIndex.begin() + PVInt32(at), offset);
  }
  return attr;
}

void PVCompiledDocType::AddAttributeValue(PVInt16 attr, const PVWChar* value) {
  if (!IsValidAttr(attr) || !value) return;
  PVRulesTables& t = *tables_;
  PVAttrDef& def = t.attrDefs[std::size_t(attr)];
  const std::u16string_view text(value);
  if (def.valueCount == 0 && def.firstValue == 0) {
    def.firstValue = t.valueStrings.Add(text);
    def.valueCount = 1;
    def.flags |= PVAttrDef::kValuesAdded;
    return;
  }
  const PVUInt32 at = def.firstValue;
  const PVUInt32 inserted = t.valueStrings.InsertAt(at, text);
  ++def.valueCount;
  def.flags |= PVAttrDef::kValuesAdded;
  for (auto& other : t.attrDefs)
    if (&other != &def && HasValueList(other.type) && other.firstValue > at)
      other.firstValue += inserted;
}

void PVCompiledDocType::ActivateForParser() {
  if (gActivator) gActivator(*this);
}

PVInt32 PVCompiledDocType::GetElementCount() const { return tables_->ElementCount(); }

bool PVCompiledDocType::IsUndeclaredElement(PVInt16 id) const {
  return tables_->IsValidId(id) && tables_->Record(id).contentModel == PVElementRecord::kUndeclaredModel;
}

PVInt16 PVCompiledDocType::ElementIdByName(const PVWChar* name) const {
  if (!name) return kPVNoElement;
  const PVInt16 id = tables_->Find(name);
  return id >= 0 ? id : PseudoElementIdByName(name);
}

PVInt16 PVCompiledDocType::ElementIdByTagName(std::u16string_view name) const {
  const PVInt16 id = tables_->FindLikelyFolded(name);
  return id >= 0 ? id : PseudoElementIdByName(name);
}

PVInt16 PVCompiledDocType::PseudoElementIdByName(std::u16string_view name) const {
  for (PVInt16 pseudo = -2; pseudo >= -7; --pseudo) {
    if (SameName(name, PseudoElementName(pseudo), true)) return pseudo;
  }
  return kPVNoElement;
}

PVInt16 PVCompiledDocType::ElementIdByQualifiedText(const PVWChar* text) const {
  return ElementIdByName(text);
}

PVInt16 PVCompiledDocType::ElementIdByQName(const PVQName& qname) const {
  return ElementIdByName(qname.GetQualifiedName().c_str());
}

const PVWChar* PVCompiledDocType::ElementName(PVInt16 id) const {
  if (id <= -1 && id >= -7) return PseudoElementName(id);
  if (tables_->IsValidId(id)) return tables_->Name(id);
  return u"";
}

void PVCompiledDocType::ElementQName(PVQName& out, PVInt16 id) const {
  out = PVQName::FromQualified(ElementName(id));
}

PVUInt8 PVCompiledDocType::GetContentKind(PVInt16 id) const {
  return tables_->IsValidId(id) ? tables_->Record(id).contentKind : kPVContentMixed;
}

void PVCompiledDocType::SetContentKind(PVInt16 id, PVUInt8 kind) {
  if (!tables_->IsValidId(id)) return;
  tables_->Record(id).contentKind = kind;
  tables_->Record(id).contentModel = PVInt16(-kind);
}

const PVInt16* PVCompiledDocType::GetInclusions(PVInt16 id) const {
  if (!tables_->IsValidId(id)) return kNoIds;
  const PVInt16 at = tables_->Record(id).inclusionList;
  if (at < 0 || std::size_t(at) >= tables_->inclusions.size()) return kNoIds;
  return tables_->inclusions.data() + at;
}

const PVWChar* PVCompiledDocType::GetElementDescription(PVInt16 id) const {
  if (!tables_->IsValidId(id)) return nullptr;
  return tables_->descriptions.At(tables_->Record(id).description);
}

bool PVCompiledDocType::HasElementMarker(PVInt16 id) const {
  if (!tables_->IsValidId(id)) return false;
  const PVElementRecord& r = tables_->Record(id);
  return r.attrCount > 0 && IsValidAttr(r.firstAttr) &&
         (tables_->attrDefs[std::size_t(r.firstAttr)].flags & PVAttrDef::kMarker);
}

const PVInt16* PVCompiledDocType::GetChildren(PVInt16 id) const {
  if (!tables_->IsValidId(id)) return nullptr;
  const PVInt16 at = tables_->Record(id).childrenList;
  if (at < 0 || std::size_t(at) >= tables_->childrenTable.size()) return nullptr;
  return tables_->childrenTable.data() + at;
}

void PVCompiledDocType::BuildParents() {
  PVRulesTables& t = *tables_;
  t.parentsBuilt = true;
  t.parentsTable.clear();
  // One pass over the children lists: each element's parents in ascending
  // order, each once (a DTD of hundreds of elements made this quadratic).
  const PVInt16 count = t.ElementCount();
  std::vector<std::vector<PVInt16>> parents(std::size_t(std::max<PVInt16>(count, 0)));
  for (PVInt16 j = 0; j < count; ++j)
    for (const PVInt16* c = GetChildren(j); c && *c != -1; ++c) {
      if (*c < 0 || *c >= count) continue;
      std::vector<PVInt16>& of = parents[std::size_t(*c)];
      if (of.empty() || of.back() != j) of.push_back(j);
    }
  std::size_t total = 0;
  for (const std::vector<PVInt16>& of : parents) total += of.size() + 1;
  t.parentsTable.reserve(total);
  for (PVInt16 i = 0; i < count; ++i) {
    t.Record(i).parentsList = PVInt32(t.parentsTable.size());
    const std::vector<PVInt16>& of = parents[std::size_t(i)];
    t.parentsTable.insert(t.parentsTable.end(), of.begin(), of.end());
    t.parentsTable.push_back(-1);
  }
}

const PVInt16* PVCompiledDocType::GetParents(PVInt16 id) const {
  if (!tables_->IsValidId(id)) return nullptr;
  if (!tables_->parentsBuilt) const_cast<PVCompiledDocType*>(this)->BuildParents();
  const PVInt32 at = tables_->Record(id).parentsList;
  if (at < 0 || std::size_t(at) >= tables_->parentsTable.size()) return nullptr;
  return tables_->parentsTable.data() + at;
}

const PVWChar* PVCompiledDocType::AttributeName(PVInt16 attr) const {
  if (!IsValidAttr(attr)) return nullptr;
  return tables_->attrNames.At(tables_->attrDefs[std::size_t(attr)].nameOffset);
}

const PVWChar* PVCompiledDocType::GetAttributeHelp(PVInt16 attr) const {
  if (!IsValidAttr(attr)) return nullptr;
  const PVRulesTables& t = *tables_;
  if (t.hasHelp && std::size_t(attr) < t.helpIndex.size())
    return t.helpStrings.At(t.helpIndex[std::size_t(attr)]);
  return AttributeName(attr);
}

bool PVCompiledDocType::SameName(std::u16string_view a, std::u16string_view b, bool matchCase) const {
  return (tables_->caseSensitive && matchCase) ? a == b : EqualNoCase(a, b);
}

PVInt16 PVCompiledDocType::AttributeIdByName(const PVWChar* name, PVInt16 id, bool matchCase) const {
  if (!name || !tables_->IsValidId(id)) return kPVNoAttribute;
  const PVElementRecord& r = tables_->Record(id);
  for (PVInt16 a = r.firstAttr; a >= 0 && a < r.firstAttr + r.attrCount; ++a) {
    if (SameName(name, AttributeName(a), matchCase)) return a;
  }
  return kPVNoAttribute;
}

PVInt16 PVCompiledDocType::AttributeIdByQName(const PVQName& qname, const PVNode* node,
                                              bool matchCase) const {
  if (!node) return kPVNoAttribute;
  return AttributeIdByName(qname.GetQualifiedName().c_str(), node->GetElementId(), matchCase);
}

PVInt16 PVCompiledDocType::AttributeIdByNameAt(const PVWChar* name, const PVNode* node,
                                               bool matchCase) const {
  if (!node) return kPVNoAttribute;
  return AttributeIdByName(name, node->GetElementId(), matchCase);
}

PVInt16 PVCompiledDocType::FirstAttributeId(PVInt16 id) const {
  return tables_->IsValidId(id) ? tables_->Record(id).firstAttr : kPVNoAttribute;
}

PVInt16 PVCompiledDocType::FirstAttributeIdChecked(PVInt16 id) const {
  return HasBit15(id) ? kPVNoAttribute : FirstAttributeId(id);
}

PVInt32 PVCompiledDocType::GetAttributeCount(PVInt16 id) const {
  if (HasBit15(id)) return -1;
  return tables_->IsValidId(id) ? tables_->Record(id).attrCount : 0;
}

PVUInt8 PVCompiledDocType::GetAttributeType(PVInt16 attr) const {
  return IsValidAttr(attr) ? tables_->attrDefs[std::size_t(attr)].type : 0;
}

PVUInt8 PVCompiledDocType::GetDefaultKind(PVInt16 attr) const {
  return IsValidAttr(attr) ? tables_->attrDefs[std::size_t(attr)].defaultKind : kPVDefaultImplied;
}

const PVWChar* PVCompiledDocType::GetDefaultValue(PVInt16 attr) const {
  if (!IsValidAttr(attr)) return nullptr;
  const PVAttrDef& def = tables_->attrDefs[std::size_t(attr)];
  if (def.defaultKind != kPVDefaultValue && def.defaultKind != kPVDefaultFixed) return nullptr;
  return tables_->defaultValues.At(def.defaultOffset);
}

bool PVCompiledDocType::IsTextOnly(PVInt16 id) const {
  if (!tables_->IsValidId(id)) return false;
  const PVInt16 state = tables_->Record(id).contentModel;
  if (state < 0) return false;
  const PVInt32 first = GetStateFirstTransition(state);
  return GetTransitionSymbol(first) == kPCData && GetTransitionSymbol(first + 1) == -1;
}

PVInt32 PVCompiledDocType::GetValueCount(PVInt16 attr) const {
  return IsValidAttr(attr) ? tables_->attrDefs[std::size_t(attr)].valueCount : 0;
}

const PVWChar* PVCompiledDocType::GetValue(PVInt16 attr, PVInt32 n) const {
  if (!IsValidAttr(attr) || n < 0 || n >= GetValueCount(attr)) return nullptr;
  PVUInt32 offset = tables_->attrDefs[std::size_t(attr)].firstValue;
  const PVStringSpace16& space = tables_->valueStrings;
  for (PVInt32 i = 0; i < n; ++i) offset += PVUInt32(std::u16string_view(space.At(offset)).size() + 1);
  return space.At(offset);
}

PVInt32 PVCompiledDocType::FindValue(PVInt16 attr, const PVWChar* text) const {
  if (!IsValidAttr(attr) || !text) return -1;
  for (PVInt32 i = 0; i < GetValueCount(attr); ++i) {
    if (SameName(text, GetValue(attr, i), true)) return i;
  }
  return -1;
}

PVUInt16 PVCompiledDocType::GetElementCounter(PVInt16 id) const {
  return tables_->IsValidId(id) ? tables_->Record(id).counter : 0;
}
void PVCompiledDocType::SetElementCounter(PVInt16 id, PVUInt16 value) {
  if (tables_->IsValidId(id)) tables_->Record(id).counter = value;
}
void PVCompiledDocType::AddToElementCounter(PVInt16 id, PVInt16 delta) {
  if (tables_->IsValidId(id)) tables_->Record(id).counter = PVUInt16(tables_->Record(id).counter + delta);
}

PVInt16 PVCompiledDocType::GetContentModel(PVInt16 id) const {
  return tables_->IsValidId(id) ? tables_->Record(id).contentModel : PVInt16(-10);
}
PVInt16 PVCompiledDocType::GetInclusionListIndex(PVInt16 id) const {
  return tables_->IsValidId(id) ? tables_->Record(id).inclusionList : PVInt16(-1);
}
PVInt16 PVCompiledDocType::GetExclusionListIndex(PVInt16 id) const {
  return tables_->IsValidId(id) ? tables_->Record(id).exclusionList : PVInt16(-1);
}

PVInt16 PVCompiledDocType::GetStateFirstTransition(PVInt16 state) const {
  const std::size_t at = std::size_t(state) * 3;
  if (state < 0 || at >= tables_->dList.size()) return -1;
  return PVInt16(tables_->dList[at]);
}
PVInt16 PVCompiledDocType::GetStateKind(PVInt16 state) const {
  const std::size_t at = std::size_t(state) * 3 + 1;
  if (state < 0 || at >= tables_->dList.size()) return 3;
  return PVInt16(tables_->dList[at]);
}
PVInt16 PVCompiledDocType::GetStateThird(PVInt16 state) const {
  const std::size_t at = std::size_t(state) * 3 + 2;
  if (state < 0 || at >= tables_->dList.size()) return -1;
  return PVInt16(tables_->dList[at]);
}
PVInt16 PVCompiledDocType::GetTagGroupValue(PVInt32 i) const {
  return i >= 0 && std::size_t(i) < tables_->tagGroups.size() ? tables_->tagGroups[std::size_t(i)] : -1;
}
PVInt16 PVCompiledDocType::GetTransitionSymbol(PVInt32 i) const {
  const std::size_t at = std::size_t(i) * 2;
  return i >= 0 && at < tables_->dTran.size() ? tables_->dTran[at] : PVInt16(-1);
}
PVInt16 PVCompiledDocType::GetTransitionTarget(PVInt32 i) const {
  const std::size_t at = std::size_t(i) * 2 + 1;
  return i >= 0 && at < tables_->dTran.size() ? tables_->dTran[at] : PVInt16(-1);
}

void PVCompiledDocType::ExportNotations(PVStringList& notationSet) const {
  const PVNotationList& notations = tables_->notations;
  for (PVUInt32 p = 0; p < notations.Count(); ++p) notationSet.Add(notations.StringAt(p));
}

const PVNotationList* PVCompiledDocType::GetNotationList() const { return &tables_->notations; }
