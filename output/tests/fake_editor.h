// A stand-in for the editor's automation objects as the sheet writers read
// them: an application whose active document has the style sheets of CSS
// texts (the editor's own CSS objects over files of those texts), a view
// type and image descriptions. Members answer by name.
#pragma once

#include "automation/css/pvcssobjects.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "output/editor/pveditorstyles.h"
#include "output/rules/pvimagedescription.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvvariant.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace outputtest {

// Arguments in written order, and the result to fill.
using Member = std::function<HRESULT(const std::vector<VARIANT>& arguments, VARIANT& result)>;

// Names and members are parallel lists, and a member's DISPID is its index plus one: the third
// member added answers to 3. GetIDsOfNames turns a name into that number and Invoke runs the
// member stored there, so entries may be appended but not removed or reordered once a caller holds
// an id.
class FakeObject final : public PVComObject<IDispatch, IID_IDispatch> {
public:
  // The lookup takes the first match, so a second member added under the same name is never
  // reached by name.
  void Add(const std::u16string& name, Member member) {
    names_.push_back(name);
    members_.push_back(std::move(member));
  }
  // A member that answers an object (null: Nothing).
  void AddObject(const std::u16string& name, PVComPtr<IDispatch> object) {
    // The lambda holds its own reference, which keeps the object alive as long as the member. The
    // result needs one more, because the caller releases it when clearing the variant.
    Add(name, [object](const std::vector<VARIANT>&, VARIANT& result) {
      result.vt = VT_DISPATCH;
      result.pdispVal = object.Get();
      if (object) object->AddRef();
      return S_OK;
    });
  }
  void AddText(const std::u16string& name, std::u16string text) {
    // Each call allocates a new string, since the caller frees the one it receives.
    Add(name, [text](const std::vector<VARIANT>&, VARIANT& result) {
      result.vt = VT_BSTR;
      result.bstrVal = pvAllocBstr(text);
      return S_OK;
    });
  }
  void AddLong(const std::u16string& name, LONG value) {
    Add(name, [value](const std::vector<VARIANT>&, VARIANT& result) {
      result = pvVariantLong(value);
      return S_OK;
    });
  }
  void AddFailure(const std::u16string& name, HRESULT hr) {
    Add(name, [hr](const std::vector<VARIANT>&, VARIANT&) { return hr; });
  }

  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return *info = nullptr, E_NOTIMPL; }
  // Only the first name is resolved, so named arguments are not supported. The comparison is
  // exact, upper and lower case included.
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == pvU16View(names[0])) return ids[0] = static_cast<DISPID>(i + 1), S_OK;
    return ids[0] = DISPID_UNKNOWN, DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override {
    // The test for ids below 1 comes first, because a negative id cast to an unsigned size would
    // become a huge number.
    if (id < 1 || static_cast<std::size_t>(id) > members_.size()) return DISP_E_MEMBERNOTFOUND;
    std::vector<VARIANT> arguments(params->rgvarg, params->rgvarg + params->cArgs);
    // Automation passes the last argument first, so the order is turned round for the members. The
    // copies are shallow: strings and objects in them still belong to the caller and are not
    // cleared here.
    std::reverse(arguments.begin(), arguments.end());
    VARIANT ignored;
    VariantInit(&ignored);
    VARIANT& out = result ? *result : ignored;
    // The result is emptied before the member runs, so a member that only returns a failure leaves
    // VT_EMPTY behind.
    VariantInit(&out);
    const HRESULT hr = members_[id - 1](arguments, out);
    // A caller may pass no result. The member's answer then lands in the local variant, and
    // clearing it releases the string or reference. Otherwise the local is still empty and this
    // does nothing.
    VariantClear(&ignored);
    return hr;
  }

private:
  std::vector<std::u16string> names_;
  std::vector<Member> members_;
};

inline PVComPtr<FakeObject> makeFake() {
  auto* made = new FakeObject;
  made->AddRef();
  return PVComPtr<FakeObject>(made);
}

inline PVComPtr<IDispatch> asDispatch(const PVComPtr<FakeObject>& fake) { return PVComPtr<IDispatch>::Share(fake.Get()); }

// A list of the objects: length, and item(i) (Nothing outside).
inline PVComPtr<FakeObject> makeList(std::vector<PVComPtr<IDispatch>> items, const std::u16string& lengthName = u"length") {
  PVComPtr<FakeObject> list = makeFake();
  list->AddLong(lengthName, static_cast<LONG>(items.size()));
  list->Add(u"item", [items](const std::vector<VARIANT>& arguments, VARIANT& result) {
    // A call without arguments counts as index -1 and so gets Nothing. With two items, 0 and 1
    // answer objects, while 2 answers a null object and still S_OK.
    const LONG i = arguments.empty() ? -1 : arguments[0].lVal;
    result.vt = VT_DISPATCH;
    result.pdispVal = i >= 0 && static_cast<std::size_t>(i) < items.size() ? items[i].Get() : nullptr;
    if (result.pdispVal) result.pdispVal->AddRef();
    return S_OK;
  });
  return list;
}

// The editor as the writers see it, its sheets written into `folder`.
class FakeEditor {
public:
  explicit FakeEditor(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void AddSheet(const std::string& css) {
    // The number of sheets so far makes the file name unique: sheet0.css, then sheet1.css. The
    // unnamed stream below closes at the end of its statement, so the text is on disk before the
    // CSS object is created from it.
    const std::filesystem::path path = folder_ / ("sheet" + std::to_string(sheets_.size()) + ".css");
    std::ofstream(path, std::ios::binary) << css;
    PVComPtr<IDispatch> sheet;
    EXPECT_EQ(PVDOMCSSStyleSheetObj::Create(pvFromUtf8(path.string()), sheet.Put()), S_OK);
    EXPECT_TRUE(sheet) << css;
    sheets_.push_back(sheet);
  }
  void AddImage(const ImageDescription& image) { images_.push_back(image); }
  bool withDocument = true;

  // Builds a new tree of objects at each call from the sheets and images added so far. Sheets or
  // images added later do not appear in an application already handed out, so tests add them
  // first.
  PVComPtr<IDispatch> Application() const {
    PVComPtr<FakeObject> application = makeFake();
    if (!withDocument) {
      // The member exists but answers Nothing, which is how a closed document differs from an
      // unknown name.
      application->AddObject(u"ActiveDocument", PVComPtr<IDispatch>());
      return asDispatch(application);
    }
    std::vector<PVComPtr<IDispatch>> images;
    for (const ImageDescription& description : images_) {
      PVComPtr<FakeObject> image = makeFake();
      image->AddText(u"name", description.name);
      image->AddText(u"Source", description.Source);
      image->AddText(u"Height", description.Height);
      image->AddText(u"Width", description.Width);
      image->AddText(u"AltText", description.AltText);
      images.push_back(asDispatch(image));
    }
    PVComPtr<FakeObject> customizations = makeFake();
    // This list gives its length as "count", whereas the style sheets below use the default
    // "length".
    customizations->AddObject(u"Images", asDispatch(makeList(images, u"count")));
    PVComPtr<FakeObject> document = makeFake();
    document->AddLong(u"ViewType", 0);
    document->AddObject(u"styleSheets", asDispatch(makeList(sheets_)));
    document->AddObject(u"Customizations", asDispatch(customizations));
    application->AddObject(u"ActiveDocument", asDispatch(document));
    return asDispatch(application);
  }

private:
  std::filesystem::path folder_;
  std::vector<PVComPtr<IDispatch>> sheets_;
  ImageDescriptionTable images_;
};

// A temporary folder of the test, and the editor's type library registered
// in a class registry of its own.
using OutputTest = PVAutomationTestRegistry;

}  // namespace outputtest
