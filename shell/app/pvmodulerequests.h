#pragma once

#include <functional>
#include <string>

class PVAppDocuments;

// A request from a module to the application. With subcode 204 the record
// carries a path, a second text and the result; with subcode 203 (and for
// kinds 102 and 107) the text is the data.
struct PVModuleRequest {
  static constexpr int kNotHandled = 300;
  static constexpr int kDone = 301;
  static constexpr int kFailed = 302;

  static constexpr int kOpen = 102;
  static constexpr int kSaveIfChanged = 103;
  static constexpr int kSaveAs = 104;
  static constexpr int kOpenAndRun = 106;
  static constexpr int kOpenOther = 107;
  static constexpr int kIsOpen = 121;
  static constexpr int kClose = 122;
  static constexpr int kAskText = 124;

  static constexpr int kTextData = 203;
  static constexpr int kRecordData = 204;

  int kind = 0;
  int subcode = 0;
  std::u16string text;       // subcode 203, kinds 102 and 107
  std::u16string path;       // subcode 204
  std::u16string second;
  int result = kNotHandled;
};

// Carries a module's request out on the open documents. `dispatchCurrent`
// sends a command to the current command target (kind 122 without a record).
void pvHandleModuleRequest(PVModuleRequest& request, PVAppDocuments& documents,
                           const std::function<bool(int command)>& dispatchCurrent);
