#pragma once

#include "script/slgenericformater.h"

// VBScript's syntax: case-blind words, ' and REM comments, &H numbers, and
// no escape character in strings (a doubled quote stays inside a string as
// two strings side by side).
class CSLVBScriptFormater : public CSLGenericFormater {
public:
  CSLVBScriptFormater();

  bool ApplyKeywordCase(std::u16string& word, PVUInt16 wordClass) const override;
  std::u16string FormatParameter(std::u16string_view name, SLVarType type, bool byValue, bool optional,
                                 bool typed) const override;
  std::u16string GetTypeName(SLVarType type) const override;
  SLTextProvider GetTextProvider() const override;
  PVUInt16 ScanNumber(std::u16string_view text, std::size_t& tokenStart, std::size_t& position) override;

  // When set, every formatted parameter carries " As " and its type name.
  void SetTypedParameters(bool on) { typedParameters_ = on; }

private:
  bool typedParameters_ = false;
};
