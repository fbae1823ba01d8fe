#pragma once

#include "base/streams/pvstream.h"

#include <string>

// A binary record held in memory that reads as its file does: every width
// is carried, and a read past the end raises the end-of-data failure naming
// the file. A record read value by value is read from a copy of its bytes
// in one step instead of a call into the file for each value.
class PVRecordBuffer : public PVStream {
public:
  explicit PVRecordBuffer(std::string bytes = {}, std::u16string name = u"buffer");
  // The rest of the stream from where it stands, with its name, version
  // and signature.
  static PVRecordBuffer RestOf(PVStream& stream);

  PVRecordBuffer* Clone() const override { return new PVRecordBuffer(*this); }
  const std::string& Bytes() const { return bytes_; }
  const PVWChar* GetName() const override { return name_.c_str(); }

  void SeekTo(PVInt64 offset) override;
  void SeekBy(PVInt64 delta) override { SeekTo(PVInt64(position_) + delta); }
  void Rewind() override { position_ = 0; }
  void SeekEnd() override { position_ = bytes_.size(); }
  PVInt64 Tell() override { return PVInt64(position_); }
  bool AtEnd() override { return position_ >= bytes_.size(); }
  PVInt64 Remaining() override { return AtEnd() ? 0 : PVInt64(bytes_.size() - position_); }

protected:
  void ReadElements(void* values, std::size_t size, std::size_t count) override;
  void WriteElements(const void* values, std::size_t size, std::size_t count) override;

private:
  PVRecordBuffer(const PVStream& source, std::string bytes);

  std::string bytes_;
  std::u16string name_;
  std::size_t position_ = 0;
};
