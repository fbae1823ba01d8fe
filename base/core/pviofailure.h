#pragma once

#include "base/core/pvfailure.h"

#include <memory>

// A failure of file input or output (kind 4, errno captured when filled).
class PVIOFailure : public Failure {
public:
  enum Operation : PVInt32 {
    kRead = 0,
    kWrite = 1,
    kOpenRead = 2,
    kOpenWrite = 3,
    kOpenUpdate = 4,
    kSeek = 5,
  };
  // What went wrong beyond the errno: nothing more, the data ended early, or
  // the data read is not of the stored form.
  enum Detail : PVInt32 {
    kNoDetail = 0,
    kEndOfData = 1,
    kDamagedData = 2,
  };

  PVIOFailure(PVInt32 operation = kRead, const PVWChar* fileName = nullptr,
              PVInt32 detail = kNoDetail);
  PVIOFailure(const PVIOFailure& other);
  PVIOFailure& operator=(const PVIOFailure&) = delete;

  Failure* Clone() const override { return new PVIOFailure(*this); }
  const PVWChar* GetRemedy() override;
  const PVWChar* GetDescription() override;
  const PVWChar* GetCause() override;

  // Refills the object for a new raise, capturing errno again.
  void Set(PVInt32 operation, const PVWChar* fileName, PVInt32 detail);

  PVInt32 GetOperation() const { return operation_; }
  const PVWChar* GetFileName() const { return fileName_.get(); }
  PVInt32 GetDetail() const { return detail_; }

private:
  struct FreeName {
    void operator()(PVWChar* name) const;
  };
  PVInt32 operation_;
  std::unique_ptr<PVWChar, FreeName> fileName_;
  PVInt32 detail_;
};

// A signed file that was refused.
class PVSignatureFailure : public PVIOFailure {
public:
  enum Problem : PVInt32 {
    kWrongType = 0,   // not of an accepted type
    kMalformed = 1,   // the type matched, the rest of the line did not parse
    kThirdProblem = 2,
    kWrongVersion = 3,  // version or machine identifier does not match
  };

  PVSignatureFailure() = default;
  PVSignatureFailure(const PVSignatureFailure&) = default;

  Failure* Clone() const override { return new PVSignatureFailure(*this); }
  const PVWChar* GetDescription() override;

  // Refills the object; the expected and found texts go into the two
  // process-wide buffers (at most 128 characters each; null empties one).
  void Set(PVInt32 operation, const PVWChar* fileName, PVInt32 problem, const char* expected,
           const char* found);

  PVInt32 GetProblem() const { return problem_; }
  static const PVWChar* ExpectedText();
  static const PVWChar* FoundText();

private:
  PVInt32 problem_ = kWrongType;
};

extern PVIOFailure gIOFailure;
extern PVSignatureFailure gSignatureFailure;
