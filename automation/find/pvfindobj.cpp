/*
 * Runs one find or replacement for a macro by way of the find and replace pane. execute reads the
 * macro's arguments into a PaneFields, saves the pane's present state in a PaneRestore, writes the
 * new fields into the pane and dispatches the command with the same values as arguments. The
 * command goes to the bound Range lent as the selection, or else to the active editor. PaneRestore
 * puts the old fields back on every return after that.
 */
#include "automation/find/pvfindobj.h"

#include "automation/pvmemberkinds.h"
#include "automation/range/pvrangeobj.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvengineservices.h"
#include "panes/find/pvfindreplacepane.h"
#include "platform/com/pvbstr.h"

#include <memory>

std::u16string pvNormalizeConstraint(std::u16string_view constraint) {
  // The empty test comes first because front() and back() need at least one character. Both
  // brackets must be there for the text to pass unchanged: "P>" becomes "<P>>".
  if (constraint.empty() || (constraint.front() == u'<' && constraint.back() == u'>')) return std::u16string(constraint);
  return u"<" + std::u16string(constraint) + u">";
}

namespace {

constexpr PVInt32 kFindWithArguments = 20103;

// The command of each action (pvFind, pvReplace, pvReplaceFind,
// pvFindReplaceAll); 0 for any other value.
PVInt32 commandOfAction(LONG action) {
  switch (action) {
    case 0: return kFindWithArguments;
    case 1: return 326;
    case 2: return 329;
    case 3: return 327;
    default: return 0;
  }
}

// Null when the engine does not offer the services, has no provider or has no pane of this type;
// execute then answers S_FALSE.
PVFindReplacePane* findPane() {
  auto* services = dynamic_cast<PVEngineServices*>(gEngine);
  PVDocCommandProvider* provider = services ? services->GetDocCommandProvider() : nullptr;
  return provider ? dynamic_cast<PVFindReplacePane*>(provider->GetFindPane()) : nullptr;
}

// What a run sets in the pane.
struct PaneFields {
  std::u16string findText, replaceText, constraint;
  bool forward = true, wrap = true, caseSensitive = false, wholeWords = false, patterns = false;

  static PaneFields Of(PVFindReplacePane& pane) {
    PaneFields fields;
    fields.findText = pane.GetFindText();
    fields.replaceText = pane.GetReplaceText();
    fields.constraint = pane.GetConstraintEntry();
    // The pane keeps a backward box while the fields and the command use forward, so the value is
    // negated here and again in PutInto. Change both together.
    fields.forward = !pane.IsChecked(PVFindReplacePane::kBackward);
    fields.wrap = pane.IsChecked(PVFindReplacePane::kWrap);
    fields.caseSensitive = pane.IsChecked(PVFindReplacePane::kCaseSensitive);
    fields.wholeWords = pane.IsChecked(PVFindReplacePane::kWholeWords);
    fields.patterns = pane.IsChecked(PVFindReplacePane::kPatterns);
    return fields;
  }

  void PutInto(PVFindReplacePane& pane) const {
    pane.SetFindText(findText);
    pane.SetReplaceText(replaceText);
    pane.SetConstraintText(constraint);
    pane.SetCheck(PVFindReplacePane::kBackward, !forward);
    pane.SetCheck(PVFindReplacePane::kWrap, wrap);
    pane.SetCheck(PVFindReplacePane::kCaseSensitive, caseSensitive);
    pane.SetCheck(PVFindReplacePane::kWholeWords, wholeWords);
    pane.SetCheck(PVFindReplacePane::kPatterns, patterns);
  }

  // The command's arguments in the order its handler reads them; the find
  // command takes no replacement.
  std::unique_ptr<PVCommandArgs> Arguments(PVInt32 commandId) const {
    // The arguments go by position. A find carries seven (two strings, five options) and the other
    // commands eight, with the replacement second.
    auto arguments = std::make_unique<PVCommandArgs>();
    arguments->Append(PVCommandArg::MakeString(findText.c_str()));
    if (commandId != kFindWithArguments) arguments->Append(PVCommandArg::MakeString(replaceText.c_str()));
    arguments->Append(PVCommandArg::MakeString(constraint.c_str()));
    for (bool option : {forward, wrap, caseSensitive, wholeWords, patterns})
      arguments->Append(PVCommandArg::MakeBool(option));
    return arguments;
  }
};

// Puts the pane's fields back when the run ends, however it ends.
class PaneRestore {
public:
  // The state is saved on construction, so this object must exist before PutInto changes the pane.
  PaneRestore(PVFindReplacePane& pane, bool keep) : pane_(pane), saved_(PaneFields::Of(pane)), keep_(keep) {}
  ~PaneRestore() {
    if (!keep_) saved_.PutInto(pane_);
  }
  PaneRestore(const PaneRestore&) = delete;
  PaneRestore& operator=(const PaneRestore&) = delete;

private:
  PVFindReplacePane& pane_;
  PaneFields saved_;
  bool keep_;
};

// VARIANT_TRUE is -1, so another non-zero value such as 1 counts as false here.
bool isTrue(VARIANT_BOOL value) { return value == VARIANT_TRUE; }

HRESULT execute(PVFindObj& self, PVInvokeArgs& args) {
  const PVInt32 commandId = commandOfAction(args.Long(8));
  // An unknown action ends the call before the pane is touched, and no result value is given.
  if (commandId == 0) return S_OK;
  PaneFields fields;
  fields.findText = pvBstrView(args.String(0));
  fields.replaceText = pvBstrView(args.String(1));
  fields.constraint = pvNormalizeConstraint(pvBstrView(args.String(2)));
  fields.caseSensitive = isTrue(args.Bool(3));
  fields.wholeWords = isTrue(args.Bool(4));
  fields.patterns = isTrue(args.Bool(5));
  fields.forward = isTrue(args.Bool(6));
  fields.wrap = isTrue(args.Bool(7));
  PVFindReplacePane* pane = findPane();
  if (!pane) return S_FALSE;
  // An invalid Range leaves the pane as the user had it, whatever the macro asked.
  PVRangeObj* range = self.GetRange();
  // The new fields stay only if argument 9 is true and a bound Range, if there is one, still has a
  // position. Without a Range, argument 9 decides alone.
  PaneRestore restore(*pane, isTrue(args.Bool(9)) && !(range && !range->GetPosition()));
  fields.PutInto(*pane);

  bool found = false;
  // The lambda reports success even when nothing was found; the outcome travels in found. A
  // failing hr therefore comes from RunAsSelection itself.
  auto run = [&](PVDocEditor& editor) {
    PVCommand command(commandId, nullptr);
    command.SetArgs(fields.Arguments(commandId));
    found = pvDispatchCommand(editor, command);
    return S_OK;
  };
  HRESULT hr = S_OK;
  // With neither a Range nor an active editor nothing runs, and the macro gets VARIANT_FALSE with
  // S_OK.
  if (range) hr = range->RunAsSelection(run);
  else if (gActiveEditor) hr = run(*gActiveEditor);
  if (FAILED(hr)) return hr;
  return args.GiveBool(S_OK, found ? VARIANT_TRUE : VARIANT_FALSE);
}

constexpr PVMember<PVFindObj> kMembers[] = {
    {0x0, kMethod, execute},
};

}  // namespace

PVFindObj::PVFindObj(PVRangeObj* range) : range_(PVComPtr<PVRangeObj>::Share(range)) {}

std::span<const PVMember<PVFindObj>> PVFindObj::Members() { return kMembers; }
