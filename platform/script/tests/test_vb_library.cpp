#include "platform/com/pvrunningobjects.h"
#include "platform/script/tests/pvvbtestengine.h"

namespace {

// The run-time library's cases.
//
// Where the language's documentation is silent, the cases below fix the choice:
// - GetObject with a path is error 432: objects are not found by a file here.
const PVVbScriptCase kLibraryCases[] = {
    // Objects come only from the program's class registry.
    {u"Set o = CreateObject(\"Scripting.FileSystemObject\")", u"", 429, 0},
    {u"Set o = CreateObject(\"WScript.Shell\")", u"", 429, 0},
    {u"Set o = CreateObject(\"{00000000-0000-0000-0000-000000000001}\")", u"", 429, 0},
    {u"Set o = CreateObject(\"\")", u"", 429, 0},
    {u"Set o = GetObject(\"/etc/passwd\")", u"", 432, 0},
    {u"Set o = GetObject(, \"WScript.Shell\")", u"", 429, 0},
    {u"Set o = GetObject()", u"", 432, 0},
    {u"Set o = LoadPicture(\"x.bmp\")", u"", 429, 0},
    {u"On Error Resume Next\nSet o = CreateObject(\"WScript.Shell\")\nPrint Err.Number & \" \" & IsEmpty(o)",
     u"429 True"},
};

constexpr GUID kRunningClass = {0x5D6F0E1A, 0x3C2B, 0x4A9E, {0x9F, 0x10, 0x7B, 0x0C, 0x2D, 0x4E, 0x6A, 0x11}};

class VbLibrary : public PVVbEngineTest {};

TEST_F(VbLibrary, EveryCaseOfTheTable) { ExpectEveryCase(kLibraryCases); }

TEST_F(VbLibrary, GetObjectFindsTheRunningObjectOfAClass) {
  PVFakeDispatch application;
  application.Add(u"Name", [](WORD, DISPPARAMS&, VARIANT* result) {
    *result = pvVariantLong(42);
    return S_OK;
  });
  DWORD registration = 0;
  ASSERT_EQ(RegisterActiveObject(&application, kRunningClass, 0, &registration), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"Set a = GetObject(, \"{5D6F0E1A-3C2B-4A9E-9F10-7B0C2D4E6A11}\")\nPrint a.Name\nSet a = Nothing"),
            S_OK);
  EXPECT_EQ(pvToUtf8(out_.output), "42");
  EXPECT_EQ(RevokeActiveObject(registration, nullptr), S_OK);
  EXPECT_EQ(application.count, 0u);
}

}  // namespace
