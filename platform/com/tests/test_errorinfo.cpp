#include "platform/com/pvbstr.h"
#include "platform/com/pverrorinfo.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Sets an error info with this description as the thread's.
void setError(const char16_t* description) {
  // Both pointers are released on return, so the thread's place must hold a reference of its own
  // for the description to be read later.
  PVComPtr<ICreateErrorInfo> create;
  ASSERT_EQ(CreateErrorInfo(create.Put()), S_OK);
  create->SetDescription(const_cast<LPOLESTR>(description));
  PVComPtr<IErrorInfo> info;
  ASSERT_EQ(create->QueryInterface(IID_IErrorInfo, info.PutVoid()), S_OK);
  ASSERT_EQ(SetErrorInfo(0, info.Get()), S_OK);
}

std::u16string takeDescription() {
  PVComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.Put()) != S_OK) return u"<none>";
  BSTR text = nullptr;
  info->GetDescription(&text);
  std::u16string description(pvBstrView(text));
  SysFreeString(text);
  return description;
}

}  // namespace

TEST(ErrorInfo, IsReadOnceAndReplacedByTheNextSet) {
  setError(u"first");
  setError(u"second");
  EXPECT_EQ(takeDescription(), u"second");
  EXPECT_EQ(takeDescription(), u"<none>") << "reading it cleared it";
  setError(u"third");
  ASSERT_EQ(SetErrorInfo(0, nullptr), S_OK);
  EXPECT_EQ(takeDescription(), u"<none>");
}

TEST(ErrorInfo, BelongsToTheThreadThatSetIt) {
  setError(u"main thread");
  std::u16string seenElsewhere;
  std::thread other([&] {
    seenElsewhere = takeDescription();
    setError(u"left on the other thread");  // released when that thread ends
  });
  // Joining first makes seenElsewhere safe to read here, and it ends the other thread while an
  // error info is still set on it.
  other.join();
  EXPECT_EQ(seenElsewhere, u"<none>");
  EXPECT_EQ(takeDescription(), u"main thread");
}

TEST(ErrorInfo, UnsetFieldsReadAsNullAndTheNullGuid) {
  PVComPtr<ICreateErrorInfo> create;
  ASSERT_EQ(CreateErrorInfo(create.Put()), S_OK);
  PVComPtr<IErrorInfo> info;
  ASSERT_EQ(create->QueryInterface(IID_IErrorInfo, info.PutVoid()), S_OK);
  OLECHAR stale[] = u"stale";
  // The out values start with something other than the expected answer, so a call that succeeds
  // without writing them is caught. This one is not a real BSTR and must not be freed.
  BSTR source = stale;
  EXPECT_EQ(info->GetSource(&source), S_OK);
  EXPECT_EQ(source, nullptr);
  GUID guid = IID_IErrorInfo;
  EXPECT_EQ(info->GetGUID(&guid), S_OK);
  EXPECT_EQ(guid, GUID_NULL);
  DWORD context = 7;
  EXPECT_EQ(info->GetHelpContext(&context), S_OK);
  EXPECT_EQ(context, 0u);
}
