#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;
class CSLTextParser;

// A marked line of a procedure.
struct SLLINEFLAGS {
  PVInt32 line = 0;    // within the procedure's text; the declaration is line 0
  PVInt32 offset = 0;  // of the line's start within the procedure's text
  PVInt32 flags = 0;   // bit 0 a breakpoint; the editor owns the other low 8 bits
};
inline constexpr PVInt32 kSLBreakpointFlag = 1;

// One procedure: declaration line, body and end line, each with its line breaks.
struct SLEVENTCODEINFO {
  SLEVENTCODEINFO() = default;
  // A copy drops the not-an-event mark, which the view sets again whenever it
  // lists the procedures; moving the record keeps it.
  SLEVENTCODEINFO(const SLEVENTCODEINFO& other);
  SLEVENTCODEINFO& operator=(const SLEVENTCODEINFO& other);
  SLEVENTCODEINFO(SLEVENTCODEINFO&&) = default;
  SLEVENTCODEINFO& operator=(SLEVENTCODEINFO&&) = default;

  std::u16string eventName;
  std::u16string declaration;
  std::u16string body;
  std::u16string endLine;  // when not empty it ends with one extra line break
  PVInt32 declarationLength = 0;
  PVInt32 bodyLength = 0;
  PVInt32 endLineLength = 0;
  bool isProtected = false;  // the editor offers no editable range inside
  bool modified = false;
  bool shown = false;
  bool notAnEvent = false;  // the name is none of the object's events
  std::vector<SLLINEFLAGS> lineFlags;

  PVInt32 TextLength() const { return declarationLength + bodyLength + endLineLength; }
};

// One object and its procedures, ordered by name.
struct SLOBJECTCODEINFO {
  std::u16string objectName;
  PVInt32 bodyLength = 0;   // of all its procedures
  PVInt32 frameLength = 0;  // declaration and end lines of all its procedures
  bool modified = false;
  bool shown = false;
  bool codeOnly = false;  // its code stands here but the module has no such object
  std::vector<SLEVENTCODEINFO> procedures;

  PVInt32 TextLength() const { return bodyLength + frameLength; }
};

// A module's code as procedures grouped by the object they handle events for.
// The full text is every object's procedures in order, each as declaration,
// body and end line; debugger offsets count characters into it.
class CSLScriptText {
public:
  std::vector<SLOBJECTCODEINFO>& Objects() { return objects_; }
  const std::vector<SLOBJECTCODEINFO>& Objects() const { return objects_; }

  // Looks up a procedure by object and event name, creating what is missing
  // when asked (the arrays stay sorted by name). True when it already existed.
  // The offsets are those of the object in the full text and of the procedure
  // in its object's text.
  bool Find(bool create, bool caseSensitive, std::u16string_view objectName, std::u16string_view eventName,
            SLOBJECTCODEINFO** object, SLEVENTCODEINFO** procedure, PVInt32* objectOffset = nullptr,
            PVInt32* procedureOffset = nullptr);
  // Adds a procedure. A second procedure of the same object and event is not
  // added (false), but its text is kept at the end of the general section's
  // declarations and the user is told.
  bool SetEventText(std::u16string_view objectName, std::u16string_view eventName, std::u16string_view declaration,
                    std::u16string_view body, std::u16string_view endLine);
  // Splits a full text into procedures and adds them; code outside procedures
  // goes to the general section's declarations. Line breaks of any convention
  // (CR, LF, CR LF) become CR LF first.
  void SetText(std::u16string_view text, const CSLTextParser& parser);

  std::u16string GetText() const;
  static std::u16string GetObjectText(const SLOBJECTCODEINFO& object);
  static std::u16string GetEventText(const SLEVENTCODEINFO& procedure);
  static void UpdateLengths(SLEVENTCODEINFO& procedure);
  // The full-text offset of the start of every line that carries a breakpoint.
  void GetBreakpointOffsets(std::vector<PVInt32>& offsets) const;

  // Stores the names and the texts of the procedures; loading replaces the
  // content, keeping the stored order. A damaged archive raises the I/O failure.
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);

  // The general section's object name and its declarations procedure's name.
  static std::u16string GeneralObjectName();
  static std::u16string DeclarationsName();

private:
  void AppendToDeclarations(std::u16string_view text);

  std::vector<SLOBJECTCODEINFO> objects_;
};

// The text with every CR, LF and CR LF made a CR LF.
std::u16string slNormalizeLineBreaks(std::u16string_view text);
