#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvbnames.h"
#include "platform/text/pvutf.h"
#include "script/slvbscriptfunctions.h"

#include <gtest/gtest.h>

namespace {

// The formatter offers the functions the engine binds: each name of its
// table is a function of the engine (Eval is the interpreter's own).
TEST(VbFunctionTable, EveryFunctionTheFormatterListsIsBuiltIntoTheEngine) {
  for (const SLBuiltinFunction& function : slVBScriptBuiltinFunctions()) {
    const std::u16string key = pvVbKey(function.name);
    if (key == u"eval") continue;
    const PVVbBuiltin* builtin = pvVbFindBuiltin(key);
    ASSERT_NE(builtin, nullptr) << pvToUtf8(function.name);
    EXPECT_EQ(std::u16string_view(builtin->name), function.name);
  }
}

}  // namespace
