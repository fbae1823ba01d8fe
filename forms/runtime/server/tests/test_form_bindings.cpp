// The form control's look-ups over its form's bound objects against a
// document's DOM objects: nodes by path, the check that every bound node
// exists, the controls collection in the order of the node rules, and the
// items that call their form objects' members without letting a failure out.
#include "automation/tests/dom_test_support.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larkob.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/server/qfboundobjects.h"
#include "forms/runtime/server/qftctrl.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/tests/qftestsupport.h"
#include "forms/runtime/view/larkrunview.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pverrorinfo.h"
#include "platform/com/pvlatebound.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The first a has an id and no b, the second a b and no id. So ./a/@id and ./a[2]/b find a node,
// while ./a/b finds none: a step without an index stays with the first a.
const char* const kMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE r [<!ELEMENT r (a*)><!ELEMENT a (b?)><!ELEMENT b (#PCDATA)>"
    "<!ATTLIST a id CDATA #IMPLIED>]>"
    "<r><a id=\"first\"/><a><b>x</b></a></r>";

// The constructor is not explicit, so a test can list bindings as {"./a", 5}, or as {"./a"} when
// the rules do not matter and stay 0.
struct Binding {
  Binding(std::string path, PVInt32 rules = 0) : path(std::move(path)), rules(rules) {}
  std::string path;
  PVInt32 rules;
};

// Writes one object per binding, in the order given. That order is what the tests mean by the
// form's order, so it must survive any change here.
void writeBoundForm(const fs::path& file, const std::vector<Binding>& bindings) {
  LarkRegisterFrameworkClasses();
  CLarkRunView view;
  for (const Binding& binding : bindings) {
    auto* object = static_cast<CLarkOb*>(CLarkOb::CreateObject());
    object->m_strXPath = binding.path;
    object->m_nXmlNodeRules = binding.rules;
    view.AddObject(object);
  }
  // The frame is not added to the view. It reaches QftWriteForm as its own argument and has to be
  // discarded by hand once the archive holds its data.
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  CSLArchiveWriter archive;
  QftWriteForm(archive, view, *frame);
  frame->Discard();
  // Binary mode keeps a platform from rewriting newline bytes inside the archive. The stream is a
  // temporary, so the file is flushed and closed at the end of this statement and can be opened as
  // soon as the function returns.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(archive.Bytes().data()),
                                              static_cast<std::streamsize>(archive.Bytes().size()));
}

// Takes over the BSTR: the text is copied out before the string is freed, because the view only
// points into it. The caller must not use or free the string afterwards.
std::u16string takeText(BSTR text) {
  std::u16string taken(pvBstrView(text));
  SysFreeString(text);
  return taken;
}

// The description of the thread's error info, taken.
std::u16string errorText() {
  // GetErrorInfo hands the error object over and clears it from the thread, so each failure can be
  // read once. A second call without a new failure answers "(none)".
  PVComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.Put()) != S_OK || !info) return u"(none)";
  BSTR text = nullptr;
  info->GetDescription(&text);
  return takeText(text);
}

// Each test begins with kMarkup loaded, root_ at its document element and a control that has no
// form yet. Tests that need bound objects call Start.
class FormBindingsTest : public domtest::DomFixture {
protected:
  // The base fixture goes first because dir_ is built from its folder_. The form folder is
  // registered before a test can start a form from it.
  void SetUp() override {
    DomFixture::SetUp();
    pvSetUserInterface(&ui_);
    dir_ = folder_ / "forms";
    fs::create_directories(dir_);
    pvSetFormFileFolders({dir_});
    Load(kMarkup);
    root_ = domtest::call(Document(), u"documentElement");
    ASSERT_EQ(CQFTForm::Create(IID_IQFTForm, form_.PutVoid()), S_OK);
  }
  // Undoes SetUp backwards: the control goes while the folders, the user interface and the
  // document it may use are still there.
  void TearDown() override {
    form_.Reset();
    pvSetFormFileFolders({});
    pvSetUserInterface(nullptr);
    DomFixture::TearDown();
  }

  // Goes the whole way through a file, so the bindings under test are the ones read back from the
  // archive. A test may call it again: the file is overwritten, and the same control then answers
  // for the new bindings. A failing ASSERT leaves only this helper, not the test that called it.
  void Start(const std::vector<Binding>& bindings) {
    const fs::path file = dir_ / "bound.qft";
    writeBoundForm(file, bindings);
    BSTR name = pvAllocBstr(pvFromUtf8(file.string()));
    PVComPtr<IDispatch> view;
    ASSERT_EQ(form_->StartForm(name, 1, view.Put()), S_OK);
    SysFreeString(name);
    ASSERT_TRUE(view);
  }
  LONG AllExist(IDispatch* parent) {
    // Starts at -1, which is neither answer, so a call that returns S_OK without writing its
    // result cannot pass for 0 or 1.
    LONG exist = -1;
    EXPECT_EQ(form_->CheckAllNodesExist(parent, &exist), S_OK);
    return exist;
  }
  PVComPtr<IQFTItems> Items() {
    PVComPtr<IQFTItems> items;
    EXPECT_EQ(form_->Controls(items.Put()), S_OK);
    return items;
  }
  // The items' paths in the collection's order.
  std::vector<std::string> ItemPaths() {
    const PVComPtr<IQFTItems> items = Items();
    LONG count = 0;
    EXPECT_EQ(items->get_Count(&count), S_OK);
    std::vector<std::string> paths;
    for (LONG i = 0; i < count; ++i) {
      PVComPtr<IQFTItem> item;
      EXPECT_EQ(items->Item(i, item.Put()), S_OK);
      // A missing item ends the walk, so the caller's comparison fails on a short list instead of
      // the test calling through a null pointer.
      if (!item) return paths;
      BSTR path = nullptr;
      EXPECT_EQ(item->get_XPath(&path), S_OK);
      paths.push_back(pvToUtf8(takeText(path)));
    }
    return paths;
  }

  // The control can only be created while an application object exists, so this member has to be
  // there before SetUp makes form_. Being declared earlier, it is also destroyed later.
  FakeApplication application_{0};
  PVHeadlessUserInterface ui_{false};
  fs::path dir_;
  domtest::Answer root_;
  PVComPtr<IQFTForm> form_;
};

TEST_F(FormBindingsTest, GetNodeByXPathAnswersTheNodeOrNullAndAlwaysOk) {
  const auto lookUp = [&](const char16_t* path, IDispatch* parent) {
    // The result starts as a non-null dummy, so a null answer proves that the method cleared it
    // and did not just leave it alone.
    IDispatch* node = reinterpret_cast<IDispatch*>(1);
    BSTR text = pvAllocBstr(path);
    EXPECT_EQ(form_->GetNodeByXPath(text, parent, &node), S_OK);
    SysFreeString(text);
    return PVComPtr<IDispatch>(node);
  };
  std::u16string name;
  const PVComPtr<IDispatch> b = lookUp(u"./a[2]/b", root_.get());
  ASSERT_TRUE(b);
  latebound::getText(b.Get(), u"nodeName", name);
  EXPECT_EQ(name, u"b");
  const PVComPtr<IDispatch> id = lookUp(u"./a/@id", root_.get());
  ASSERT_TRUE(id);
  latebound::getText(id.Get(), u"nodeValue", name);
  EXPECT_EQ(name, u"first");
  EXPECT_FALSE(lookUp(u"./a/b", root_.get()));
  EXPECT_FALSE(lookUp(u"./a", nullptr));
  EXPECT_FALSE(lookUp(u"x", form_.Get())) << "the form is no DOM node";
  // A missing result pointer is the one case here that is not answered with S_OK, and it is
  // reported even though the path is null as well.
  EXPECT_EQ(form_->GetNodeByXPath(nullptr, root_.get(), nullptr), E_POINTER);
}

TEST_F(FormBindingsTest, CheckAllNodesExistSkipsEmptyPathsAndIgnoresAttributes) {
  EXPECT_EQ(AllExist(root_.get()), 0) << "no form";
  // The attribute path is not held against the document though no a has that attribute, and the
  // empty path is skipped. That leaves ./a[2]/b, which exists, so the answer is 1.
  Start({{"./a/@missing"}, {""}, {"./a[2]/b"}});
  EXPECT_EQ(AllExist(root_.get()), 1);
  EXPECT_EQ(AllExist(nullptr), 0);
  Start({{"./a"}, {"./a/b"}, {"./a[2]"}});
  EXPECT_EQ(AllExist(root_.get()), 0) << "the first a has no b";
}

TEST_F(FormBindingsTest, WithoutAFormTheFocusAndMappingMembersDoNothingAndAnswerOk) {
  BSTR path = pvAllocBstr(u"./a");
  EXPECT_EQ(form_->SetFocusByXPath(path), S_OK);
  SysFreeString(path);
  EXPECT_EQ(form_->BeforePutDocumentDataToForm(root_.get()), S_OK);
  EXPECT_EQ(form_->BeforePutFormDataToDocument(root_.get()), S_OK);
  // S_OK does not tell the caller that the value was kept. Only reading it back does: 0 without a
  // form, 1 once Start has run and the value is put again.
  EXPECT_EQ(form_->put_MappingEnabled(1), S_OK);
  LONG enabled = -1;
  EXPECT_EQ(form_->get_MappingEnabled(&enabled), S_OK);
  EXPECT_EQ(enabled, 0) << "no form: nothing kept";
  Start({{"./a"}});
  EXPECT_EQ(form_->put_MappingEnabled(1), S_OK);
  EXPECT_EQ(form_->get_MappingEnabled(&enabled), S_OK);
  EXPECT_EQ(enabled, 1) << "the view object's value";
  EXPECT_EQ(form_->get_MappingEnabled(nullptr), E_POINTER);
}

TEST_F(FormBindingsTest, TheCollectionIsEmptyWhenNoObjectIsBound) {
  Start({{""}, {""}});
  const PVComPtr<IQFTItems> items = Items();
  LONG count = -1;
  EXPECT_EQ(items->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  PVComPtr<IQFTItem> item;
  // An index outside the collection is no error: the call answers S_OK with a null item, so
  // callers have to test the pointer and not the result code.
  EXPECT_EQ(items->Item(0, item.Put()), S_OK);
  EXPECT_FALSE(item);
}

// The key is rules & 0xFFF, so 0x1002 sorts as 2 and 0x1005 as 5. In the second form that ties b
// with a and d, and the tie keeps a, b, d. Sorting by the whole value would give c, a, d, b, and
// an unstable sort could give any order of the three.
TEST_F(FormBindingsTest, ItemsComeByTheLowTwelveBitsOfTheirRulesAndEqualKeysKeepTheFormsOrder) {
  Start({{"./x", 0x1002}, {"./y", 0x0001}});
  EXPECT_EQ(ItemPaths(), (std::vector<std::string>{"./y", "./x"}));
  Start({{"./a", 5}, {""}, {"./b", 0x1005}, {"./c", 1}, {"./d", 5}});
  EXPECT_EQ(ItemPaths(), (std::vector<std::string>{"./c", "./a", "./b", "./d"})) << "a, b and d share key 5";
  const PVComPtr<IQFTItems> items = Items();
  LONG count = 0;
  ASSERT_EQ(items->get_Count(&count), S_OK);
  // Both ends are tried: the first index past the last item, and a negative one.
  for (LONG index : {count, LONG(-1)}) {
    PVComPtr<IQFTItem> item;
    EXPECT_EQ(items->Item(index, item.Put()), S_OK) << index;
    EXPECT_FALSE(item) << index;
  }
  PVComPtr<IQFTItem> first;
  ASSERT_EQ(items->Item(0, first.Put()), S_OK);
  LONG rules = 0;
  EXPECT_EQ(first->get_NodeRules(&rules), S_OK);
  EXPECT_EQ(rules, 1);
}

// Works on the view's object list alone, without a control or a document. Objects 1 and 3 share
// ./a and the earlier one wins. The comparison is of plain text, so a change of case or a trailing
// slash finds nothing, and the empty path finds nothing although object 0 has one.
TEST(BoundObjects, TheFocusLookUpTakesTheFirstObjectWithExactlyThePath) {
  LarkRegisterFrameworkClasses();
  CLarkRunView view;
  std::vector<CLarkOb*> objects;
  for (const char* path : {"", "./a", "./b", "./a"}) {
    auto* object = static_cast<CLarkOb*>(CLarkOb::CreateObject());
    object->m_strXPath = path;
    view.AddObject(object);
    objects.push_back(object);
  }
  EXPECT_EQ(qfObjectWithXPath(view.Objects(), u"./a"), objects[1]);
  EXPECT_EQ(qfObjectWithXPath(view.Objects(), u"./b"), objects[2]);
  EXPECT_EQ(qfObjectWithXPath(view.Objects(), u"./A"), nullptr);
  EXPECT_EQ(qfObjectWithXPath(view.Objects(), u""), nullptr) << "an empty path is no binding";
  EXPECT_EQ(qfObjectWithXPath(view.Objects(), u"./a/"), nullptr);
}

// A form object that shows its value as a number: its text form is the
// number's own.
class NumberField final : public CLarkOb {
public:
  // atoi drops leading zeros and gives 0 for text that does not begin with a number. "007" is
  // therefore kept as 7 and written back by StoreXmlValue as "7".
  void LoadXmlValue(bool) override { m_nNumber = std::atoi(m_strXmlValue.c_str()); }
  void StoreXmlValue() override { m_strXmlValue = std::to_string(m_nNumber); }
  int m_nNumber = 0;
};

// The wrapper pointer goes at the end of this function. The item returned holds its own reference,
// which is what keeps the object behind it alive.
PVComPtr<IQFTItem> itemOf(IDispatch* control) {
  PVComPtr<IQFTCtrl> wrapper;
  EXPECT_EQ(CQFTCtrl::Create(IID_IQFTCtrl, wrapper.PutVoid()), S_OK);
  PVComPtr<IQFTItem> item;
  EXPECT_EQ(wrapper->SetControl(control, 0, item.Put()), S_OK);
  return item;
}

TEST_F(FormBindingsTest, AValuePutComesBackInTheControlsOwnTextForm) {
  LarkRegisterFrameworkClasses();
  CLarkRunView view;
  auto* field = new NumberField;
  view.AddObject(field);
  // Declared after the view, so the item lets go of the field before the view is destroyed.
  const PVComPtr<IQFTItem> item = itemOf(field->GetIDispatch(false));
  BSTR put = pvAllocBstr(u"007");
  EXPECT_EQ(item->put_Value(put), S_OK);
  SysFreeString(put);
  EXPECT_EQ(field->m_nNumber, 7);
  BSTR value = nullptr;
  EXPECT_EQ(item->get_Value(&value), S_OK);
  EXPECT_EQ(takeText(value), u"7");
}

// A form object whose members fail: XPath reports an exception, XmlValue
// throws, XmlNodeRules is missing.
class FailingControl final : public IDispatch {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = riid == IID_IUnknown || riid == IID_IDispatch ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  // The counts are constants because the object lives on the test's stack and must not delete
  // itself, however often it is released.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return *info = nullptr, E_NOTIMPL; }
  // Records the locale of every look-up, so the test can check both its value and how many
  // look-ups were made.
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID locale, DISPID* ids) override {
    locales.push_back(locale);
    const std::u16string_view name(names[0]);
    if (name == u"XPath") return ids[0] = 1, S_OK;
    if (name == u"XmlValue") return ids[0] = 2, S_OK;
    return DISP_E_UNKNOWNNAME;
  }
  // The throw comes before the exception record is touched, for reading and putting XmlValue
  // alike. For XPath the two strings are allocated here and belong to the caller, as COM's rules
  // for EXCEPINFO have it.
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO* exception, UINT*) override {
    if (id == 2) throw std::runtime_error("the control broke");
    *exception = EXCEPINFO{};
    exception->bstrSource = pvAllocBstr(u"Form");
    exception->bstrDescription = pvAllocBstr(u"no path here");
    return DISP_E_EXCEPTION;
  }
  std::vector<LCID> locales;
};

TEST_F(FormBindingsTest, EveryItemMemberAnswersAFailureWithItsErrorTextAndNoException) {
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  FailingControl control;
  const PVComPtr<IQFTItem> item = itemOf(&control);
  BSTR text = nullptr;
  EXPECT_EQ(item->get_XPath(&text), DISP_E_EXCEPTION);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(errorText(), u"Error: no path here");
  // Starts at 5 so that the 0 below shows the failing call clearing its result.
  LONG rules = 5;
  EXPECT_EQ(item->get_NodeRules(&rules), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(rules, 0);
  EXPECT_EQ(errorText(), u"Error: the form object has no member XmlNodeRules.");
  // For a thrown exception only a failure code and the start of the text are checked; the exact
  // code is left open.
  EXPECT_TRUE(FAILED(item->get_Value(&text)));
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(errorText().substr(0, 7), u"Error: ");
  BSTR value = pvAllocBstr(u"v");
  EXPECT_TRUE(FAILED(item->put_Value(value)));
  SysFreeString(value);
  // One entry for each of the four calls above: each looks its member's name up anew, with the
  // same locale, also when the call then fails.
  EXPECT_EQ(control.locales, std::vector<LCID>(4, 2048));

  // Made directly as an item, without SetControl, so there is no form object to ask. The null
  // result pointer is still answered with E_POINTER, so that check comes before the one for the
  // form object.
  PVComPtr<IQFTItem> unset;
  ASSERT_EQ(CQFTCtrl::Create(IID_IQFTItem, unset.PutVoid()), S_OK);
  EXPECT_EQ(unset->get_XPath(&text), E_UNEXPECTED);
  EXPECT_EQ(errorText(), u"Error: the item has no form object.");
  EXPECT_EQ(unset->get_Value(nullptr), E_POINTER);
}

}  // namespace
