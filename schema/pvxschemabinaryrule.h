#pragma once

#include "base/core/pvfailure.h"
#include "schema/pvschemaref.h"

#include <cstddef>
#include <string>
#include <string_view>

class PVStream;
class PVSchemaRefArray;

// The primitives of the compiled schema record: strings, references and the
// version fields that only the current format carries. Every count read is
// bounded by the bytes left in the stream, and a value outside its field's
// range refuses the record as damaged data (message 4754), so that a cut or
// altered record never builds a table that points outside itself.
class PVXSchemaBinaryRule {
public:
  // The format tag of the records this program writes, and the older ones it reads.
  static constexpr const char* kFormatTag = "ZZXMLSchemaZ";
  static constexpr const char* kFormatTag1b = "XMLSchema_1b";
  static constexpr const char* kFormatTag1a = "XMLSchema_1a";

  // A record of a newer version than this program reads (message 8604).
  class UnexpectedVersionException : public Failure {
  public:
    UnexpectedVersionException() : Failure(kSpecific) {}
    Failure* Clone() const override { return new UnexpectedVersionException(*this); }
    const PVWChar* GetDescription() override;
    // Copies message 8604 into the buffer, cut to its size and terminated; always true.
    bool GetErrorMessage(PVWChar* buffer, std::size_t size) const;
  };

  static void WriteString(PVStream& stream, std::u16string_view text);
  // Replaces the target's text with the characters read (a stored zero is a character).
  static void ReadString(PVStream& stream, std::u16string& target);
  static void WriteRef(PVStream& stream, PVSchemaRef ref);
  static PVSchemaRef ReadRef(PVStream& stream);
  static void WriteRefArray(PVStream& stream, const PVSchemaRefArray& refs);
  static void ReadRefArray(PVStream& stream, PVSchemaRefArray& refs);
  // Under the current tag writes the version and returns it; otherwise
  // writes nothing and returns a value below 3.
  static PVInt32 WriteVersion(PVStream& stream, PVInt32 version);
  // No tag 0; the current tag reads the version (above highest raises
  // UnexpectedVersionException); "XMLSchema_1b" 1; any other 0.
  static PVInt32 ReadVersion(PVStream& stream, PVInt32 highest);
  // Whether the stream carries the table's main grammar index: every tag but
  // "XMLSchema_1a", and not without a tag.
  static bool HasMainGrammarIndex(PVStream& stream);

  static void WriteInt32(PVStream& stream, PVInt32 value);
  static void WriteInt16(PVStream& stream, PVInt16 value);
  static void WriteFlag(PVStream& stream, bool flag);
  static PVInt32 ReadInt32(PVStream& stream);
  static PVInt16 ReadInt16(PVStream& stream);
  static bool ReadFlag(PVStream& stream);
  // A 32-bit value that must lie in [lowest, highest].
  static PVInt32 ReadInt32In(PVStream& stream, PVInt32 lowest, PVInt32 highest);
  // A count of records of at least minBytes each, no more than highest.
  static std::size_t ReadCount(PVStream& stream, std::size_t minBytes, std::size_t highest = 0x7FFFFFFF);
};
