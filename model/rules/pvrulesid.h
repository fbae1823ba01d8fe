#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <string>

// The identity of a rules file: a time stamp (the compile time, or a serial
// for rules made since the program started), four checksums and the
// DOCTYPE name, public and system identifiers and the rules file name.
class PVRulesId : public PVObject {
public:
  PVRulesId() = default;
  // Copies the identity and the customization path; the location starts empty.
  PVRulesId(const PVRulesId& other);
  PVRulesId& operator=(const PVRulesId&) = delete;
  PVRulesId* Clone() const override { return new PVRulesId(*this); }

  // Stored form: int32 block size, then the block (20-byte header of five
  // 32-bit words, four NUL-terminated UTF-16 strings and 8 spare bytes).
  // A version-3 stream keeps the strings as 8-bit characters.
  void WriteTo(PVStream& stream) const override;
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream& stream) const override;
  PVUInt32 BlockSize() const;

  const PVWChar* GetDocTypeName() const { return docTypeName_.c_str(); }
  const PVWChar* GetPublicId() const { return publicId_.c_str(); }
  const PVWChar* GetSystemId() const { return systemId_.c_str(); }
  const PVWChar* GetRulesFileName() const { return rulesFileName_.c_str(); }
  // Null gives the empty string.
  void SetDocTypeName(const PVWChar* text) { docTypeName_ = text ? text : u""; }
  void SetPublicId(const PVWChar* text) { publicId_ = text ? text : u""; }
  void SetSystemId(const PVWChar* text) { systemId_ = text ? text : u""; }
  void SetRulesFileName(const PVWChar* text) { rulesFileName_ = text ? text : u""; }

  PVUInt32 GetTimeStamp() const { return words_[0]; }
  void SetTimeStamp(PVUInt32 value) { words_[0] = value; }
  // The nanoseconds of the compile time (the first spare word): rules
  // compiled twice within one second still differ.
  PVUInt32 GetTimeStampNanos() const { return nanos_; }
  void SetTimeStampNanos(PVUInt32 value) { nanos_ = value; }
  PVUInt32 GetCheckSum(int i) const { return words_[1 + i]; }  // E, N, GE, PE
  void SetCheckSum(int i, PVUInt32 value) { words_[1 + i] = value; }

  // The header words, the compile time's nanoseconds and the first three
  // strings equal; the rules file name is not compared.
  bool Equals(const PVRulesId& other) const;

  // Rules made since the program started take a serial from one counter.
  void AssignSerial();
  bool IsIssued() const;
  static void ResetSerialCounterForTests();

  void SetCtmPath(const PVWChar* path) { ctmPath_ = path ? path : u""; }
  const PVWChar* GetCtmPath() const { return ctmPath_.empty() ? nullptr : ctmPath_.c_str(); }
  void SetLocation(const PVWChar* url) { location_ = url ? url : u""; }
  // The location set, else the file URL of the rules file name.
  const PVWChar* GetLocation();

private:
  PVUInt32 words_[5] = {0xFFFFFFFFu, 0, 0, 0, 0};
  PVUInt32 nanos_ = 0;
  std::u16string docTypeName_, publicId_, systemId_, rulesFileName_;
  std::u16string ctmPath_;
  std::u16string location_;
};
