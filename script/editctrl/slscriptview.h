#pragma once

#include "script/editctrl/slscriptviewbase.h"
#include "script/editctrl/typeinfo/sltypeinfowalkers.h"

class ITypeInfo;

// A breakpoint flag set or cleared on a line of a procedure.
struct SLLineFlagNotice {
  std::u16string object;
  std::u16string procedure;
  int line = 0;         // within the procedure
  int offset = 0;       // of the line's start within the procedure
  int moduleStart = 0;  // the procedure's start in the whole module
  bool set = false;
};

// The script editor view that knows its COM objects through their type
// information: an object's events fill the procedure combo box and give a
// generated handler its parameters, the members reached through a dotted
// path fill the completion list, and a member's declaration is the quick
// info. Kind 2 entries are objects (their class infos, else their dispatch
// type info), kind 3 classes (their default interfaces), kind 4 interfaces.
class CSLScriptView : public CSLScriptViewBase {
public:
  void ListMembers(std::u16string_view expression, std::vector<SLMEMBERITEM>& items, int listKind) override;
  std::u16string GetQuickInfo(std::u16string_view expression, std::u16string_view word) override;
  // Follows the path's segments through property types; true when the
  // final entry has type information.
  virtual bool ResolveMemberPath(const SLOBJECTINFO& entry, std::u16string_view path, SLOBJECTINFO& out);
  std::u16string GetMemberDeclaration(const SLOBJECTINFO& entry, std::u16string_view member);

  // Hears the breakpoints the editor sets and clears; its answer comes back.
  void SetLineFlagCallback(std::function<int(const SLLineFlagNotice&)> callback) {
    m_onLineFlag = std::move(callback);
  }
  int NotifyLineFlag(const SLLineFlagNotice& notice) { return m_onLineFlag ? m_onLineFlag(notice) : 0; }
  // Colours the text with the script engine; false when the view cannot.
  virtual bool GetEngineTextAttributes(std::u16string_view /*text*/, std::vector<std::uint16_t>& /*words*/) {
    return false;
  }

protected:
  void ListObjectEvents(const SLOBJECTINFO& entry, std::vector<std::u16string>& names) override;
  bool ObjectHasEvents(const SLOBJECTINFO& entry) const override;
  std::u16string MakeProcedureHeader(const SLOBJECTINFO& entry, const std::u16string& procedure) override;

  // A subclass supplies type information for objects of kind 2: the class
  // (interfaceWanted false) or its default interface.
  virtual bool GetObjectTypeInfo(const SLOBJECTINFO& /*entry*/, PVComPtr<ITypeInfo>& /*out*/,
                                 bool /*interfaceWanted*/) const {
    return false;
  }
  // A subclass lists an object's properties or methods itself.
  virtual bool ListPropertiesHook(const SLOBJECTINFO& /*entry*/, std::vector<SLPROPERTYINFO>& /*out*/,
                                  SLNameFilter /*filter*/) const {
    return false;
  }
  virtual bool ListMethodsHook(const SLOBJECTINFO& /*entry*/, std::vector<SLMETHODINFO>& /*out*/,
                               SLNameFilter /*filter*/) const {
    return false;
  }

private:
  // The type information the entry itself gives: its class (kinds 2 and 3)
  // or its main interface (kinds 2 to 4); null when it gives none.
  PVComPtr<ITypeInfo> ClassTypeOf(const SLOBJECTINFO& entry) const;
  PVComPtr<ITypeInfo> InterfaceTypeOf(const SLOBJECTINFO& entry) const;
  // The events of an entry of kind 2 or 3.
  void CollectEvents(const SLOBJECTINFO& entry, std::vector<SLEVENTINFO>& events, SLNameFilter filter) const;
  void CollectMembers(const SLOBJECTINFO& entry, std::vector<SLPROPERTYINFO>* properties,
                      std::vector<SLMETHODINFO>* methods, SLNameFilter filter) const;
  std::u16string ParameterText(const std::vector<SLPARAMINFO>& params, bool typed) const;
  // The object named before the first dot, its path resolved.
  bool ResolveExpression(std::u16string_view expression, SLOBJECTINFO& out);

  std::function<int(const SLLineFlagNotice&)> m_onLineFlag;
};
