#pragma once

#include "model/editing/pvdocoperation.h"
#include "model/revisions/pvmarkchangeset.h"

#include <memory>
#include <string>

class PVDocTarget;
class PVNode;

// An edit of one text-holding node that keeps its revision marks right:
// with tracking on it leaves insertion and deletion marks, with tracking off
// it only moves and splits the marks there are. The change set remembers
// the marks the edit switched, so undo and redo switch the same ones back.
class PVTrackedEdit : public PVDocOperation {
public:
  PVTrackedEdit(PVInt32 commandId, PVDocTarget* editor, PVNode* node, PVUInt32 offset, bool tracking);

  void Do() override;
  void Undo() override;
  void Redo() override;
  PVInt32 Perform() override;

  PVMarkChangeSet& GetChangeSet() { return changeSet_; }

protected:
  // The edit with its mark work, the first time.
  virtual void Apply() = 0;
  // The text change alone, taken back and made again.
  virtual void TakeBack() = 0;
  virtual void MakeAgain() = 0;
  // The length change of the edit.
  virtual PVInt32 Change() const = 0;

  PVDocTarget* editor_;  // not owned
  PVNode* node_;         // not owned
  PVUInt32 offset_;
  bool tracking_;
  PVMarkChangeSet changeSet_;

private:
  void Switch(bool undo);
};

// Typed text: one character after the other, as a typing run.
class PVTrackedTyping : public PVTrackedEdit {
public:
  PVTrackedTyping(PVDocTarget* editor, PVNode* node, PVUInt32 offset, std::u16string text, bool tracking);

protected:
  void Apply() override;
  void TakeBack() override;
  void MakeAgain() override;
  PVInt32 Change() const override { return PVInt32(text_.size()); }

private:
  void InsertText();
  std::u16string text_;
};

// A deleted range of the node's content: one character as by Backspace or
// Delete, a longer range cut at the marks it meets.
class PVTrackedDeletion : public PVTrackedEdit {
public:
  PVTrackedDeletion(PVDocTarget* editor, PVNode* node, PVUInt32 start, PVUInt32 end, bool tracking);
  ~PVTrackedDeletion() override;

protected:
  void Apply() override;
  void TakeBack() override;
  void MakeAgain() override;
  PVInt32 Change() const override { return -PVInt32(length_); }

private:
  void DeleteRange();
  PVUInt32 length_;
  std::unique_ptr<PVDocument> removed_;  // the content, for undo
};
