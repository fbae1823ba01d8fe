#pragma once

#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"

#include <memory>
#include <string>

class PVCommand;
class PVDocEditor;
class PVOdmaDocument;

// The failure of a backup copy that could not be made before a save. Its
// report asks whether to save without one: an answer of yes makes it the
// silent failure, and the save goes on.
class PVSaveFailure : public Failure {
public:
  explicit PVSaveFailure(std::u16string path);
  Failure* Clone() const override { return new PVSaveFailure(*this); }
  const PVWChar* GetRemedy() override;
  const PVWChar* GetDescription() override;
  const PVWChar* GetCause() override;
  void Report(void* ownerWindow = nullptr) override;

private:
  std::u16string path_;
  std::u16string remedy_, description_, cause_;
};

// Saving a document to a file (57603, 57604, 57, 58, ... when the command
// carries a value): the target taken from the command, a backup copy of the
// file it replaces when the setting asks for one, then the write. The
// selection markers that the document's pass through its source text puts
// into the tree never reach the file, and none is left in the tree after
// the save, whichever way it ends.
class PVSaveOperation : public PVOperation {
public:
  PVSaveOperation(PVInt32 commandId, PVDocEditor& editor);
  ~PVSaveOperation() override;

  // Without a value the file-save pane is shown and the command refused; a
  // string value is the target; a document-management record (53, 58) is
  // taken over and gives the target. Ends with Check.
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;

  const std::u16string& GetTargetPath() const { return target_; }
  bool MakesBackup() const { return backup_; }

protected:
  // Refuses a save that cannot be carried out; the base wants a target and a document.
  virtual void Check();
  // Writes the document to the target and marks it saved. The base backs up,
  // writes through a temporary file renamed over the target, and gives the
  // document its new name.
  virtual void Save();
  // The copy of the target kept before it is replaced; a copy that cannot
  // be made asks whether to go on without one (a refusal fails the save).
  void BackUp();
  void SetTargetPath(std::u16string path) { target_ = std::move(path); }
  PVDocEditor& GetEditor() const { return editor_; }

private:
  void MakeBackupCopy();

  PVDocEditor& editor_;
  std::u16string target_;
  std::unique_ptr<PVOdmaDocument> record_;
  bool backup_;
};

// The name of the backup copy of a file: the setting backup_ext appended.
std::u16string pvBackupPathOf(const std::u16string& path);
