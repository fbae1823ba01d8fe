/*
 * Maps the engine class names stored in module archives to functions that make such engines.
 * Lookup and registration share one list that starts with the two library classes.
 */
#include "script/module/slengineclass.h"

#include "script/engine/sllanguageengines.h"

#include <vector>

const SLEngineClass kSLVBScriptEngineClass = {"CSLVBScriptEngine",
                                              [] { return std::unique_ptr<CSLEngine>(new CSLVBScriptEngine); }};
const SLEngineClass kSLJScriptEngineClass = {"CSLJScriptEngine",
                                             [] { return std::unique_ptr<CSLEngine>(new CSLJScriptEngine); }};

namespace {
std::vector<const SLEngineClass*>& engineClasses() {
  static std::vector<const SLEngineClass*> classes{&kSLVBScriptEngineClass, &kSLJScriptEngineClass};
  return classes;
}
}  // namespace

void slRegisterEngineClass(const SLEngineClass& engineClass) {
  // Only the address is kept, so the class object must live as long as lookups happen. Names
  // compare case-sensitively.
  if (!slFindEngineClass(engineClass.name)) engineClasses().push_back(&engineClass);
}

const SLEngineClass* slFindEngineClass(std::string_view name) {
  for (const SLEngineClass* engineClass : engineClasses())
    if (name == engineClass->name) return engineClass;
  return nullptr;
}
