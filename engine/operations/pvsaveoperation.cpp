#include "engine/operations/pvsaveoperation.h"

#include "base/commands/pvcommand.h"
#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pviofailure.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditorsave.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvengineservices.h"
#include "engine/host/pvodma.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "platform/ui/pvmessageboxes.h"

#include <cerrno>

namespace {

constexpr PVUInt16 kMsgRemedy = 3395;
constexpr PVUInt16 kMsgCause = 3396;
constexpr PVUInt16 kMsgSaveWithoutBackup = 3397;
constexpr PVUInt16 kMsgStopCaption = 3712;
constexpr int kPaneFileSave = 5;
constexpr PVInt32 kCmdSaveDocument = 53;
constexpr PVInt32 kCmdSaveToDms = 58;
constexpr PVInt32 kCmdSaveSelection = 116;

void showFileSavePane() {
  auto* services = dynamic_cast<PVEngineServices*>(gEngine);
  if (PVDocCommandProvider* shell = services ? services->GetDocCommandProvider() : nullptr)
    shell->ShowPane(kPaneFileSave, true);
}

// Removes every selection marker from the document when it goes out of
// scope: the save may end by a failure at any step.
class MarkerSweep {
public:
  explicit MarkerSweep(PVDocEditor& editor) : editor_(editor) {}
  MarkerSweep(const MarkerSweep&) = delete;
  MarkerSweep& operator=(const MarkerSweep&) = delete;
  ~MarkerSweep() {
    if (PVDocument* document = editor_.GetDocument()) PVSelectionMarkers::RemoveAll(*document);
  }

private:
  PVDocEditor& editor_;
};

}  // namespace

// ---- The failure ----

PVSaveFailure::PVSaveFailure(std::u16string path) : Failure(kSystemError), path_(std::move(path)) {}

const PVWChar* PVSaveFailure::GetRemedy() {
  remedy_ = pvLoadMessage(kMsgRemedy);
  return remedy_.c_str();
}

const PVWChar* PVSaveFailure::GetDescription() {
  pvFormatMessageString(description_, kMsgSaveWithoutBackup, path_.c_str());
  return description_.c_str();
}

const PVWChar* PVSaveFailure::GetCause() {
  cause_ = pvLoadMessage(kMsgCause);
  return cause_.c_str();
}

void PVSaveFailure::Report(void*) {
  if (GetKind() == kSilent) return;
  if (pvConfirmRefused(GetDescription(), pvLoadMessage(kMsgStopCaption), GetCause())) return;
  // Accepted: the failure becomes the silent one, keeping its texts.
  Failure::operator=(Failure(kSilent));
}

std::u16string pvBackupPathOf(const std::u16string& path) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> extension(pvGetIniString(u"backup_ext", u".bak"));
  return path + (extension ? extension.get() : u".bak");
}

// ---- The operation ----

PVSaveOperation::PVSaveOperation(PVInt32 commandId, PVDocEditor& editor)
    : PVOperation(commandId, &editor), editor_(editor), backup_(pvGetIniBool(u"make_backup_file", false)) {}

PVSaveOperation::~PVSaveOperation() = default;

void PVSaveOperation::ExecuteCommand(PVCommand& command) {
  if (!command.HasValue()) {
    showFileSavePane();
    pvThrowFailure(pvGetFailure());
  }
  const PVInt32 id = GetCommandId();
  if (const PVWChar* text = command.GetString()) {
    target_ = text;
  } else if ((id == kCmdSaveDocument || id == kCmdSaveToDms) && command.GetPointer()) {
    record_.reset(static_cast<PVOdmaDocument*>(command.GetPointer()));
    command.ClearValue();
    const PVWChar* name = record_->GetSaveText();
    target_ = name ? name : u"";
  }
  Check();
}

void PVSaveOperation::Check() {
  if (target_.empty() || !editor_.GetDocument()) pvThrowFailure(pvGetFailure());
}

void PVSaveOperation::Do() {
  const MarkerSweep sweep(editor_);
  PVSelectionMarkers::RemoveAll(*editor_.GetDocument());
  Save();
  PVOperation::Do();
}

void PVSaveOperation::Save() {
  BackUp();
  int error = 0;
  if (GetCommandId() == kCmdSaveSelection) {
    // The selection goes into a file of its own; the document keeps its
    // name and its changes.
    const PVCaretPos* selection = editor_.GetSelection();
    std::unique_ptr<PVDocument> part = selection ? editor_.CopySpanToNewDocument(*selection) : nullptr;
    // A part that is no element of its own (some text, a run of elements)
    // is an entity: a prolog would make it no well-formed document.
    const bool written = part && (pvHoldsOneElement(*part) ? pvWriteDocumentFile(*part, pvNativePath(target_), &error)
                                                          : pvWriteEntityFile(*part, pvNativePath(target_), &error));
    if (!written) {
      errno = part ? error : EINVAL;
      gIOFailure.Set(PVIOFailure::kWrite, target_.c_str(), PVIOFailure::kNoDetail);
      pvThrowFailure(&gIOFailure);
    }
    return;
  }
  if (!pvSaveEditorDocument(editor_, target_, &error)) {
    errno = error;
    gIOFailure.Set(PVIOFailure::kWrite, target_.c_str(), PVIOFailure::kNoDetail);
    pvThrowFailure(&gIOFailure);
  }
  editor_.SetChangeCount(0);
  editor_.SetFileName(target_.c_str());
  editor_.SetHasFile(true);
  editor_.ResetAutoSaveCounters();
}

void PVSaveOperation::MakeBackupCopy() {
  // A target that does not exist yet has nothing to keep.
  if (!pvIsRegularFile(target_.c_str())) return;
  if (pvCopyFile(target_.c_str(), pvBackupPathOf(target_).c_str())) return;
  pvThrowFailure(new PVSaveFailure(target_));
}

void PVSaveOperation::BackUp() {
  if (!backup_) return;
  try {
    MakeBackupCopy();
  } catch (Failure* failure) {
    auto* refused = dynamic_cast<PVSaveFailure*>(failure);
    if (!refused) throw;
    refused->Report();
    const bool goOn = refused->GetKind() == Failure::kSilent;
    pvDiscardFailure(failure);
    // The question was the report: a refusal ends the save silently.
    if (!goOn) pvThrowFailure(&gDefaultFailure);
  }
}
