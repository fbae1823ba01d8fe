#pragma once

#include "commands/find/pvfindfeedback.h"

#include <string>
#include <string_view>

// What the find and replace commands ask of the find and replace pane: its
// texts and options, its current page's find command, and its reports.
class PVFindPaneAccess : public PVFindFeedback {
public:
  virtual bool IsShown() const = 0;
  virtual std::u16string GetFindText() = 0;
  virtual std::u16string GetReplaceText() = 0;
  virtual std::u16string GetConstraintText() const = 0;
  // 475, 476 or 477 by the current page; 20102 before the pages exist.
  virtual int GetFindCommand() const = 0;
  virtual bool IsCaseSensitiveChecked() const = 0;
  virtual bool IsWholeWordsChecked() const = 0;
  virtual bool IsPatternsChecked() const = 0;
  virtual bool IsWrapChecked() const = 0;
  virtual bool IsBackwardChecked() const = 0;
  virtual bool IsSkipReadOnlyChecked() const = 0;
  virtual bool GetReportNotFound() const = 0;
  virtual void ShowNotFound() = 0;
  virtual void ShowCount(PVInt32 found, PVInt32 replaced) = 0;
  virtual void ShowFindError(const PVWChar* text, PVInt32 position) = 0;
  virtual void ShowConstraintError(const PVWChar* text, PVInt32 position) = 0;
  // A replacement snippet that does not parse, at a position.
  virtual void ShowReplaceError(const PVWChar* text, PVInt32 position) = 0;
  // A comment, instruction or marked section given as the replacement.
  virtual void ShowCannotReplace() = 0;
  // Information by message number: a read-only selection (3549), a
  // document whose structure cannot change (3550).
  virtual void ShowMessage(PVUInt16 message) = 0;
};
