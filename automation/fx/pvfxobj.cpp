#include "automation/fx/pvfxobj.h"

#include "assets/drop/pvfxcommand.h"
#include "assets/drop/pvfxcontext.h"
#include "assets/drop/pvfxdrop.h"
#include "automation/application/pvapplicationhost.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <memory>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using Member = PVMember<PVFXObj>;

constexpr std::u16string_view kYes = u"YES";

bool oneOf(std::u16string_view value, std::initializer_list<std::u16string_view> allowed) {
  return std::any_of(allowed.begin(), allowed.end(), [&](std::u16string_view a) { return pvEqualNoCase(value, a); });
}

// An optional flag: none when left out, E_INVALIDARG unless a boolean.
HRESULT optionalFlag(const VARIANT& v, bool& on) {
  if (!IsOptionalArgPresent(v)) return S_OK;
  if (v.vt != VT_BOOL) return E_INVALIDARG;
  on = v.boolVal == VARIANT_TRUE;
  return S_OK;
}

std::u16string_view textArg(PVInvokeArgs& args, std::size_t i) { return pvBstrView(args.String(i)); }

using Command = std::unique_ptr<PVFxCommand>;

Command named(std::u16string_view name) { return std::make_unique<PVFxCommand>(name); }

HRESULT runCommand(PVInvokeArgs& args, Command command) {
  bool handled = false;
  const HRESULT hr = PVFXObj::RunFxCommand(std::move(command), handled);
  return FAILED(hr) ? hr : args.GiveBool(S_OK, handled ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT copyFile(PVFXObj&, PVInvokeArgs& args) {
  bool force = false;
  if (FAILED(optionalFlag(args[2], force))) return E_INVALIDARG;
  Command command = named(u"PV.FX.COPYFILE");
  command->AddArgument(u"SRC", textArg(args, 0));
  command->AddArgument(u"DEST", textArg(args, 1));
  if (force) command->AddArgument(u"FORCEUPDATE", kYes);
  return runCommand(args, std::move(command));
}

HRESULT showDialog(PVFXObj&, PVInvokeArgs& args) {
  const std::u16string_view name = textArg(args, 0);
  if (!oneOf(name, {u"ANCHOR", u"APPLET", u"IMAGE", u"FORMFIELD", u"ACTIVEX"})) return E_INVALIDARG;
  Command command = named(u"PV.FX.LAUNCHDIALOG");
  command->AddArgument(u"NAME", name);
  return runCommand(args, std::move(command));
}

HRESULT setAttribute(PVFXObj&, PVInvokeArgs& args) {
  const std::u16string_view relative = textArg(args, 3);
  if (!oneOf(relative, {u"FIRST", u"PARENT"})) return E_INVALIDARG;
  Command command = named(u"PV.FX.SETATTRIB");
  command->AddArgument(u"ELEMENT", textArg(args, 0));
  command->AddArgument(u"NAME", textArg(args, 1));
  command->AddArgument(u"VALUE", textArg(args, 2));
  command->AddArgument(u"REL", relative);
  return runCommand(args, std::move(command));
}

template <const char16_t* Name, const char16_t* Argument>
HRESULT oneArgument(PVFXObj&, PVInvokeArgs& args) {
  Command command = named(Name);
  command->AddArgument(Argument, textArg(args, 0));
  return runCommand(args, std::move(command));
}

constexpr char16_t kRemoveAll[] = u"PV.FX.REMOVEALL";
constexpr char16_t kElement[] = u"ELEMENT";
constexpr char16_t kDtc[] = u"PV.FX.DTC";
constexpr char16_t kGuid[] = u"GUID";

HRESULT html(PVFXObj&, PVInvokeArgs& args) {
  std::u16string markup, file, element, id, location;
  bool leaveSelected = false;
  if (FAILED(pvOptionalText(args[0], markup)) || FAILED(pvOptionalText(args[1], file)) ||
      FAILED(pvOptionalText(args[2], element)) || FAILED(pvOptionalText(args[3], id)) ||
      FAILED(pvOptionalText(args[4], location)) || FAILED(optionalFlag(args[5], leaveSelected)))
    return E_INVALIDARG;
  if (IsOptionalArgPresent(args[4]) && !oneOf(location, {u"START", u"END"})) return E_INVALIDARG;
  Command command = named(u"PV.FX.HTML");
  const std::pair<std::u16string_view, const std::u16string*> texts[] = {
      {u"SRC", &file}, {u"HTML", &markup}, {u"ELEMENT", &element}, {u"ID", &id}, {u"LOCATION", &location}};
  for (const auto& [argument, value] : texts)
    if (!value->empty()) command->AddArgument(argument, *value);
  if (leaveSelected) command->AddArgument(u"LEAVESELECTED", kYes);
  return runCommand(args, std::move(command));
}

HRESULT surround(PVFXObj&, PVInvokeArgs& args) {
  bool leaveSelected = false;
  if (FAILED(optionalFlag(args[2], leaveSelected))) return E_INVALIDARG;
  Command command = named(u"PV.FX.Surround");
  command->AddArgument(u"BEFORE", textArg(args, 0));
  command->AddArgument(u"AFTER", textArg(args, 1));
  if (leaveSelected) command->AddArgument(u"LEAVESELECTED", kYes);
  return runCommand(args, std::move(command));
}

HRESULT path(PVFXObj&, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(pvApplicationHost().GetAssetsPath()));
}

HRESULT selectDropPoint(PVFXObj&, PVInvokeArgs& args) {
  return runCommand(args, named(u"PV.FX.SelectDropPoint"));
}

constexpr Member kMembers[] = {
    {0x1, kMethod, copyFile},
    {0x2, kMethod, showDialog},
    {0x3, kMethod, setAttribute},
    {0x4, kMethod, oneArgument<kRemoveAll, kElement>},
    {0x5, kMethod, oneArgument<kDtc, kGuid>},
    {0x6, kMethod, html},
    {0x7, kMethod, surround},
    {0x8, kGet, path},
    {0x9, kMethod, selectDropPoint},
};

}  // namespace

std::span<const Member> PVFXObj::Members() { return kMembers; }

// The command runs alone in a context of its own, as one undo step, at the
// span of the drop script that runs it, else the drop point, else the
// active document's selection.
HRESULT PVFXObj::RunFxCommand(std::unique_ptr<PVFxCommand> command, bool& handled) {
  handled = false;
  PVDocEditor* editor = gActiveEditor;
  if (!editor) return E_FAIL;
  if (!editor->IsStructureEditable()) return S_OK;
  PVFxContext context;
  command->Build(editor, context.Variables());
  context.Append(std::move(command), editor);
  handled = pvRunFxContext(*editor, context, nullptr);
  return S_OK;
}
