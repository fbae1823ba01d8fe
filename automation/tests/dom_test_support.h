// The DOM tests' fixture: a document read from markup into an editor, its
// Document object over a link of the test's own, and late-bound calls by
// member name as a script makes them.
#pragma once

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "base/streams/pvbytestream.h"
#include "base/streams/pvmemstream.h"
#include "model/writer/pvdocwriter.h"
#include "model/writer/pvmarkupoutput.h"
#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace domtest {

// An editor that notes the id of every command it is asked to run and
// refuses those the test names (as a read-only region or a validity check
// would).
class RecordingEditor final : public PVDocEditor {
public:
  PVOperation* CreateOperation(PVCommand& command) override {
    commands.push_back(command.GetCommandId());
    if (std::find(refused.begin(), refused.end(), command.GetCommandId()) != refused.end())
      pvThrowFailure(&gDefaultFailure);
    return PVDocEditor::CreateOperation(command);
  }
  std::vector<PVInt32> commands;
  std::vector<PVInt32> refused;
};

class TestLink final : public PVDocLink {
public:
  PVDocEditor* GetDocEditor() const override { return editor; }
  PVDocumentObj* GetDocumentObject() const override { return object; }

  PVDocEditor* editor = nullptr;
  PVDocumentObj* object = nullptr;
};

// What one call gave: its result code, the node it answered (or null), any
// other value, and the error text of a failure.
struct Answer {
  HRESULT hr = S_OK;
  PVComPtr<IDispatch> node;
  VARIANT value{};
  std::u16string error;

  Answer() = default;
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  Answer(Answer&& other) noexcept : hr(other.hr), node(std::move(other.node)), value(other.value), error(std::move(other.error)) {
    VariantInit(&other.value);
  }
  Answer& operator=(Answer&& other) noexcept {
    if (this == &other) return *this;
    VariantClear(&value);
    hr = other.hr;
    node = std::move(other.node);
    value = other.value;
    VariantInit(&other.value);
    error = std::move(other.error);
    return *this;
  }
  ~Answer() { VariantClear(&value); }
  IDispatch* operator->() const { return node.Get(); }
  IDispatch* get() const { return node.Get(); }
};

// A new document of the editor, read from the markup under the path; false
// when the markup does not parse.
inline bool loadMarkup(PVDocEditor& editor, std::string_view markup, const char16_t* path) {
  auto* document = new PVDocument;
  editor.SetDocument(document);
  PVByteStream stream;
  stream.WriteArray(markup.data(), markup.size());
  PVDocBuilder builder;
  return builder.ParseStream(document, stream, path);
}

// Calls a member by name with the arguments in their order.
inline Answer call(IDispatch* object, const char16_t* name, std::vector<VARIANT> args = {},
                   WORD flags = DISPATCH_PROPERTYGET | DISPATCH_METHOD) {
  Answer answer;
  DISPID id = 0;
  auto* names = const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(name));
  answer.hr = object->GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
  if (FAILED(answer.hr)) return answer;
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPID put = DISPID_PROPERTYPUT;
  const bool puts = (flags & DISPATCH_PROPERTYPUT) != 0;
  DISPPARAMS params{reversed.data(), puts ? &put : nullptr, UINT(reversed.size()), puts ? 1u : 0u};
  EXCEPINFO exception{};
  VARIANT result;
  VariantInit(&result);
  answer.hr = object->Invoke(id, IID_NULL, 0, flags, &params, &result, &exception, nullptr);
  if (exception.bstrDescription) answer.error = std::u16string(pvBstrView(exception.bstrDescription));
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
  if (result.vt == VT_DISPATCH) {
    answer.node = PVComPtr<IDispatch>(result.pdispVal);
  } else {
    answer.value = result;
  }
  return answer;
}

// Text arguments of calls, freed with the holder: str(u"text").
class TextArgs {
public:
  TextArgs() = default;
  TextArgs(const TextArgs&) = delete;
  TextArgs& operator=(const TextArgs&) = delete;
  ~TextArgs() {
    for (BSTR text : texts_) SysFreeString(text);
  }
  VARIANT operator()(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    texts_.push_back(v.bstrVal);
    return v;
  }

private:
  std::vector<BSTR> texts_;
};

// The same COM identity.
inline bool same(IUnknown* a, IUnknown* b) {
  if (!a || !b) return a == b;
  PVComPtr<IUnknown> ua, ub;
  a->QueryInterface(IID_IUnknown, ua.PutVoid());
  b->QueryInterface(IID_IUnknown, ub.PutVoid());
  return ua.Get() == ub.Get();
}

// A document read from markup on the well-formed road into the editor,
// with its Document object; released in the order a closing document
// releases them.
class DomFixture : public PVAutomationTestRegistry {
protected:
  void Load(const std::string& markup) {
    Close();
    static int count = 0;
    const std::u16string path = u"dom-test" + pvFromUtf8(std::to_string(++count)) + u".xml";
    ASSERT_TRUE(loadMarkup(editor, markup, path.c_str()));
    link.editor = &editor;
    link.object = new PVDocumentObj(&link);
    link.object->AddRef();
  }
  void TearDown() override {
    Close();
    PVAutomationTestRegistry::TearDown();
  }
  // As the shell document closes: detach, release, then the model goes.
  void Close() {
    if (!link.object) return;
    link.object->SetDetached(true);
    link.object->Disconnect();
    link.object->Release();
    link.object = nullptr;
  }
  IDispatch* Document() const { return static_cast<IDispatch*>(link.object); }
  // The (n+2)th child of the outermost element, whose first child is a
  // title in the fixtures' documents.
  PVNode* Para(int n) const {
    PVNode* node = editor.GetDocument()->GetRoot()->FirstElementChild()->FirstElementChild();
    for (int i = 0; i <= n; ++i) node = node->GetNext();
    return node;
  }

  RecordingEditor editor;
  TestLink link;
};

// The document as markup without its prolog.
inline std::string written(PVDocument& document) {
  PVDocWriter writer(document);
  writer.SetOptions(PVMarkupOutput::kNoProlog);
  writer.SetRefusesIllFormed(false);
  PVMemStream out;
  writer.WriteDocument(out, false, true);
  return pvToUtf8(out.GetText());
}

inline VARIANT arg(IDispatch* value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  v.pdispVal = value;
  return v;
}

inline std::u16string text(const Answer& answer) {
  return answer.value.vt == VT_BSTR ? std::u16string(pvBstrView(answer.value.bstrVal)) : u"";
}

}  // namespace domtest
