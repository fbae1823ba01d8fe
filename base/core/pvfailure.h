#pragma once

#include "base/core/pvtypes.h"

// The program's one error type, raised by pointer (`throw Failure*`) and
// caught by catch-all handlers that ask for the current failure.
class Failure {
public:
  enum Kind : PVInt32 {
    kSilent = 0,       // the plain abort; Report shows nothing
    kDebugger = 1,     // raised from a debugger
    kOutOfMemory = 2,
    kUnused = 3,       // no raiser in the editor
    kSystemError = 4,  // carries errno
    kSpecific = 5,     // derived failures give their own texts
  };

  // Captures errno at construction.
  explicit Failure(PVInt32 kind = kSilent);
  virtual ~Failure() = default;

  // A plain Failure with the same kind and errno.
  virtual Failure* Clone() const;
  virtual const PVWChar* GetRemedy();       // what the user should do
  virtual const PVWChar* GetDescription();  // what happened
  virtual const PVWChar* GetCause();        // whose fault it is
  // Shows the report in an error box; kind 0 shows nothing. The owner is ignored.
  virtual void Report(void* ownerWindow = nullptr);

  // The report text: template %1 remedy, %2 description, %3 cause, reflowed to
  // 80 columns. Lives in the process-wide reflow buffer.
  const PVWChar* FormatReport();

  PVInt32 GetKind() const { return kind_; }
  int GetErrno() const { return errno_; }

protected:
  Failure(PVInt32 kind, int savedErrno) : kind_(kind), errno_(savedErrno) {}
  void SetReportTemplate(const PVWChar* text) { reportTemplate_ = text; }

private:
  PVInt32 kind_;
  int errno_;
  const PVWChar* reportTemplate_ = nullptr;
};

extern Failure* gCurrentFailure;    // the failure being raised or handled; null when none
extern Failure gDefaultFailure;     // kind 0: the silent abort
extern Failure gOutOfMemoryFailure; // kind 2

// Sets the current failure and raises it; a null failure clears the current one and returns.
void pvThrowFailure(Failure* failure);
// Sets and raises the silent abort.
[[noreturn]] void pvThrowDefaultFailure();
// Raises the current failure again; returns when there is none.
void pvRethrowFailure();
Failure* pvSetFailure(Failure* failure);
// The current failure, else gDefaultFailure; never null.
Failure* pvGetFailure();
// Ends the handling of a caught failure that the caller recovers from: the
// current failure is cleared and the failure deleted unless it is one of the
// process-wide static failures.
void pvDiscardFailure(Failure* failure);
// Raises the out-of-memory failure when the pointer is null.
[[noreturn]] void pvThrowOutOfMemory();
template <class T>
T* pvCheckAlloc(T* pointer) {
  if (!pointer) pvThrowOutOfMemory();
  return pointer;
}
