#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <cstddef>
#include <memory>
#include <string>

class PVStream;

// Reads and writes whole persistent objects for a stream in place of the
// objects' own operations. The program's own code never installs one.
class PVStreamObjectContext {
public:
  virtual ~PVStreamObjectContext() = default;
  virtual PVObject* ReadNewObject(PVStream& stream) = 0;
  virtual void ReadObject(PVStream& stream, PVObject& object) = 0;
  virtual void WriteObject(PVStream& stream, const PVObject& object) = 0;
  virtual PVUInt32 ObjectSize(PVStream& stream, const PVObject& object) = 0;
};

// A typed stream of little-endian values with no padding between them. Every
// typed read and write goes through one primitive per value width, so the
// overloads of one width behave alike in every implementation.
//
// End of data: a file stream raises a PVIOFailure when a read runs past the
// end of the file; memory streams give zeros (and their one-byte reads their
// end values). Stored lengths, counts and offsets are checked with
// CheckStoredLength before they are used.
class PVStream : public PVObject {
public:
  // The open mode of a file stream; memory streams use 0.
  enum Mode : PVInt32 {
    kReadBinary = 0,
    kReadText = 1,
    kWriteBinary = 2,
    kWriteText = 3,
    kUpdateBinary = 4,
    kUpdateText = 5,
    kCreateUpdateBinary = 6,
    kCreateUpdateText = 7,
  };

  PVStream() = default;
  PVStream(const PVStream& other);
  PVStream& operator=(const PVStream&) = delete;
  ~PVStream() override;

  PVStream* Clone() const override = 0;

  virtual bool IsWideText() const { return false; }

  // Arrays of count values.
  void ReadArray(PVInt64* values, std::size_t count) { ReadElements(values, 8, count); }
  void ReadArray(PVUInt64* values, std::size_t count) { ReadElements(values, 8, count); }
  void ReadArray(double* values, std::size_t count) { ReadElements(values, 8, count); }
  void ReadArray(float* values, std::size_t count) { ReadElements(values, 4, count); }
  void ReadArray(PVInt32* values, std::size_t count) { ReadElements(values, 4, count); }
  void ReadArray(PVUInt32* values, std::size_t count) { ReadElements(values, 4, count); }
  void ReadArray(PVInt16* values, std::size_t count) { ReadElements(values, 2, count); }
  void ReadArray(PVUInt16* values, std::size_t count) { ReadElements(values, 2, count); }
  void ReadArray(PVWChar* values, std::size_t count) { ReadElements(values, 2, count); }
  void ReadArray(PVUInt8* values, std::size_t count) { ReadElements(values, 1, count); }
  void ReadArray(char* values, std::size_t count) { ReadElements(values, 1, count); }

  // A zero-terminated string into a buffer of capacity characters. A string
  // that does not end within the buffer raises a PVIOFailure for damaged data
  // (the buffer then holds a terminated prefix).
  void ReadString(PVWChar* text, std::size_t capacity) { ReadString16(text, capacity); }
  void ReadString(char* text, std::size_t capacity) { ReadString8(text, capacity); }

  // One value; each also returns the value read.
  PVInt64 ReadValue(PVInt64& v) { return ReadOne(v); }
  PVUInt64 ReadValue(PVUInt64& v) { return ReadOne(v); }
  double ReadValue(double& v) { return ReadOne(v); }
  float ReadValue(float& v) { return ReadOne(v); }
  PVInt32 ReadValue(PVInt32& v) { return ReadOne(v); }
  PVUInt32 ReadValue(PVUInt32& v) { return ReadOne(v); }
  PVInt16 ReadValue(PVInt16& v) { return ReadOne(v); }
  PVUInt16 ReadValue(PVUInt16& v) { return ReadOne(v); }
  PVWChar ReadValue(PVWChar& v) { return ReadOne(v); }
  // The two one-byte reads: at the end of a memory stream the first gives 0,
  // the second 255.
  char ReadValue(char& v);
  PVUInt8 ReadValue(PVUInt8& v);

  // Shorthands for reading one stored field.
  PVInt16 ReadInt16() { PVInt16 v; return ReadValue(v); }
  PVUInt16 ReadUInt16() { PVUInt16 v; return ReadValue(v); }
  PVInt32 ReadInt32() { PVInt32 v; return ReadValue(v); }
  PVUInt32 ReadUInt32() { PVUInt32 v; return ReadValue(v); }

  // A new object made by the object context; null without one.
  PVObject* ReadNewObject();
  // Through the object context when there is one, else the object's own
  // ReadFrom and WriteTo.
  void ReadObject(PVObject& object);
  void WriteObject(const PVObject& object);
  void WriteObject(const PVObject* object) { if (object) WriteObject(*object); }

  void WriteArray(const PVInt64* values, std::size_t count) { WriteElements(values, 8, count); }
  void WriteArray(const PVUInt64* values, std::size_t count) { WriteElements(values, 8, count); }
  void WriteArray(const double* values, std::size_t count) { WriteElements(values, 8, count); }
  void WriteArray(const float* values, std::size_t count) { WriteElements(values, 4, count); }
  void WriteArray(const PVInt32* values, std::size_t count) { WriteElements(values, 4, count); }
  void WriteArray(const PVUInt32* values, std::size_t count) { WriteElements(values, 4, count); }
  void WriteArray(const PVInt16* values, std::size_t count) { WriteElements(values, 2, count); }
  void WriteArray(const PVUInt16* values, std::size_t count) { WriteElements(values, 2, count); }
  void WriteArray(const PVWChar* values, std::size_t count) { WriteElements(values, 2, count); }
  void WriteArray(const PVUInt8* values, std::size_t count) { WriteElements(values, 1, count); }
  void WriteArray(const char* values, std::size_t count) { WriteElements(values, 1, count); }

  // A zero-terminated string: a file stores the terminator, memory streams
  // append the characters alone. A null text writes nothing.
  void WriteString(const PVWChar* text) { if (text) WriteString16(text); }
  void WriteString(const char* text) { if (text) WriteString8(text); }

  void WriteValue(PVInt64 v) { WriteElements(&v, 8, 1); }
  void WriteValue(PVUInt64 v) { WriteElements(&v, 8, 1); }
  void WriteValue(double v) { WriteElements(&v, 8, 1); }
  void WriteValue(float v) { WriteElements(&v, 4, 1); }
  void WriteValue(PVInt32 v) { WriteElements(&v, 4, 1); }
  void WriteValue(PVUInt32 v) { WriteElements(&v, 4, 1); }
  void WriteValue(PVInt16 v) { WriteElements(&v, 2, 1); }
  void WriteValue(PVUInt16 v) { WriteElements(&v, 2, 1); }
  void WriteValue(PVWChar v) { WriteElements(&v, 2, 1); }
  void WriteValue(char v) { WriteElements(&v, 1, 1); }
  void WriteValue(PVUInt8 v) { WriteElements(&v, 1, 1); }

  virtual void SeekTo(PVInt64 offset) = 0;
  virtual void SeekBy(PVInt64 delta) = 0;
  virtual void Rewind() = 0;
  virtual void SeekEnd() = 0;
  virtual PVInt64 Tell() = 0;
  // Reads count bytes from the source and writes them here, 1,024 at a time.
  void CopyFrom(PVStream& source, PVUInt64 count);
  // Memory streams empty their content; file streams do nothing.
  virtual void Reset() {}
  virtual bool AtEnd() = 0;
  // Bytes left to read, or -1 when the stream cannot tell.
  virtual PVInt64 Remaining() { return -1; }
  // Raises a PVIOFailure for damaged data when a length read from the stream
  // is negative or larger than what is left to read.
  void CheckStoredLength(PVInt64 bytes);
  // Raises a new PVIOFailure for damaged data naming this stream: for stored
  // forms whose fields do not fit together.
  [[noreturn]] void ThrowDamaged();

  // Bytes that the writes of the same types produce.
  static constexpr PVUInt32 ArraySize(const PVInt64*, std::size_t n) { return PVUInt32(8 * n); }
  static constexpr PVUInt32 ArraySize(const PVUInt64*, std::size_t n) { return PVUInt32(8 * n); }
  static constexpr PVUInt32 ArraySize(const double*, std::size_t n) { return PVUInt32(8 * n); }
  static constexpr PVUInt32 ArraySize(const float*, std::size_t n) { return PVUInt32(4 * n); }
  static constexpr PVUInt32 ArraySize(const PVInt32*, std::size_t n) { return PVUInt32(4 * n); }
  static constexpr PVUInt32 ArraySize(const PVUInt32*, std::size_t n) { return PVUInt32(4 * n); }
  static constexpr PVUInt32 ArraySize(const PVInt16*, std::size_t n) { return PVUInt32(2 * n); }
  static constexpr PVUInt32 ArraySize(const PVUInt16*, std::size_t n) { return PVUInt32(2 * n); }
  static constexpr PVUInt32 ArraySize(const PVWChar*, std::size_t n) { return PVUInt32(2 * n); }
  static constexpr PVUInt32 ArraySize(const PVUInt8*, std::size_t n) { return PVUInt32(n); }
  static constexpr PVUInt32 ArraySize(const char*, std::size_t n) { return PVUInt32(n); }
  // An 8-bit string with its terminator.
  static PVUInt32 StringSize(const char* text);
  // An object's StreamSize, through the context when there is one.
  PVUInt32 ArraySize(const PVObject& object);
  template <class T>
  static constexpr PVUInt32 ValueSize(const T&) { return sizeof(T); }

  // The file name, or the empty text.
  virtual const PVWChar* GetName() const { return u""; }

  PVInt32 GetMode() const { return mode_; }
  PVStreamObjectContext* GetObjectContext() const { return context_; }
  void SetObjectContext(PVStreamObjectContext* context) { context_ = context; }
  PVUInt16 GetVersion() const { return version_; }
  void SetVersion(PVUInt16 version) { version_ = version; }
  // The type name of the signature line last read or written, or null.
  const char* GetSignatureType() const { return signatureType_.get(); }

  // Writes the signature line: "<!PV type>", the format name, "//version//",
  // the machine identifier and one zero byte.
  void WriteSignature(const char* type, const char* formatName, PVUInt16 version,
                      const char* machine);
  // Reads a signature line whose header is one of count types (all headers of
  // the same length). True when the header matched and the rest of the line
  // parsed; found is then, and whenever the header matched, the text after the
  // header (process-wide buffer), else null.
  bool ReadSignature(const char* const* types, int count, std::string* formatName,
                     PVUInt16* version, std::string* machine, const char** found);

protected:
  explicit PVStream(PVInt32 mode) : mode_(mode) {}

  // The primitives: count values of size bytes each (1, 2, 4 or 8). Reads of
  // a width a stream does not carry store zeros; writes of it do nothing.
  virtual void ReadElements(void* values, std::size_t size, std::size_t count) = 0;
  virtual void WriteElements(const void* values, std::size_t size, std::size_t count) = 0;
  // The next byte, or -1 at the end of a memory stream.
  virtual int ReadByte();
  virtual void ReadString16(PVWChar* text, std::size_t capacity);
  virtual void ReadString8(char* text, std::size_t capacity);
  virtual void WriteString16(const PVWChar* text);
  virtual void WriteString8(const char* text);

private:
  template <class T>
  T ReadOne(T& v) {
    ReadElements(&v, sizeof(T), 1);
    return v;
  }
  void RememberType(const char* type);

  PVInt32 mode_ = 0;
  PVStreamObjectContext* context_ = nullptr;
  PVUInt16 version_ = 0;
  struct FreeChars {
    void operator()(char* p) const;
  };
  std::unique_ptr<char, FreeChars> signatureType_;
};

class PVFileStream;

// Opens a signed file for reading and checks its signature line: one of the
// accepted types, a version from lowest to highest and the machine identifier.
// Returns the stream just after the line, or null when the path is null or the
// file is refused without the raise flag; with it, refusals raise
// gSignatureFailure and open or read failures propagate.
PVFileStream* pvOpenSignedFile(const PVWChar* path, const char* const* types, int typeCount,
                               const char* formatName, PVUInt16 lowestVersion,
                               PVUInt16 highestVersion, const char* machine, bool raise);

// A 32-bit byte count n, then the text. The result is a pvMalloc block of a
// 32-bit character count followed by the characters (no terminator): with
// stream version 3 the n bytes are 8-bit characters, otherwise n / 2 UTF-16
// units.
void* pvReadCountedText(PVStream& stream);
