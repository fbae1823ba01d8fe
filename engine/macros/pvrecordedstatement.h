#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

// One statement of a macro being recorded, linked to the next one.
class PVRecordedStatement : public PVObject {
public:
  // Takes the text over (a pvMalloc block).
  PVRecordedStatement(PVInt32 commandId, PVWChar* text) : commandId_(commandId), text_(text) {}
  PVRecordedStatement(const PVRecordedStatement&) = delete;
  PVRecordedStatement& operator=(const PVRecordedStatement&) = delete;
  ~PVRecordedStatement() override;

  PVRecordedStatement* GetNext() const { return next_; }
  void SetNext(PVRecordedStatement* next) { next_ = next; }
  PVInt32 GetCommandId() const { return commandId_; }
  const PVWChar* GetText() const { return text_; }

private:
  PVRecordedStatement* next_ = nullptr;  // not owned: the list's holder deletes it
  PVInt32 commandId_;
  PVWChar* text_;  // owned
};
