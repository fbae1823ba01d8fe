#pragma once

#include "platform/registry/pvregistry.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/ui/pvheadlessui.h"
#include "wordimport/script/pvopeneventhandler.h"

#include <map>
#include <string>
#include <vector>

// The editor as an import meets it, faked: an Application whose
// FileToString answers the scripts the test gives and whose Alert records
// its messages, a Document whose Range (and its Duplicate) is one range,
// the script engines and the import's classes in a class registry of the
// test, and the headless user interface recording every box.
namespace wordtest {

// Fails a fake member with the error info's description.
HRESULT pvWordTestFail(std::u16string_view description);

class ImportTest : public PVScriptEngineTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // A handler that loaded the script from the path through the editor.
  PVComPtr<OpenEventHandler> Handler(IDispatch* wordDocument, const std::u16string& script,
                                     const std::u16string& language = u"VBScript");
  // The captions and texts of the boxes shown, as "caption: text".
  std::vector<std::u16string> Boxes() const;

  PVHeadlessUserInterface ui_{false};
  PVFakeDispatch application_;
  PVFakeDispatch document_;
  PVFakeDispatch range_;
  std::map<std::u16string, std::u16string> files_;
  std::vector<std::u16string> alerts_;
  bool rangeFails_ = false;
};

}  // namespace wordtest
