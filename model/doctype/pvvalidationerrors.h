#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string>
#include <vector>

class PVSpan;

// One message of a document: its type (the automation's error type), level
// (0 information .. 3 fatal), code, the separate text and the message text,
// and the place it concerns (a span registered with the document's root,
// so that it follows edits; null when no place was given).
struct PVValidationError {
  PVInt32 type = 0;
  PVInt32 level = 0;
  PVInt32 code = 0;
  std::u16string text;
  std::u16string message;
  PVSpan* place = nullptr;  // not owned: the root deletes its registered spans

  bool IsError() const { return level == 2 || level == 3; }
};

// The messages of a document in the order they were reported.
class PVValidationErrors {
public:
  PVValidationErrors();
  PVValidationErrors(const PVValidationErrors&) = delete;
  PVValidationErrors& operator=(const PVValidationErrors&) = delete;
  ~PVValidationErrors();

  // The place span, when given, is copied and registered with its root.
  void Add(PVInt32 type, PVInt32 level, PVInt32 code, const PVWChar* text, const PVSpan* place,
           const PVWChar* message);
  void AddCopy(const PVValidationError& message);
  // Deletes message i and closes the gap; nothing past the end.
  void Remove(PVInt32 i);
  // Message i, or null past the end.
  PVValidationError* Item(PVInt32 i) const;
  PVValidationError* First();
  PVValidationError* Next();

  PVInt32 Count() const { return PVInt32(items_.size()); }
  PVInt32 ErrorCount() const { return errorCount_; }
  PVInt32 OtherCount() const { return otherCount_; }
  // Told apart from every other list made in this run, also from one made
  // later at the same address.
  PVUInt64 Serial() const { return serial_; }

private:
  const PVUInt64 serial_;
  std::vector<std::unique_ptr<PVValidationError>> items_;
  PVInt32 cursor_ = -1;
  PVInt32 errorCount_ = 0;  // levels 2 and 3
  PVInt32 otherCount_ = 0;
};
