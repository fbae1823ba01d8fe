#pragma once

#include "base/encoding/pvfileencoding.h"
#include "base/core/pvtypes.h"

#include <cstddef>
#include <cstdio>
#include <vector>

class PVEncodingSniffer;

// Whole text files as UTF-16. The readers read every byte, let a sniffer
// (pvencodingsniffer.h) decide the encoding from the byte-order mark, UTF-16
// hints or a UTF-8 check, and return a new terminated heap string that the
// caller frees with pvFree. The file read is never changed.
//
// Readers that return null for a file that cannot be opened or read:
//   pvReadTextFile, pvReadCssFileEx, pvReadXmlFile, pvReadXmlFileEx.
// Readers that raise a PVIOFailure (pviofailure.h) instead:
//   pvReadTextFileStream, pvReadTextFileEx, pvReadCssFile.
// Every reader raises the out-of-memory failure when the text cannot be held.

// The default sniffer.
PVWChar* pvReadTextFile(const PVWChar* path);
PVWChar* pvReadTextFileStream(const PVWChar* path);
PVWChar* pvReadTextFileEx(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM);
// From a file the caller opened; null when the bytes cannot be read or held.
PVWChar* pvReadTextHandle(std::FILE* file);
// The style-sheet sniffer: UTF-16 without a mark only after "@char".
PVWChar* pvReadCssFile(const PVWChar* path);
PVWChar* pvReadCssFileEx(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM);
// The XML sniffer: UTF-16 without a mark only after "<?xml".
PVWChar* pvReadXmlFile(const PVWChar* path);
PVWChar* pvReadXmlFileEx(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM, bool* fitsInByte);

// Points the sniffer at the bytes and decodes them.
PVWChar* pvDecodeText(std::size_t byteCount, const PVUInt8* bytes, PVEncodingSniffer& sniffer);
// Every byte of a file; false when it cannot be opened or read.
// Only regular files up to kPVMaxWholeFileBytes are read: devices, FIFOs and
// folders give false.
inline constexpr long long kPVMaxWholeFileBytes = 0x7FFFFFF0;
bool pvReadFileBytes(const PVWChar* path, std::vector<PVUInt8>& bytes);

// Writers. Each replaces the file whole: the text goes to a new file beside
// it that is renamed over it, so a failed write leaves the old file as it was.
// With withBOM the encoding's byte-order mark comes first (none for
// SingleByte). The "Auto" and "Checked" forms decide by content: a text with
// a character above U+00FF is written in the encoding with its mark, any
// other text as SingleByte without one. Failures raise a PVIOFailure (gIOFailure
// when the file cannot be created, a new one for a failed write); the "Try"
// and "Checked" forms return false instead.
void pvWriteTextStream(const PVWChar* path, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
                       std::size_t count);
void pvWriteTextFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
                     std::size_t count);
void pvWriteTextStreamAuto(const PVWChar* path, PVFileEncoding encoding, const PVWChar* text, std::size_t count);
void pvWriteTextFileAuto(const PVWChar* path, PVFileEncoding encoding, const PVWChar* text, std::size_t count);
bool pvTryWriteTextFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
                        std::size_t count);
bool pvWriteTextFileChecked(const PVWChar* path, PVFileEncoding encoding, const PVWChar* text,
                            std::size_t count);
