// The design view answers the script editor's completion: the members of a
// name of the script name table, through the object's type information or
// its dispatch map, and one line declaring a member.
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/declarations/larkdeclarations.h"
#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/runtime/script/larkformscripts.h"
#include "script/cmdtarget/slcmdtarget.h"
#include "script/editctrl/srcompletionlist.h"
#include "script/slformater.h"

namespace {

constexpr int kKeywordAs = 12;
constexpr int kKeywordObject = 7;
constexpr int kKeywordSub = 15;
constexpr int kKeywordFunction = 16;

// A name of the table as the completion asks for it: "Name.X" also stands for
// an entry bound when compiling ("late" off) of the name without the suffix.
struct MemberSource {
  const LarkNameEntry* entry = nullptr;
  bool dotX = false;
};

MemberSource findMemberSource(const std::vector<LarkNameEntry>& table, const std::string& name) {
  const bool dotX = name.size() > 2 && LarkEqualNoCase(std::string_view(name).substr(name.size() - 2), ".X");
  const std::string_view bare = dotX ? std::string_view(name).substr(0, name.size() - 2) : std::string_view(name);
  for (const LarkNameEntry& entry : table) {
    if (LarkEqualNoCase(entry.name, name)) return {&entry, false};
    if (dotX && !entry.late && LarkEqualNoCase(entry.name, bare)) return {&entry, true};
  }
  return {};
}

// The members the entry offers: from its object's type information or from
// its dispatch map, as the entry's binding and the ".X" ask.
struct MemberRecords {
  std::vector<LarkPropertyRecord> properties;
  std::vector<LarkMethodRecord> methods;
  bool fromTypeInfo = false;
};

MemberRecords membersOf(const MemberSource& source, const LarkKeywordFunction& keywords) {
  MemberRecords records;
  const LarkNameEntry& entry = *source.entry;
  if (entry.object && entry.late != source.dotX) {
    auto& object = *static_cast<IDispatch*>(entry.object);
    LarkCollectTypeInfoProperties(object, records.properties, false);
    LarkCollectTypeInfoMethods(object, records.methods, keywords);
    records.fromTypeInfo = true;
  } else if (entry.dispatchMap && (!entry.object || !entry.late) && !source.dotX) {
    const std::span<const SLDispatchMember> map = entry.dispatchMap->DispatchMembers();
    LarkEnumDispatchMap(LarkDispatchMaps(&map, 1), &records.properties, &records.methods, keywords);
    if (entry.late) {
      std::erase_if(records.properties, [](const LarkPropertyRecord& r) { return r.name == "X"; });
      std::erase_if(records.methods, [](const LarkMethodRecord& r) { return r.name == "X"; });
    }
  }
  return records;
}

// "Name As Type" for a property, the sub or function line for a method; empty when neither is named so.
std::string declarationIn(const MemberRecords& records, const std::string& member, const LarkKeywordFunction& keywords) {
  for (const LarkPropertyRecord& property : records.properties)
    if (LarkEqualNoCase(property.name, member))
      return property.name + keywords(kKeywordAs) + LarkVarTypeKeyword(property.type, keywords);
  for (const LarkMethodRecord& method : records.methods) {
    if (!LarkEqualNoCase(method.name, member)) continue;
    if (method.returnType == VT_VOID || method.returnType == VT_EMPTY)
      return keywords(kKeywordSub) + method.name + method.paramList;
    return keywords(kKeywordFunction) + method.name + method.paramList + keywords(kKeywordAs) +
           LarkVarTypeKeyword(method.returnType, keywords);
  }
  return {};
}

// The name table; in design mode built when an editor asks before any compile did.
const std::vector<LarkNameEntry>& memberNamesOf(const CLarkView& view, CLarkFormScripts& scripts) {
  if (view.IsDesignMode() && scripts.NameTable().empty()) scripts.BuildNameTable(scripts.NameTable(), nullptr, true);
  return scripts.NameTable();
}

void addItem(std::vector<SLMEMBERITEM>& list, const std::string& name, std::uint32_t kind) {
  list.push_back({LarkToUtf16(name), kind});
}

}  // namespace

void CLarkView::FillMemberList(const std::string& name, std::vector<SLMEMBERITEM>& list, int filter) {
  CLarkFormScripts* scripts = LarkFormScriptsOf(this);
  if (!scripts) return;
  const std::vector<LarkNameEntry>& table = memberNamesOf(*this, *scripts);
  const LarkKeywordFunction keywords = LarkVBScriptKeywords();
  if (!name.empty()) {
    const MemberSource source = findMemberSource(table, name);
    if (!source.entry) return;
    const MemberRecords records = membersOf(source, keywords);
    for (const LarkPropertyRecord& property : records.properties)
      if (!records.fromTypeInfo || property.type != VT_VOID) addItem(list, property.name, kSLMemberProperty);
    for (const LarkMethodRecord& method : records.methods) addItem(list, method.name, kSLMemberWord);
    if (!records.fromTypeInfo && !source.dotX && LarkEqualNoCase(name, LarkString(kLarkStrUserForm))) {
      for (CLarkBaseOb* level : {GetViewOb(), GetFrameOb()})
        if (level) addItem(list, level->m_strName, kSLMemberWord);
      for (std::size_t i = 0; i < GetObjectCount(); ++i) addItem(list, GetObjectAt(i)->m_strName, kSLMemberWord);
    }
    return;
  }
  if (filter == 3) {
    for (const LarkNameEntry& entry : table) {
      if (!entry.globalMembers || !entry.dispatch) continue;
      std::vector<LarkMethodRecord> methods;
      LarkCollectTypeInfoMethods(*entry.dispatch, methods, keywords);
      for (const LarkMethodRecord& method : methods) addItem(list, method.name, kSLMemberWord);
    }
    if (CSLFormater* formatter = scripts->GetScriptFormatter())
      for (const std::u16string& word : formatter->GetFunctionNames()) list.push_back({word, kSLMemberWord});
    return;
  }
  for (const LarkNameEntry& entry : table) {
    PVUInt16 flags = entry.flags;
    if (flags & kSLMemberMarks) flags &= PVUInt16(~1u);
    if ((filter == 0 && flags != 0) || (filter & flags) != 0) addItem(list, entry.name, flags);
  }
}

std::string CLarkView::GetMemberInfo(const std::string& name, const std::string& member) {
  CLarkFormScripts* scripts = LarkFormScriptsOf(this);
  if (!scripts) return {};
  const std::vector<LarkNameEntry>& table = memberNamesOf(*this, *scripts);
  const LarkKeywordFunction keywords = LarkVBScriptKeywords();
  if (!name.empty()) {
    const MemberSource source = findMemberSource(table, name);
    return source.entry ? declarationIn(membersOf(source, keywords), member, keywords) : std::string();
  }
  for (const LarkNameEntry& entry : table) {
    if (!entry.globalMembers || !entry.dispatch) continue;
    MemberRecords records;
    LarkCollectTypeInfoProperties(*entry.dispatch, records.properties, false);
    LarkCollectTypeInfoMethods(*entry.dispatch, records.methods, keywords);
    if (std::string line = declarationIn(records, member, keywords); !line.empty()) return line;
  }
  for (const LarkNameEntry& entry : table)
    if (LarkEqualNoCase(entry.name, member)) return member + keywords(kKeywordAs) + keywords(kKeywordObject);
  return {};
}
