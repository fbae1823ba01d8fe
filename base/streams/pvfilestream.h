#pragma once

#include "base/streams/pvstream.h"

#include <cstdio>
#include <memory>

// A stream over a file of the C library, open from construction to
// destruction. Modes (PVStream::Mode): 0 read, 2 write (create or truncate),
// 4 update an existing file, 6 create for update; the odd modes are the same
// with text translation (line ends read as CR, CR and CR LF written as LF).
class PVFileStream : public PVStream {
public:
  // Opens the file; when it cannot be opened, fills gIOFailure (operation 2,
  // 3 or 4 by mode, the path, the errno of the open) and raises it.
  PVFileStream(const PVWChar* path, PVInt32 mode);
  ~PVFileStream() override;
  PVFileStream(const PVFileStream&) = delete;

  // File streams cannot be copied: the copy is null.
  PVFileStream* Clone() const override { return nullptr; }

  void SeekTo(PVInt64 offset) override;
  void SeekBy(PVInt64 delta) override;
  void Rewind() override;
  void SeekEnd() override;
  PVInt64 Tell() override;
  bool AtEnd() override;
  PVInt64 Remaining() override;
  const PVWChar* GetName() const override;

  // The C-library mode string of a mode ("rb", "w+t" ...), null for a bad mode.
  static const char* ModeString(PVInt32 mode);

protected:
  void ReadElements(void* values, std::size_t size, std::size_t count) override;
  void WriteElements(const void* values, std::size_t size, std::size_t count) override;
  void WriteString16(const PVWChar* text) override;
  void WriteString8(const char* text) override;

private:
  bool IsTextMode() const { return (GetMode() & 1) != 0; }
  // Elements actually read, at most count; raises on a read error.
  std::size_t ReadRaw(void* values, std::size_t size, std::size_t count);
  std::size_t ReadTextBytes(char* bytes, std::size_t count);
  void WriteTextBytes(const char* bytes, std::size_t count);
  void Seek(PVInt64 offset, int origin);
  [[noreturn]] void ThrowIO(PVInt32 operation, PVInt32 detail);

  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, CloseFile> file_;
  struct FreeName {
    void operator()(PVWChar* name) const;
  };
  std::unique_ptr<PVWChar, FreeName> name_;
};
