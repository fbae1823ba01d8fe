// The engine's macro commands: recording, running macros and script clips,
// the Macros dialog, and the macro-management commands that only a message
// answers.
#include "engine/host/pvengineservices.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/commands/pvoperation.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/macrorun/pvrunmacrooperation.h"
#include "engine/macros/pvmacrodialogs.h"
#include "platform/ui/pvmessageboxes.h"

namespace {

constexpr PVUInt16 kMsgRecordingMacro = 3703;
constexpr PVUInt16 kMsgNotAvailable = 3705;
constexpr PVUInt16 kMsgNothingRecorded = 3707;

constexpr PVInt32 kCmdChangeMacro = 22;
constexpr PVInt32 kCmdDeleteMacro = 66;
constexpr PVInt32 kCmdNewMacro = 292;
constexpr PVInt32 kCmdRunScript = 77;
constexpr PVInt32 kCmdRunKeyedMacro = 340;
constexpr PVInt32 kCmdRunMacro = 341;
constexpr PVInt32 kCmdRunAppMacro = 342;
constexpr PVInt32 kCmdMacroPane = 461;
constexpr PVInt32 kCmdMacrosDialog = 20815;
constexpr PVInt32 kCmdRecordMacro = 20817;

// Tells the user by message 3705 and still returns an operation, because null from
// CreateMacroOperation stands for an id it does not know.
PVOperation* notAvailable(const PVWChar* internalName) {
  std::u16string text;
  pvErrorBox(pvFormatMessageString(text, kMsgNotAvailable, internalName).c_str());
  return pvHandledOperation();
}

// The displays' click warnings start again with the beep.
void noteRecordingStarted(PVDocEditor& editor) {
  // Either display can be null, so each is checked before the call.
  for (PVEditorDisplay* display : {editor.GetMainDisplay(), editor.GetSecondDisplay()})
    if (display) display->OnMacroRecordingStarted();
}

}  // namespace

// Commands that act at once, such as the dialog and the recording toggle, do their work here and
// return the handled operation. Only the run commands return an operation that carries work of its
// own. An id outside the list gives null.
PVOperation* PVEngineServices::CreateMacroOperation(PVCommand& command) {
  switch (command.GetCommandId()) {
    case kCmdChangeMacro: return notAvailable(u"cChangeMacroName");
    case kCmdDeleteMacro: return notAvailable(u"cDeleteMacro");
    case kCmdNewMacro: return notAvailable(u"cNewMacro");
    case kCmdRunScript:
    case kCmdRunMacro:
    case kCmdRunAppMacro:
      // These three take what they run from the command's value; without one the command ends here
      // as handled and nothing runs.
      return command.HasValue() ? CreateRunMacroOperation(command) : pvHandledOperation();
    // The keyed command goes on without the value check, so PVRunMacroOperation has to cope with a
    // command that has none.
    case kCmdRunKeyedMacro: return CreateRunMacroOperation(command);
    case kCmdMacroPane: return pvHandledOperation();
    case kCmdMacrosDialog: RunMacrosDialog(); return pvHandledOperation();
    case kCmdRecordMacro: ToggleMacroRecording(); return pvHandledOperation();
    default: return nullptr;
  }
}

// The run commands become one operation: the macro's edits one undo step.
PVOperation* PVEngineServices::CreateRunMacroOperation(PVCommand& command) {
  // The non-throwing new returns null when memory runs out, and pvCheckAlloc gets that result to
  // deal with.
  return pvCheckAlloc(new (std::nothrow) PVRunMacroOperation(command.GetCommandId(), this));
}

void PVEngineServices::RunMacrosDialog() {
  PVMacroDialogs* dialogs = pvMacroDialogs();
  // No installed dialogs and a cancelled dialog both leave the option empty and take the same way
  // out.
  std::optional<std::u16string> picked = dialogs ? dialogs->ChooseMacro() : std::nullopt;
  if (!picked) {
    if (gActiveEditor) gActiveEditor->EndUpdate();
    return;
  }
  // The picked name travels as the value of command 341, the same command that
  // CreateMacroOperation answers with a run operation, so a pick in the dialog and a direct
  // command share one path.
  PVCommand run(kCmdRunMacro, nullptr);
  run.SetString(picked->c_str());
  pvDispatchToChain(run);
}

void PVEngineServices::ToggleMacroRecording() {
  PVMacroRecording& recording = GetMacroRecording();
  // Open typing runs become their statements before the recording changes;
  // the command comes from the application, past the editors.
  if (gActiveEditor) gActiveEditor->EndTypingRun();
  // Read once before the recorder changes state, since both the loop and the branch below depend
  // on the state before the toggle.
  const bool starting = !recording.IsRecordingOn();
  for (int i = 0; i < GetDocumentTargetCount(); ++i) {
    auto* editor = dynamic_cast<PVDocEditor*>(GetDocumentTarget(i));
    // Targets that are not document editors have no typing run and no displays to tell.
    if (!editor) continue;
    // Typing runs end in every open document, not just the active one, and whether recording
    // starts or stops. When it stops, this has to come before StopRecording, so that the last
    // typed text still gets into the macro.
    editor->EndTypingRun();
    if (starting) noteRecordingStarted(*editor);
  }
  if (starting) {
    recording.StartRecording();
    SetStatusText(pvLoadMessage(kMsgRecordingMacro));
  } else {
    recording.StopRecording();
    SetStatusText(u"");
    // The text is taken after the stop. An empty one brings up the message that nothing was
    // recorded, and the save dialog is then not opened.
    const std::u16string text = recording.TakeMacroText();
    if (text.empty())
      pvInfoBox(pvLoadMessage(kMsgNothingRecorded));
    else if (PVMacroDialogs* dialogs = pvMacroDialogs())
      dialogs->SaveRecordedMacro(text);
  }
  SetStateChanged(true);
}
