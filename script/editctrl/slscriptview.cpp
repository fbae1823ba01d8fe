#include "script/editctrl/slscriptview.h"

#include "script/slformater.h"

namespace {

// The type information an entry of kind 3 or 4 holds.
PVComPtr<ITypeInfo> heldTypeInfo(const SLOBJECTINFO& entry) {
  PVComPtr<ITypeInfo> info;
  if (entry.object) entry.object->QueryInterface(IID_ITypeInfo, info.PutVoid());
  return info;
}

PVComPtr<ITypeInfo> defaultInterface(ITypeInfo& coclass, bool source) {
  PVComPtr<ITypeInfo> info;
  slDefaultInterface(coclass, source, info.Put());
  return info;
}

bool continues(HRESULT hr) { return SUCCEEDED(hr) || hr == TYPE_E_ELEMENTNOTFOUND; }

// Calls visit with every class info of the object while the results go on.
template <class Visit>
void forEachClassInfo(IUnknown& object, Visit visit) {
  const UINT count = slClassInfoCount(object);
  for (UINT i = 0; i < count; ++i) {
    PVComPtr<ITypeInfo> coclass;
    if (FAILED(slClassInfoOfIndex(object, i, coclass.Put()))) return;
    if (!continues(visit(*coclass.Get()))) return;
  }
}

// Calls visit with the object's main interfaces while the results go on:
// its dispatch type information when it tells no class, else each class's
// default interface.
template <class Visit>
void forEachMainInterface(IUnknown& object, Visit visit) {
  if (slClassInfoCount(object) == 0) {
    PVComPtr<ITypeInfo> type;
    if (SUCCEEDED(slDispatchTypeInfo(object, type.Put())) && type) visit(*type.Get());
    return;
  }
  forEachClassInfo(object, [&](ITypeInfo& coclass) {
    PVComPtr<ITypeInfo> main = defaultInterface(coclass, false);
    return main ? visit(*main.Get()) : TYPE_E_ELEMENTNOTFOUND;
  });
}

}  // namespace

PVComPtr<ITypeInfo> CSLScriptView::ClassTypeOf(const SLOBJECTINFO& entry) const {
  PVComPtr<ITypeInfo> coclass;
  if (entry.kind == kSLObjectCoclass) coclass = heldTypeInfo(entry);
  if (entry.kind == kSLObjectDispatch && !GetObjectTypeInfo(entry, coclass, false)) coclass.Reset();
  return coclass;
}

PVComPtr<ITypeInfo> CSLScriptView::InterfaceTypeOf(const SLOBJECTINFO& entry) const {
  PVComPtr<ITypeInfo> type;
  if (entry.kind == kSLObjectInterface) type = heldTypeInfo(entry);
  if (entry.kind == kSLObjectCoclass)
    if (PVComPtr<ITypeInfo> coclass = heldTypeInfo(entry)) type = defaultInterface(*coclass.Get(), false);
  if (entry.kind == kSLObjectDispatch && !GetObjectTypeInfo(entry, type, true)) type.Reset();
  return type;
}

void CSLScriptView::CollectEvents(const SLOBJECTINFO& entry, std::vector<SLEVENTINFO>& events,
                                  SLNameFilter filter) const {
  if (PVComPtr<ITypeInfo> coclass = ClassTypeOf(entry)) {
    if (PVComPtr<ITypeInfo> source = defaultInterface(*coclass.Get(), true)) slListEvents(*source.Get(), events, filter);
    return;
  }
  if (entry.kind != kSLObjectDispatch || !entry.object) return;
  forEachClassInfo(*entry.object.Get(), [&](ITypeInfo& each) {
    PVComPtr<ITypeInfo> source = defaultInterface(each, true);
    return source ? slListEvents(*source.Get(), events, filter) : TYPE_E_ELEMENTNOTFOUND;
  });
}

void CSLScriptView::CollectMembers(const SLOBJECTINFO& entry, std::vector<SLPROPERTYINFO>* properties,
                                   std::vector<SLMETHODINFO>* methods, SLNameFilter filter) const {
  const auto walk = [&](ITypeInfo& type) {
    HRESULT hr = S_OK;
    if (properties) hr = slListProperties(type, *properties, filter);
    if (methods && continues(hr)) hr = slListMethods(type, *methods, filter);
    return hr;
  };
  if (PVComPtr<ITypeInfo> type = InterfaceTypeOf(entry)) {
    walk(*type.Get());
    return;
  }
  if (entry.kind != kSLObjectDispatch || !entry.object) return;
  // The hooks may take either list; the class infos give what they leave.
  if (properties && ListPropertiesHook(entry, *properties, filter)) properties = nullptr;
  if (methods && ListMethodsHook(entry, *methods, filter)) methods = nullptr;
  if (!properties && !methods) return;
  forEachMainInterface(*entry.object.Get(), walk);
}

void CSLScriptView::ListObjectEvents(const SLOBJECTINFO& entry, std::vector<std::u16string>& names) {
  if (entry.codeOnly) {
    for (const SLOBJECTCODEINFO& object : ScriptText().Objects())
      if (SameName(object.objectName, entry.name))
        for (const SLEVENTCODEINFO& procedure : object.procedures) names.push_back(procedure.eventName);
    return;
  }
  if (entry.kind == kSLObjectNameList) {
    CSLScriptViewBase::ListObjectEvents(entry, names);
    return;
  }
  std::vector<SLEVENTINFO> events;
  CollectEvents(entry, events, {});
  for (const SLEVENTINFO& event : events) names.push_back(event.name);
}

bool CSLScriptView::ObjectHasEvents(const SLOBJECTINFO& entry) const {
  if (entry.flags & kSLObjectNoEvents) return false;
  if (entry.kind == kSLObjectNameList) return true;
  if (entry.kind != kSLObjectCoclass && entry.kind != kSLObjectDispatch) return false;
  if (PVComPtr<ITypeInfo> coclass = ClassTypeOf(entry)) return slClassHasEvents(*coclass.Get());
  return entry.kind == kSLObjectDispatch && entry.object && slObjectHasEvents(*entry.object.Get());
}

std::u16string CSLScriptView::ParameterText(const std::vector<SLPARAMINFO>& params, bool typed) const {
  std::u16string text;
  for (const SLPARAMINFO& param : params) {
    if (!text.empty()) text += u", ";
    text += Formatter()->FormatParameter(param.name, param.type, param.byValue, param.optional, typed);
  }
  return text;
}

std::u16string CSLScriptView::MakeProcedureHeader(const SLOBJECTINFO& entry, const std::u16string& procedure) {
  if ((entry.kind != kSLObjectDispatch && entry.kind != kSLObjectCoclass) || !Formatter())
    return CSLScriptViewBase::MakeProcedureHeader(entry, procedure);
  const std::u16string_view name = procedure;
  std::vector<SLEVENTINFO> events;
  CollectEvents(entry, events, {&name, IsCaseSensitive()});
  const std::u16string params = events.empty() ? std::u16string() : ParameterText(events.front().params, false);
  return Formatter()->FormatEventDeclaration(entry.name, procedure, params, kSLVarVoid);
}

bool CSLScriptView::ResolveMemberPath(const SLOBJECTINFO& entry, std::u16string_view path, SLOBJECTINFO& out) {
  out = entry;
  while (!path.empty()) {
    const std::size_t dot = path.find(u'.');
    const std::u16string_view segment = path.substr(0, dot);
    path = dot == std::u16string_view::npos ? std::u16string_view() : path.substr(dot + 1);
    PVComPtr<ITypeInfo> found;
    const auto find = [&](ITypeInfo& type) { return slFindMemberType(type, segment, IsCaseSensitive(), found.Put()); };
    PVComPtr<ITypeInfo> type = InterfaceTypeOf(out);
    if (type) {
      find(*type.Get());
    } else if (out.kind == kSLObjectDispatch && out.object) {
      forEachMainInterface(*out.object.Get(), [&](ITypeInfo& main) {
        const HRESULT hr = find(main);
        // Found: stop the walk.
        return SUCCEEDED(hr) ? E_ABORT : hr;
      });
    }
    out.object.Reset();
    out.procedures.clear();
    const TYPEKIND kind = found ? slTypeKind(*found.Get()) : TKIND_MAX;
    if (kind == TKIND_INTERFACE || kind == TKIND_DISPATCH) {
      out.kind = kSLObjectInterface;
    } else if (kind == TKIND_COCLASS) {
      out.kind = kSLObjectCoclass;
    } else {
      out.kind = kSLObjectNone;
      return false;
    }
    out.object = PVComPtr<IUnknown>::Share(found.Get());
  }
  return out.kind >= kSLObjectDispatch && out.kind <= kSLObjectInterface;
}

bool CSLScriptView::ResolveExpression(std::u16string_view expression, SLOBJECTINFO& out) {
  const std::size_t dot = expression.find(u'.');
  SLOBJECTINFO entry;
  if (!LookupObject(expression.substr(0, dot), entry)) return false;
  const std::u16string_view path = dot == std::u16string_view::npos ? std::u16string_view() : expression.substr(dot + 1);
  return ResolveMemberPath(entry, path, out);
}

void CSLScriptView::ListMembers(std::u16string_view expression, std::vector<SLMEMBERITEM>& items, int listKind) {
  CSLScriptViewBase::ListMembers(expression, items, listKind);
  if (!expression.empty()) {
    SLOBJECTINFO resolved;
    if (!ResolveExpression(expression, resolved)) return;
    std::vector<SLPROPERTYINFO> properties;
    std::vector<SLMETHODINFO> methods;
    CollectMembers(resolved, &properties, &methods, {});
    for (const SLPROPERTYINFO& property : properties) items.push_back({property.name, kSLMemberProperty});
    for (const SLMETHODINFO& method : methods) items.push_back({method.name, kSLMemberWord});
    return;
  }
  if (listKind != 3) return;
  ForEachObject([&](const SLOBJECTINFO& entry) {
    if (!(entry.flags & kSLObjectGlobalMembers)) return;
    std::vector<SLMETHODINFO> methods;
    CollectMembers(entry, nullptr, &methods, {});
    for (const SLMETHODINFO& method : methods) items.push_back({method.name, kSLMemberWord});
  });
}

std::u16string CSLScriptView::GetMemberDeclaration(const SLOBJECTINFO& entry, std::u16string_view member) {
  if (!Formatter()) return {};
  std::vector<SLPROPERTYINFO> properties;
  std::vector<SLMETHODINFO> methods;
  CollectMembers(entry, &properties, &methods, {&member, IsCaseSensitive()});
  if (!methods.empty()) {
    const SLMETHODINFO& method = methods.front();
    return Formatter()->FormatProcDeclaration(method.name, ParameterText(method.params, true), method.returnType);
  }
  if (!properties.empty())
    return Formatter()->FormatParameter(properties.front().name, properties.front().type, false, false, true);
  return {};
}

std::u16string CSLScriptView::GetQuickInfo(std::u16string_view expression, std::u16string_view word) {
  if (!expression.empty()) {
    SLOBJECTINFO resolved;
    return ResolveExpression(expression, resolved) ? GetMemberDeclaration(resolved, word) : std::u16string();
  }
  std::u16string text;
  ForEachObject([&](const SLOBJECTINFO& entry) {
    if (!text.empty()) return;
    if (entry.flags & kSLObjectGlobalMembers) text = GetMemberDeclaration(entry, word);
    if (!text.empty() || (entry.flags & kSLObjectCodeOnly) || !SameName(entry.name, word) || !Formatter()) return;
    text = Formatter()->FormatParameter(entry.name, VT_UNKNOWN, false, false, true);
    if (entry.flags & kSLObjectGlobalMembers) text += u" (Global Members)";
  });
  return text;
}
