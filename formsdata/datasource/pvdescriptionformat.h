#pragma once

#include "formsdata/datasource/pvdatasourcedesc.h"
#include "platform/com/pvstream.h"

// A data source's description in a stream, as form files keep it: a u32
// format version (3 when written), a u32 source kind, then the data source
// name, driver description, user, password, table name and query, each a
// u32 count and that many units of text: bytes of Windows-1252 text in
// versions 1 and 2, UTF-16 units in version 3. Version 1 has a string of
// its own in the query's place, read and ignored.
struct PVPersistedSource {
  ULONG version = 3;
  ULONG sourceKind = 1;
  QFDataSourceDesc description;
};

enum class PVSourceRead { kRead, kUnknownVersion, kUnreadable };

// Reads a description into `into` only when all of it could be read: an
// unknown version, a stream error or a count beyond the bytes left in the
// stream (or above 64 Ki units) leaves it as it was; `streamError` then
// holds the stream's failure, if it was one.
PVSourceRead pvReadSourceDescription(IStream& stream, PVPersistedSource& into, HRESULT* streamError = nullptr);

// Writes version 3 with the password left empty: it is asked for when the
// source connects, never kept in a form file.
HRESULT pvWriteSourceDescription(IStream& stream, ULONG sourceKind, const QFDataSourceDesc& description);
// The bytes that pvWriteSourceDescription writes.
ULONGLONG pvSourceDescriptionSize(const QFDataSourceDesc& description);
