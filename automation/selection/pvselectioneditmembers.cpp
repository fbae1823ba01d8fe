// The Selection's editing members: each picks its command and packs the
// arguments; the bodies over an editor and a span are in pvselectionedits.
#include "automation/selection/pvselectionmembers.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/selection/pvselectionedits.h"
#include "automation/selection/pvselectionobj.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/encoding/pvqname.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvdroppedfiles.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvinsertimageoperation.h"
#include "engine/operations/pvnodepropertyoperations.h"
#include "engine/tables/pvinserttableoperation.h"
#include "platform/com/pvbstr.h"

#include <iterator>
#include <optional>
#include <string>

namespace {

using Member = PVMember<PVSelectionObj>;

constexpr PVInt32 kPasteCommand = 306;
constexpr PVInt32 kPasteInterpretedCommand = 297;
constexpr PVInt32 kPasteAsTextCommand = 312;
constexpr PVInt32 kInsertEntityCommand = 20314;
constexpr PVInt32 kTabCommand = 88;
constexpr PVInt32 kShiftTabCommand = 89;
constexpr PVInt32 kCalsTableCommand = 206;
constexpr PVInt32 kStyleElementCommand = 472;
constexpr PVInt32 kLayoutCommand = 440;
constexpr PVInt32 kCollapseTagsCommand = 20920;
constexpr PVInt32 kExpandTagsCommand = 20921;
constexpr PVWChar kEnterKey = 10;

std::u16string text(BSTR value) { return std::u16string(pvBstrView(value)); }

// The flags of these members are true only for -1 (True): 1 counts as false.
bool isTrue(LONG value) { return value == -1; }


template <int Id>
HRESULT countMember(PVSelectionObj& self, PVInvokeArgs& args) {
  return self.CountCmd(Id, args.Long(0));
}

HRESULT sendString(PVSelectionObj& self, PVInt32 id, std::u16string_view value) {
  const std::u16string copy(value);
  PVCommand command(id, nullptr);
  command.SetString(copy.c_str());
  return self.RunCommand(command);
}

template <int Id>
HRESULT stringMember(PVSelectionObj& self, PVInvokeArgs& args) {
  return sendString(self, Id, pvBstrView(args.String(0)));
}

HRESULT pasteStringWithInterpret(PVSelectionObj& self, PVInvokeArgs& args) {
  const std::u16string value = text(args.String(0));
  PVCommand command(kPasteInterpretedCommand, nullptr);
  command.AddStringArg(value.c_str());
  return self.RunCommand(command);
}

HRESULT insertReplaceableText(PVSelectionObj& self, PVInvokeArgs& args) {
  return sendString(self, kPasteCommand, u"<?qn-replace_text " + text(args.String(0)) + u"?>");
}

// Ends the editor's typing run after the command, so that the next typed
// character starts a step of its own.
HRESULT thenEndTypingRun(PVSelectionObj& self, HRESULT hr) {
  if (PVDocEditor* editor = self.GetEditor()) editor->EndTypingRun();
  return hr;
}

HRESULT typingSplit(PVSelectionObj& self, PVInvokeArgs&) {
  PVCommand command(PVCommand::kTypedCharacter, nullptr);
  command.SetChar(kEnterKey);
  return thenEndTypingRun(self, self.RunCommand(command));
}

HRESULT typeTab(PVSelectionObj& self, PVInvokeArgs& args) {
  return thenEndTypingRun(self, self.RunCommand(isTrue(args.Long(0)) ? kShiftTabCommand : kTabCommand));
}

HRESULT dropFile(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  if (!editor) return S_OK;
  PVDropFilesRecord record;
  record.files.push_back(pvClassifyDroppedFile(pvBstrView(args.String(0))));
  record.position = editor->GetSelection();
  PVCommand command(kInsertFilesCommand, &record, nullptr);
  return self.RunCommand(command);
}

// ---- Element commands ----

HRESULT elementCommand(PVSelectionObj& self, PVInt32 id, const PVQName& name, PVNameLevel level, bool runWithout) {
  PVDocEditor* editor = self.SelectionEditor();
  if (!editor) return S_OK;
  return pvRunElementCommand(editor, *editor->GetSelection(), id, name, level, runWithout);
}

template <int Id, PVNameLevel Level, bool RunWithout>
HRESULT elementMember(PVSelectionObj& self, PVInvokeArgs& args) {
  return elementCommand(self, Id, PVQName::FromQualified(pvBstrView(args.String(0))), Level, RunWithout);
}

template <int Id, PVNameLevel Level, bool RunWithout>
HRESULT elementMemberNS(PVSelectionObj& self, PVInvokeArgs& args) {
  return elementCommand(self, Id, PVQName::FromParts(pvBstrView(args.String(0)), pvBstrView(args.String(1))), Level,
                        RunWithout);
}

// The puts that take one universal name "{uri}local".
template <int Id>
HRESULT universalNameMember(PVSelectionObj& self, PVInvokeArgs& args) {
  return elementCommand(self, Id, pvUniversalName(pvBstrView(args.String(0))), PVNameLevel::kParent, false);
}

constexpr PVInt32 kListIndentCommand = 20123;

// The optional name of ListIndent and ListOutdent: absent is none, present
// it must be a string.
HRESULT optionalName(PVInvokeArgs& args, std::optional<PVQName>& name) {
  if (!IsOptionalArgPresent(args[0])) return S_OK;
  if (args[0].vt != VT_BSTR) return E_INVALIDARG;
  name = PVQName::FromQualified(pvBstrView(args[0].bstrVal));
  return S_OK;
}

HRESULT listIndent(PVSelectionObj& self, PVInvokeArgs& args) {
  std::optional<PVQName> name;
  if (const HRESULT hr = optionalName(args, name); FAILED(hr)) return hr;
  return elementCommand(self, kListIndentCommand, name.value_or(PVQName()), PVNameLevel::kParent, true);
}

HRESULT outdent(PVSelectionObj& self, const PVQName* name) {
  PVDocEditor* editor = self.SelectionEditor();
  return editor ? pvListOutdent(editor, *editor->GetSelection(), name) : S_OK;
}

HRESULT listOutdent(PVSelectionObj& self, PVInvokeArgs& args) {
  std::optional<PVQName> name;
  if (const HRESULT hr = optionalName(args, name); FAILED(hr)) return hr;
  return outdent(self, name ? &*name : nullptr);
}

HRESULT listOutdentNS(PVSelectionObj& self, PVInvokeArgs& args) {
  const PVQName name = PVQName::FromParts(pvBstrView(args.String(0)), pvBstrView(args.String(1)));
  return outdent(self, &name);
}

// ---- Choices by an enumeration value ----

HRESULT horizontalAlignment(PVSelectionObj& self, PVInvokeArgs& args) {
  static constexpr int kCommands[] = {20401, 20400, 20402, 20447, 431};  // left, center, right, justify, unset
  const LONG value = args.Long(0);
  return value >= 0 && value < LONG(std::size(kCommands)) ? self.RunCommand(kCommands[value]) : S_OK;
}

HRESULT contractCell(PVSelectionObj& self, PVInvokeArgs& args) {
  static constexpr int kCommands[] = {20726, 20728, 20727, 20725};  // from left, top, right, bottom
  const LONG value = args.Long(0);
  return value >= 0 && value < LONG(std::size(kCommands)) ? self.RunCommand(kCommands[value]) : S_OK;
}

// ---- Tables and images ----

// The text of an optional argument; none when absent or empty.
std::optional<std::u16string> optionalText(VARIANT& value) {
  if (!IsOptionalArgPresent(value)) return std::nullopt;
  if (value.vt != VT_BSTR && FAILED(VariantChangeType(&value, &value, 0, VT_BSTR))) return std::nullopt;
  std::u16string result = text(value.bstrVal);
  if (result.empty()) return std::nullopt;
  return result;
}

HRESULT insertTable(PVSelectionObj& self, PVInvokeArgs& args) {
  PVInsertTableParams params;
  params.rows = args.Long(0);
  params.columns = args.Long(1);
  params.background = optionalText(args[2]);
  params.width = optionalText(args[3]);
  params.widthUnit = optionalText(args[4]);
  params.border = optionalText(args[5]);
  params.padding = optionalText(args[6]);
  params.spacing = optionalText(args[7]);
  PVCommand command(PVInsertTableOperation::kCommandId, &params, nullptr);
  return self.RunCommand(command);
}

HRESULT insertCalsTable(PVSelectionObj& self, PVInvokeArgs& args) {
  const std::u16string element = text(args.String(2));
  PVCommand command(kCalsTableCommand, nullptr);
  command.AddIntArg(args.Long(0));
  command.AddIntArg(args.Long(1));
  command.AddStringArg(element.c_str());
  command.AddBoolArg(isTrue(args.Long(3)));
  command.AddBoolArg(isTrue(args.Long(4)));
  return self.RunCommand(command);
}

HRESULT insertImage(PVSelectionObj& self, PVInvokeArgs& args) {
  PVImageValues values{text(args.String(0)), text(args.String(1)), text(args.String(2)),
                       text(args.String(3)), text(args.String(4)), text(args.String(5))};
  PVCommand command(PVInsertImageOperation::kCommandId, &values, nullptr);
  return self.RunCommand(command);
}

// ---- Style and formatting ----

// Not while the style-element event (On_Style_Element) runs.
HRESULT putStyleElement(PVSelectionObj& self, PVInvokeArgs& args) {
  PVApplicationHost& host = pvApplicationHost();
  if (!host.GetStyleElementName().empty() || !host.GetStyleElementType().empty()) return S_OK;
  return sendString(self, kStyleElementCommand, pvBstrView(args.String(0)));
}

HRESULT putContainerStyle(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  if (!editor) return S_OK;
  const std::u16string style = text(args.String(0));
  PVNodeTextRecord record{editor->GetSelection()->GetContainer(), style.c_str()};
  PVCommand command(PVStyleStringOperation::kCommandId, &record, nullptr);
  return pvAutomationDispatch(editor, command);
}

HRESULT putCollapsedContainerTags(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  if (!editor) return S_OK;
  PVCommand command(isTrue(args.Long(0)) ? kCollapseTagsCommand : kExpandTagsCommand,
                    editor->GetSelection()->GetContainer(), nullptr);
  return self.RunCommand(command);
}

HRESULT layout(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.GetEditor();
  if (!editor || !editor->IsSourceMode()) return args.GiveBool(S_OK, VARIANT_FALSE);
  PVCommand command(kLayoutCommand, nullptr);
  command.SetByte(0);
  return args.GiveBool(S_OK, pvDispatchCommand(*editor, command) ? VARIANT_TRUE : VARIANT_FALSE);
}

constexpr auto kContainer = PVNameLevel::kContainer;
constexpr auto kParent = PVNameLevel::kParent;

constexpr Member kMembers[] = {
    {2, kMethod, pvSelectionCommand<57635>},
    {3, kMethod, pvSelectionCommand<57634>},
    {4, kMethod, pvSelectionCommand<57637>},
    {0x4c, kMethod, pvSelectionCommand<8>},
    {5, kMethod, pvSelectionCommand<40>},
    {0x24, kMethod, pvSelectionCommand<20106>},
    {0x25, kMethod, pvSelectionCommand<20108>},
    {0x2b, kMethod, pvSelectionCommand<20105>},
    {0x27, kMethod, pvSelectionCommand<20310>},
    {0x5c, kMethod, pvSelectionCommand<20312>},
    {0x64, kMethod, pvSelectionCommand<20313>},
    {0x2a, kMethod, pvSelectionCommand<20360>},
    {0x65, kMethod, pvSelectionCommand<20832>},
    {0xa, kMethod, pvSelectionCommand<20713>},
    {0xb, kMethod, pvSelectionCommand<20714>},
    {0xc, kMethod, pvSelectionCommand<20717>},
    {0xd, kMethod, pvSelectionCommand<20715>},
    {0xe, kMethod, pvSelectionCommand<20709>},
    {0xf, kMethod, pvSelectionCommand<20711>},
    {0x10, kMethod, pvSelectionCommand<20712>},
    {0x11, kMethod, pvSelectionCommand<20710>},
    {0x12, kMethod, pvSelectionCommand<20718>},
    {0x13, kMethod, pvSelectionCommand<20719>},
    {0x31, kMethod, pvSelectionCommand<20700>},
    {0x32, kMethod, pvSelectionCommand<20701>},
    {0x34, kMethod, pvSelectionCommand<20702>},
    {0x3b, kMethod, pvSelectionCommand<20121>},
    {0x14, kMethod, countMember<20705>},
    {0x15, kMethod, countMember<20706>},
    {0x16, kMethod, countMember<20703>},
    {0x17, kMethod, countMember<20704>},
    {0x1b, kGet, nullptr},
    {0x1b, kPut, horizontalAlignment},
    {0x67, kMethod, contractCell},
    {1, kMethod, stringMember<kPasteCommand>},
    {0x1f, kMethod, stringMember<kPasteCommand>},
    {0x41, kPut, stringMember<kPasteCommand>},
    {0x4d, kMethod, pasteStringWithInterpret},
    {0x8d, kMethod, stringMember<kPasteAsTextCommand>},
    {0x66, kMethod, insertReplaceableText},
    {0x2c, kMethod, stringMember<kInsertEntityCommand>},
    {0x30, kMethod, typingSplit},
    {0x84, kMethod, typeTab},
    {0x82, kMethod, dropFile},
    {0x21, kMethod, elementMember<20304, kContainer, false>},
    {0x91, kMethod, elementMemberNS<20304, kContainer, false>},
    {0x22, kMethod, elementMember<209, kContainer, false>},
    {0x92, kMethod, elementMemberNS<209, kContainer, false>},
    {0x63, kMethod, elementMember<80, kContainer, false>},
    {0x93, kMethod, elementMemberNS<80, kContainer, false>},
    {0x2d, kMethod, elementMember<417, kContainer, false>},
    {0x9b, kMethod, elementMemberNS<417, kContainer, false>},
    {0x23, kPut, elementMember<20100, kParent, false>},
    {0x96, kPut, universalNameMember<20100>},
    {0x38, kPut, elementMember<12, kParent, false>},
    {0x97, kPut, universalNameMember<12>},
    {0x85, kMethod, elementMember<439, kParent, false>},
    {0x9c, kMethod, elementMemberNS<439, kParent, false>},
    {0x88, kMethod, elementMember<20108, kParent, true>},
    {0x99, kMethod, elementMemberNS<20108, kParent, true>},
    {0x3f, kMethod, listIndent},
    {0x9f, kMethod, elementMemberNS<kListIndentCommand, kParent, true>},
    {0x40, kMethod, listOutdent},
    {0xa0, kMethod, listOutdentNS},
    {0x33, kMethod, insertTable},
    {0x62, kMethod, insertCalsTable},
    {0x37, kMethod, insertImage},
    {0x89, kPut, putStyleElement},
    {0x80, kPut, putContainerStyle},
    {0x7a, kPut, putCollapsedContainerTags},
    {0x70, kMethod, layout},
};

}  // namespace

std::span<const PVMember<PVSelectionObj>> pvSelectionEditMembers() { return kMembers; }
