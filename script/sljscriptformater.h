#pragma once

#include "script/slgenericformater.h"

// JScript's syntax: case-sensitive words, // and /* */ comments, 0x numbers,
// and the backslash as escape character in strings.
class CSLJScriptFormater : public CSLGenericFormater {
public:
  CSLJScriptFormater();

  PVUInt16 ScanNumber(std::u16string_view text, std::size_t& tokenStart, std::size_t& position) override;
};
