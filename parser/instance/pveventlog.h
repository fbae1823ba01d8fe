#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "parser/input/pvparsertypes.h"

// A set of parser callbacks that records what the parser reports, one event
// a line, for tests and for `qntool events`. Its element manager declares
// every element and attribute name it meets (the unknown-element hook of a
// document builder), so documents without a DTD parse.
class PVEventLog {
public:
  enum Style { kEventLines, kEsis };

  explicit PVEventLog(Style style = kEventLines) : style_(style) {}

  // Parses the bytes of a document with these callbacks in force. False when
  // the parse ended with a fatal error.
  bool Parse(const std::string& bytes, const PVWChar* documentPath = nullptr, bool validating = true,
             bool fragment = false);

  // Runs after the callbacks are installed, before the document is read
  // (tests change options or callbacks there).
  void SetCustomiser(std::function<void()> customise) { customise_ = std::move(customise); }

  // The recorded events (UTF-8), adjacent data merged; ESIS ends with "C"
  // for a document without errors.
  const std::vector<std::string>& Lines() const { return lines_; }
  // The messages, "code severity position: text", in the order reported.
  const std::vector<std::string>& Messages() const { return messages_; }
  // The unit counts of each appCharacters call, unmerged.
  const std::vector<int>& DataRuns() const { return dataRuns_; }
  bool ErrorsSeen() const { return errorsSeen_; }
  PVInt32 FatalCode() const { return fatalCode_; }

  // Called by the installed callbacks.
  void Add(std::string line);
  void AddData(const PVWChar* text, PVInt32 count);
  // An internal SDATA entity's text, bracketed by "\\|" within the ESIS data.
  void AddSdata(const PVWChar* text, PVInt32 count);
  void AddMessage(PVInt32 code, PVInt32 severity, PVInt32 position, const PVWChar* text,
                  const PVWChar* extra);
  Style GetStyle() const { return style_; }
  void FlushData();
  // True the first time a notation is named: ESIS defines each notation once.
  bool FirstUseOfNotation(const std::u16string& name) { return definedNotations_.insert(name).second; }

private:
  Style style_;
  std::function<void()> customise_;
  std::vector<std::string> lines_;
  std::vector<std::string> messages_;
  std::vector<int> dataRuns_;
  std::set<std::u16string> definedNotations_;
  std::u16string pendingData_;
  std::string pendingEsis_;  // ESIS data already escaped, SDATA brackets included
  bool errorsSeen_ = false;
  PVInt32 fatalCode_ = 0;
};

// Installs the recording callbacks over the parser's defaults (after
// sgmlInitParser) for the given log; null uninstalls nothing and just
// forgets the log.
void installEventLog(PVEventLog* log);
