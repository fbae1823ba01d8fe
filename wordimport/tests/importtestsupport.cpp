/*
 * Builds the faked editor from lambdas that read and write the fixture's own fields. A test steers
 * them through files_ and rangeFails_, then looks at alerts_ and the recorded boxes. Handler
 * stores the script under a fixed path, where FileToString finds it.
 */
#include "wordimport/tests/importtestsupport.h"

#include "wordimport/server/pvimportclasses.h"

namespace wordtest {

namespace {

// DISPPARAMS lists arguments last to first, so the first one is at cArgs - 1: of three arguments,
// fromLast 0 reads rgvarg[2]. The text is copied out before VariantClear frees it.
std::u16string argumentText(DISPPARAMS& params, UINT fromLast) {
  VARIANT text;
  VariantInit(&text);
  VariantChangeType(&text, &params.rgvarg[params.cArgs - 1 - fromLast], 0, VT_BSTR);
  std::u16string out(pvBstrView(text.bstrVal));
  VariantClear(&text);
  return out;
}

// The receiver releases what it gets, so a reference is added for it; the object itself belongs to
// the fixture.
HRESULT giveObject(VARIANT* result, IDispatch* object) {
  if (!result) return S_OK;
  object->AddRef();
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
  return S_OK;
}

}  // namespace

void ImportTest::SetUp() {
  PVScriptEngineTest::SetUp();
  ASSERT_EQ(pvRegisterImportClasses(), S_OK);
  pvSetUserInterface(&ui_);
  application_.Add(u"FileToString", [this](WORD, DISPPARAMS& params, VARIANT* result) {
    const auto found = files_.find(argumentText(params, 0));
    if (found == files_.end()) return pvWordTestFail(u"Error: unable to read file");
    result->vt = VT_BSTR;
    result->bstrVal = pvAllocBstr(found->second);
    return S_OK;
  });
  application_.Add(u"Alert", [this](WORD, DISPPARAMS& params, VARIANT*) {
    alerts_.push_back(argumentText(params, 0));
    return S_OK;
  });
  document_.Add(u"Range", [this](WORD, DISPPARAMS&, VARIANT* result) {
    if (rangeFails_) return pvWordTestFail(u"Error: Invalid document object");
    return giveObject(result, &range_);
  });
  range_.Add(u"Duplicate", [this](WORD, DISPPARAMS&, VARIANT* result) { return giveObject(result, &range_); });
}

// Undoes SetUp in reverse order. The user interface pointer refers to a member of this fixture and
// must not outlive it.
void ImportTest::TearDown() {
  pvSetUserInterface(nullptr);
  pvRevokeImportClasses();
  PVScriptEngineTest::TearDown();
}

// The path is the same for each handler, so a second call in one test replaces the stored script.
PVComPtr<OpenEventHandler> ImportTest::Handler(IDispatch* wordDocument, const std::u16string& script,
                                               const std::u16string& language) {
  files_[u"/import/script"] = script;
  PVComPtr<OpenEventHandler> handler(new OpenEventHandler());
  handler->AddRef();
  handler->SetScript(language, u"/import/script");
  handler->Init(wordDocument, &document_, &application_);
  return handler;
}

std::vector<std::u16string> ImportTest::Boxes() const {
  std::vector<std::u16string> boxes;
  for (const PVHeadlessUserInterface::Shown& shown : ui_.shown()) boxes.push_back(shown.caption + u": " + shown.text);
  return boxes;
}

// The description travels in the thread's error info. If that cannot be built, the result is still
// E_FAIL, only without a text.
HRESULT pvWordTestFail(std::u16string_view description) {
  PVComPtr<ICreateErrorInfo> created;
  if (SUCCEEDED(CreateErrorInfo(created.Put()))) {
    const std::u16string text(description);
    created->SetDescription(const_cast<LPOLESTR>(text.c_str()));
    PVComPtr<IErrorInfo> info;
    if (SUCCEEDED(created->QueryInterface(IID_IErrorInfo, info.PutVoid()))) SetErrorInfo(0, info.Get());
  }
  return E_FAIL;
}

}  // namespace wordtest
