/*
 * Runs a form's script on the engine that scripting_ makes, and keeps that engine's module name
 * and type libraries in step with the form. Initialize attaches the form's window when there is
 * one and otherwise starts as a plain module, then adds the named items and libraries.
 * Registration goes out to the host and comes back: AddNamedItems calls RegisterGlobals, which
 * calls AddNamedItems again.
 */
#include "script/host/forms/pvhhformsmodule.h"

#include "automation/pvautomationids.h"
#include "automation/pvtypelibrary.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "script/editctrl/slscriptsyntaxview.h"
#include "script/forms/slformwnd.h"
#include "script/host/pvscripthost.h"
#include "script/product/pvscriptengine.h"

namespace {

const PVCmdBarMgr* gCommandBars = nullptr;

}  // namespace

void pvSetFormsCommandBars(const PVCmdBarMgr* bars) { gCommandBars = bars; }

PVHHFormsModule::PVHHFormsModule(const SLEngineClass* engineClass, PVScriptHost* host)
    : CSLFormModuleEdit(engineClass), host_(host) {}

BOOL PVHHFormsModule::Initialize(CSLDebugApplication* debugApplication) {
  BOOL initialised = 0;
  if (CSLFormWnd* window = GetFormWindow()) {
    initialised = AttachFormWindow(window, debugApplication);
  } else {
    SetFormName(GetName());
    initialised = CSLModule::Initialize(debugApplication);
  }
  if (!initialised) return 0;
  AddNamedItems();
  AddTypeLibs(u"");
  return 1;
}

void PVHHFormsModule::SetText(std::u16string_view macroText) {
  // Only a leading carriage return counts as the line break, so "x" becomes "\r\nx" and an empty
  // text becomes "\r\n".
  if (!macroText.empty() && macroText.front() == u'\r') {
    SetScriptText(PVProductScripting::MacroText(macroText));
    return;
  }
  SetScriptText(PVProductScripting::MacroText(u"\r\n" + std::u16string(macroText)));
}

void PVHHFormsModule::AddNamedItems() {
  // The host's registration comes back here for the engine's items.
  if (registeringGlobals_ || !host_) {
    CSLFormModule::AddNamedItems();
    return;
  }
  // Without the flag the host's call back would start another registration, and so on without end.
  registeringGlobals_ = true;
  ClearNamedItems();
  host_->RegisterGlobals(*this);
  registeringGlobals_ = false;
}

BOOL PVHHFormsModule::EnsureEngine() {
  if (GetEngine()) return 1;
  if (!scripting_.EnsureEngine()) return 0;
  if (PVScriptEngine* engine = scripting_.Engine()) engine->SetModuleName(GetFormName());
  if (auto* syntax = dynamic_cast<CSLScriptSyntaxView*>(GetCodeView())) syntax->AttachEngine(GetEngineClass());
  return 1;
}

BOOL PVHHFormsModule::CanRun() {
  CSLFormWnd* window = GetFormWindow();
  if (!window) return 1;
  HideCode();
  SetDesignMode(false);
  // The mode is read back instead of assumed, so a window that stays in design mode keeps the
  // script from running.
  return !window->IsDesignMode();
}

void PVHHFormsModule::AddTypeLibs(const char16_t* text) {
  CSLFormModule::AddTypeLibs(text);
  pvProvideQuentaTypeLib();
  if (CSLEngine* engine = GetEngine()) engine->AddTypeLib(LIBID_Quenta, kQuentaLibMajor, kQuentaLibMinor, 0);
}

void PVHHFormsModule::Close() {
  if (gCommandBars && gCommandBars->IsWorkspaceClosing()) {
    DeleteEngine();
    return;
  }
  CSLFormModuleEdit::Close();
}

void PVHHFormsModule::SetFormName(std::u16string name) {
  CSLFormModuleEdit::SetFormName(std::move(name));
  // The argument has been moved from, so the name is read back from the form.
  if (PVScriptEngine* engine = scripting_.Engine()) engine->SetModuleName(GetFormName());
}

void PVHHFormsModule::OnLoaded() {
  // EnsureEngine returns at once while an engine is set, so the old one is stopped and dropped
  // first.
  if (CSLEngine* engine = GetEngine()) engine->Stop();
  SetEngine(nullptr);
  EnsureEngine();
}
