// The script name table of a form: every name its scripts may use, and the
// named items the engine gets from it when the run starts.
#include "forms/runtime/script/larkformscripts.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/lists/larklocalfmt.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"

namespace {

IDispatch* dispatchOf(CSLCmdTarget* target) { return target ? static_cast<IDispatch*>(target) : nullptr; }

}  // namespace

// With fill false the table stays as it was and the call still succeeds. Otherwise entries are
// appended in a fixed order: server variables, frame locals, the form, its objects, the view and
// frame objects, then the external ones. AddNamedItems walks them in that order, so when a name
// occurs twice, namedItems_ keeps the later entry that has a dispatch.
bool CLarkFormScripts::BuildNameTable(std::vector<LarkNameEntry>& table, LarkCompileText* out, bool fill) {
  if (!fill) return true;
  CLarkServer* server = view_.GetServer();
  if (server && !LarkGetSettings()->m_bNoVariableItems) {
    for (const auto& [id, variable] : server->GetVariables()) {
      std::string name;
      // Ids from 0x8000 up are passed over: 0x7FFF can still give a name, 0x8000 cannot. A null
      // variable, or one the server cannot name for this view, is left out too.
      if (id >= 0x8000 || !variable || !server->GetVariableName(name, id, &view_)) continue;
      table.push_back({name, dispatchOf(variable), true, variable, nullptr, kLarkNameVariable});
    }
  }
  // Locals enter with their name only; AddNamedItems finds the variable behind each one when the
  // run starts.
  if (const CLarkBaseOb* frame = view_.GetFrameOb(); frame && frame->GetLocals())
    for (const CLocalItem& item : frame->GetLocals()->m_items)
      table.push_back({item.m_strName, nullptr, true, nullptr, nullptr, kLarkNameVariable});
  table.push_back({LarkString(kLarkStrUserForm), dispatchOf(&view_), true, &view_, nullptr, kLarkNameObject});
  for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) {
    CLarkOb* object = view_.GetObjectAt(i);
    if (object->m_strName.empty() || LarkIsScriptTextEmpty(object->m_strName)) continue;
    LarkNameEntry entry{object->m_strName, nullptr, true, nullptr, nullptr, kLarkNameObject};
    if (!object->HasChildWindow()) {
      entry.dispatch = dispatchOf(object);
      entry.late = false;
      entry.dispatchMap = object;
    }
    // What the void pointer holds depends on out, and it must be cast back to the type it was made
    // from. AddNamedItems casts it to CLarkOb for late entries, so the table it reads has to be
    // built with out given, as AssembleCompileText does.
    entry.object = out ? static_cast<void*>(object) : static_cast<void*>(dispatchOf(object));
    table.push_back(std::move(entry));
  }
  for (CLarkBaseOb* viewLevel : {view_.GetViewOb(), view_.GetFrameOb()})
    if (viewLevel) table.push_back({viewLevel->m_strName, dispatchOf(viewLevel), true, viewLevel, nullptr, kLarkNameObject});
  for (const LarkExternalObject& external : externalObjects_) {
    if (!external.automationObject && !external.dispatch) continue;
    LarkNameEntry entry{external.name, nullptr, true, nullptr, nullptr, kLarkNameExternal, external.globalMembers,
                        external.codeStore != nullptr};
    if (external.automationObject) {
      entry.dispatch = dispatchOf(external.automationObject);
      entry.dispatchMap = external.automationObject;
    } else {
      entry.dispatch = external.dispatch;
      entry.object = external.dispatch;
    }
    table.push_back(std::move(entry));
  }
  return true;
}

bool CLarkFormScripts::AddNamedItems() {
  if (!site_) return false;
  const CLarkBaseOb* frame = view_.GetFrameOb();
  CLarkServer* server = view_.GetServer();
  for (LarkNameEntry& entry : nameTable_) {
    IDispatch* dispatch = entry.dispatch;
    if (entry.late && entry.flags == kLarkNameObject && entry.object) {
      // While compiling the entry held the form object itself.
      auto* object = static_cast<CLarkOb*>(entry.object);
      dispatch = dispatchOf(object);
      entry.object = dispatch;
    }
    if (!dispatch && server && frame && frame->GetLocals()) {
      const std::vector<CLocalItem>& locals = frame->GetLocals()->m_items;
      for (std::size_t index = 0; index < locals.size(); ++index) {
        // Case is ignored, so an entry "TOTAL" finds a local "Total"; the first match decides.
        if (!LarkEqualNoCase(locals[index].m_strName, entry.name)) continue;
        dispatch = dispatchOf(server->FindLocalVariable(&view_, int(locals[index].m_nIndex), -1));
        break;
      }
    }
    if (!dispatch) continue;
    // The new reference is taken before the old one is given up, so an object that comes twice
    // under one name cannot drop to zero in between.
    dispatch->AddRef();
    if (IDispatch*& held = namedItems_[entry.name]) held->Release();
    namedItems_[entry.name] = dispatch;
    site_->AddNamedItem(LarkToUtf16(entry.name), dispatch, entry.globalMembers, entry.source);
  }
  nameTable_.clear();
  view_.BuildDispatchMap(true);
  return true;
}
