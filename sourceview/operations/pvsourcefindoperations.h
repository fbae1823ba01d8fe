#pragma once

#include "engine/operations/pvfindoperation.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <string>
#include <vector>

class PVCommand;
class PVFindPaneAccess;
struct SrcEditFindSettings;

// The find and replace commands in the plain-text view: the window's text
// is searched with the settings of the find, and the statements are those
// of the find commands in the structured views.
SrcEditFindSettings pvSourceFindSettings(const PVFindSettings& settings);
// The settings of a command: 20103 from its argument list (find text,
// constraint, forward, wrap, case, whole words, patterns), the others from
// the find pane, 20102 forwards and 20114 backwards. Without a find text
// the silent failure.
PVFindSettings pvSourceFindSettingsOf(PVCommand& command, PVFindPaneAccess* pane);

// Find next, previous and from the pane (475-477, 20102, 20103, 20114): the
// next match becomes the selection; none refuses the command. It changes
// nothing and does not enter the history.
class PVSourceFindOperation : public PVSourceOperation {
public:
  PVSourceFindOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer,
                        PVFindSettings settings);

  // The pane that hears of a find that found nothing (none: no pane).
  void SetPane(PVFindPaneAccess* pane) { pane_ = pane; }
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  PVFindSettings settings_;
  PVFindPaneAccess* pane_ = nullptr;  // not owned
};

// Replace (326): the selection is replaced only when it is itself a match.
class PVSourceReplaceMatchOperation : public PVSourceReplaceOperation {
public:
  PVSourceReplaceMatchOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer,
                                PVFindSettings settings);

  // The pane that hears of a search that found nothing and of the counts
  // of a replace all (none: no pane).
  void SetPane(PVFindPaneAccess* pane) { pane_ = pane; }
  PVWChar* GetScriptText() override;
  void Do() override;

protected:
  const PVFindSettings& Settings() const { return settings_; }
  PVFindPaneAccess* Pane() const { return pane_; }
  // The selection lies on one line and a search from its start finds
  // exactly it.
  bool SelectionIsAMatch();
  // The replacement text for the matched text: the template expanded
  // against it with patterns on, else the replacement as it stands.
  std::u16string ReplacementFor(const std::u16string& matched) const;
  // The next match selected; false when there is none.
  bool FindNext();
  void ReportNotFound() const;

private:
  PVFindSettings settings_;
  PVFindPaneAccess* pane_ = nullptr;  // not owned
};

// Replace and find (329, 478, 486): a selection that is a match is
// replaced (and the step enters the history), then the next match is
// selected. A selection that is no match is left alone: only the next
// match is found, and nothing enters the history.
class PVSourceReplaceFindOperation : public PVSourceReplaceMatchOperation {
public:
  using PVSourceReplaceMatchOperation::PVSourceReplaceMatchOperation;

  void Do() override;
  void Redo() override;

private:
  SrcEditRange nextMatch_;
  bool foundNext_ = false;
};

// Replace all (327, 481, 487): every match from the start of the text
// forwards, as one step. A match of no characters moves the search one
// column on. Nothing replaced refuses the command.
class PVSourceReplaceAllOperation : public PVSourceReplaceMatchOperation {
public:
  using PVSourceReplaceMatchOperation::PVSourceReplaceMatchOperation;

  void Do() override;
  void Undo() override;
  void Redo() override;

  std::size_t GetReplacementCount() const { return replacements_.size(); }

private:
  struct Replacement {
    SrcEditRange before;
    std::u16string oldText;
    SrcEditRange after;
    std::u16string newText;
  };
  // The text of a range of the window.
  std::u16string TextOf(const SrcEditRange& range) const;
  // The range becomes the text; the range the text took.
  SrcEditRange Put(const SrcEditRange& range, const std::u16string& text);
  // The caret one column on, or at the start of the next line; false at
  // the end of the text.
  bool StepOn(const SrcEditRange& at);

  std::vector<Replacement> replacements_;
  SrcEditRange restored_;
};
