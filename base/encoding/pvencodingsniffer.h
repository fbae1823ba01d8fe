#pragma once

#include "base/encoding/pvfileencoding.h"
#include "base/core/pvtypes.h"

#include <cstddef>

// Decides the encoding of a byte buffer (which it does not own): by its
// byte-order mark, by hints that the text is UTF-16 without one, and by a
// full UTF-8 check; a buffer that is none of these is SingleByte.
class PVEncodingSniffer {
public:
  PVEncodingSniffer() = default;
  PVEncodingSniffer(const PVUInt8* bytes, std::size_t count) { SetBuffer(bytes, count); }
  virtual ~PVEncodingSniffer() = default;

  // Points the sniffer at new bytes and forgets what it found.
  void SetBuffer(const PVUInt8* bytes, std::size_t count);

  // Hints for UTF-16 text without a mark.
  virtual bool LooksLittleEndian(const PVUInt8* bytes, std::size_t count) const;
  virtual bool LooksBigEndian(const PVUInt8* bytes, std::size_t count) const;
  // Decides; runs once per buffer.
  virtual void Detect();

  PVFileEncoding GetEncoding();
  bool HasBOM();
  // Every character is below U+0100.
  bool FitsInByte();

  // A new terminated heap string (pvFree) with the decoded text; null when
  // the encoding has no codec. Raises the out-of-memory failure.
  PVWChar* Decode();
  std::size_t GetDecodedLength() const { return decodedLength_; }

private:
  void DetectOnce();
  // The UTF-8 check of the bytes from start; false when they are not UTF-8.
  bool CheckUtf8(std::size_t start, bool& pureAscii);
  bool HighBytesAreZero(std::size_t firstHigh) const;

  const PVUInt8* bytes_ = nullptr;
  std::size_t count_ = 0;
  PVFileEncoding encoding_ = PVFileEncoding::SingleByte;
  bool hasBOM_ = false;
  bool fitsInByte_ = true;
  bool done_ = false;
  std::size_t decodedLength_ = 0;
};

// For style sheets: UTF-16 without a mark only when the text starts "@char".
class PVCssEncodingSniffer : public PVEncodingSniffer {
public:
  using PVEncodingSniffer::PVEncodingSniffer;
  bool LooksLittleEndian(const PVUInt8* bytes, std::size_t count) const override;
  bool LooksBigEndian(const PVUInt8* bytes, std::size_t count) const override;
};

// For XML files: UTF-16 without a mark only when the text starts "<?xml".
class PVXmlEncodingSniffer : public PVEncodingSniffer {
public:
  using PVEncodingSniffer::PVEncodingSniffer;
  bool LooksLittleEndian(const PVUInt8* bytes, std::size_t count) const override;
  bool LooksBigEndian(const PVUInt8* bytes, std::size_t count) const override;
};
