#pragma once

// Compiled schema records in files of a test folder: a signature line of the
// format tag, then the record.

#include "base/core/pvfailure.h"
#include "base/core/pviofailure.h"
#include "base/streams/pvfilestream.h"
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

// A record in memory that behaves as a file does: every width is carried, and
// a read past the end raises the end-of-data failure. Many damaged copies
// of one record are read this way without a file each.
class RecordBuffer : public PVStream {
public:
  explicit RecordBuffer(std::string bytes = {}) : bytes_(std::move(bytes)) {}
  RecordBuffer* Clone() const override { return new RecordBuffer(*this); }
  const std::string& Bytes() const { return bytes_; }

  void SeekTo(PVInt64 offset) override { position_ = std::size_t(std::max<PVInt64>(offset, 0)); }
  void SeekBy(PVInt64 delta) override { SeekTo(PVInt64(position_) + delta); }
  void Rewind() override { position_ = 0; }
  void SeekEnd() override { position_ = bytes_.size(); }
  PVInt64 Tell() override { return PVInt64(position_); }
  bool AtEnd() override { return position_ >= bytes_.size(); }
  PVInt64 Remaining() override { return AtEnd() ? 0 : PVInt64(bytes_.size() - position_); }

protected:
  void ReadElements(void* values, std::size_t size, std::size_t count) override {
    const std::size_t wanted = size * count;
    if (position_ > bytes_.size() || bytes_.size() - position_ < wanted) {
      std::memset(values, 0, wanted);
      auto* failure = new PVIOFailure(PVIOFailure::kRead, u"buffer", PVIOFailure::kEndOfData);
      pvSetFailure(failure);
      throw static_cast<Failure*>(failure);
    }
    std::memcpy(values, bytes_.data() + position_, wanted);
    position_ += wanted;
  }
  void WriteElements(const void* values, std::size_t size, std::size_t count) override {
    const std::size_t wanted = size * count;
    if (bytes_.size() < position_ + wanted) bytes_.resize(position_ + wanted);
    std::memcpy(bytes_.data() + position_, values, wanted);
    position_ += wanted;
  }

private:
  std::string bytes_;
  std::size_t position_ = 0;
};

// The record of the table after a signature of the tag, in memory.
inline std::string WriteRecordBytes(const PVSchemaDeclTable& table, const char* tag = PVXSchemaBinaryRule::kFormatTag) {
  RecordBuffer buffer;
  buffer.WriteSignature(tag, "3.1", 4, "80386");
  table.Write(buffer);
  return buffer.Bytes();
}

// Reads the bytes' record into the table: as ReadRecord.
inline std::u16string ReadRecordBytes(const std::string& bytes, PVSchemaDeclTable& table) {
  try {
    RecordBuffer buffer(bytes);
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
