#pragma once

// Compiled schema records in files of a test folder: a signature line of the
// format tag, then the record.

#include "base/core/pvfailure.h"
#include "base/core/pviofailure.h"
#include "base/streams/pvfilestream.h"
#include "base/streams/pvrecordbuffer.h"
#include "base/tests/temp_folder.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvxschemabinaryrule.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

inline const char* const kSchemaRecordTags[] = {"XMLSchema_1a", "XMLSchema_1b", "ZZXMLSchemaZ"};

// A file of the folder opened for writing after the signature of the tag.
inline std::unique_ptr<PVFileStream> NewRecordFile(const TempFolder& folder, const std::string& name, const char* tag) {
  auto stream = std::make_unique<PVFileStream>(folder.Wide(name).c_str(), PVStream::kCreateUpdateBinary);
  stream->SetVersion(4);
  stream->WriteSignature(tag, "3.1", 4, "80386");
  return stream;
}

// The whole file after writing the table under the tag.
inline std::string WriteRecord(const TempFolder& folder, const std::string& name, const PVSchemaDeclTable& table,
                               const char* tag = PVXSchemaBinaryRule::kFormatTag) {
  {
    const std::unique_ptr<PVFileStream> stream = NewRecordFile(folder, name, tag);
    table.Write(*stream);
  }
  return folder.Read(name);
}

// Reads the file's record into the table; the description of the failure
// that refused it, or empty when it was read.
inline std::u16string ReadRecord(const TempFolder& folder, const std::string& name, PVSchemaDeclTable& table) {
  try {
    PVFileStream stream(folder.Wide(name).c_str(), PVStream::kReadBinary);
    std::string format, machine;
    PVUInt16 version = 0;
    const char* found = nullptr;
    if (!stream.ReadSignature(kSchemaRecordTags, 3, &format, &version, &machine, &found)) return u"(signature)";
    table.Read(stream);
    return {};
  } catch (Failure* failure) {
    std::u16string text = failure->GetDescription();
    pvDiscardFailure(failure);
    return text.empty() ? u"(failure without a message)" : text;
  }
}

// The record of the table after a signature of the tag, in memory.
inline std::string WriteRecordBytes(const PVSchemaDeclTable& table, const char* tag = PVXSchemaBinaryRule::kFormatTag) {
  PVRecordBuffer buffer;
  buffer.WriteSignature(tag, "3.1", 4, "80386");
  table.Write(buffer);
  return buffer.Bytes();
}

// Reads the bytes' record into the table: as ReadRecord.
inline std::u16string ReadRecordBytes(const std::string& bytes, PVSchemaDeclTable& table) {
  try {
    PVRecordBuffer buffer(bytes);
    std::string format, machine;
    PVUInt16 version = 0;
    const char* found = nullptr;
    if (!buffer.ReadSignature(kSchemaRecordTags, 3, &format, &version, &machine, &found)) return u"(signature)";
    table.Read(buffer);
    return {};
  } catch (Failure* failure) {
    std::u16string text = failure->GetDescription();
    pvDiscardFailure(failure);
    return text.empty() ? u"(failure without a message)" : text;
  }
}
