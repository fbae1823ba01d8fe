#pragma once

#include "base/streams/pvbytestream.h"
#include "base/streams/pvreplacingfile.h"
#include "base/streams/pvstream.h"
#include "base/encoding/pvtextencoder.h"

#include <cstddef>
#include <memory>
#include <string>

// A wide-text stream whose characters go, in an output encoding, into a file
// replaced whole (PVReplacingFile): they are encoded and written a block at
// a time, so that a large text never stands whole in memory, and the bytes
// come out as one encoding of the whole text would give them (a surrogate
// pair split between two writes stays one character). Until Commit the
// target keeps its old content; a stream destroyed without Commit leaves it
// untouched. A target that is no regular file (a device, a pipe) is opened
// only at Commit, the bytes held until then, so that a writer that gives up
// half-way leaves it as it was too.
class PVEncodedFileStream : public PVStream {
public:
  // The path is the system's narrow form; the code a PVTextEncoder code.
  PVEncodedFileStream(const std::string& targetPath, PVInt32 code);
  ~PVEncodedFileStream() override;

  PVEncodedFileStream* Clone() const override { return nullptr; }
  bool IsWideText() const override { return true; }

  // False when the file cannot be made; Error tells why.
  bool IsOpen() const { return !file_ || file_->IsOpen(); }
  // U+FEFF in the encoding, where it has one.
  void WriteBOM();
  // Writes what is held, then replaces the target; false on any failure,
  // and the target is then unchanged.
  bool Commit();
  // errno of the first failure, 0 when none.
  int Error() const { return error_; }

  // Characters written so far; the stream cannot seek.
  PVInt64 Tell() override { return written_; }
  // The last character written, 0 before the first.
  PVWChar LastChar() const { return last_; }
  void SeekTo(PVInt64) override {}
  void SeekBy(PVInt64) override {}
  void Rewind() override {}
  void SeekEnd() override {}
  bool AtEnd() override { return true; }

protected:
  void ReadElements(void* values, std::size_t size, std::size_t count) override;
  void WriteElements(const void* values, std::size_t size, std::size_t count) override;

private:
  // Encodes the characters held (all of them at the end, else all but a
  // high surrogate at their end) and writes the bytes, unless the target
  // takes them only at Commit.
  void Encode(bool final);
  bool WriteBytes();

  std::string target_;
  std::unique_ptr<PVReplacingFile> file_;  // null until Commit for a target written directly
  std::u16string chars_;
  PVByteStream bytes_;
  PVTextEncoder encoder_;
  PVInt64 written_ = 0;
  PVWChar last_ = 0;
  bool failed_ = false;
  int error_ = 0;
};
