#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "parser/input/pvinput.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"

// A parser set up with no document: tests push their own input and call the
// readers directly. Messages are recorded instead of shown.
class ParserFixture : public testing::Test {
protected:
  struct Message {
    PVInt32 code;
    PVInt32 severity;
    std::u16string text;
    std::u16string extra;
    std::u16string entities;
  };

  void SetUp() override {
    messages().clear();
    sgmlInitParser(1);
    gParserCallbacks.import.reportMessage = record;
  }

  void TearDown() override {
    if (gParserActive) sgmlCleanupParser();
    closeAllInput();
    gQuietMode = false;
  }

  // Input that stays alive until the fixture ends.
  void pushText(std::u16string text) {
    texts_.push_back(std::move(text));
    pushDocumentTextUtf16(texts_.back().data(), texts_.back().size());
  }
  void pushBytes(std::string bytes) {
    bytes_.push_back(std::move(bytes));
    pushDocumentText(bytes_.back().data(), bytes_.back().size());
  }

  // The code of the SGMLParserError the call ends with, 0 when it returns.
  static PVInt32 fatalCodeOf(const std::function<void()>& call) {
    try {
      call();
    } catch (Failure* failure) {
      auto* error = dynamic_cast<SGMLParserError*>(failure);
      PVInt32 code = error ? error->Code() : -1;
      pvSetFailure(nullptr);
      delete failure;
      return code;
    }
    return 0;
  }

  static std::vector<Message>& messages() {
    static std::vector<Message> list;
    return list;
  }

  static std::u16string readAll() {
    std::u16string out;
    for (PVInt32 c = getChar(); c >= 0; c = getChar()) out += static_cast<char16_t>(c);
    return out;
  }

private:
  static bool record(PVInt32 code, PVInt32 severity, PVInt32, PVInt32, const PVWChar* text, const PVWChar* extra,
                     const PVWChar* entities) {
    messages().push_back({code, severity, text ? text : u"", extra ? extra : u"", entities ? entities : u""});
    return true;
  }

  std::vector<std::u16string> texts_;
  std::vector<std::string> bytes_;
};
