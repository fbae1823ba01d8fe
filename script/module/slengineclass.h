#pragma once

#include <memory>
#include <string_view>

class CSLEngine;

// A class of script engines as modules know it: the name module archives
// store, and how an engine of the class is made. Only classes the program
// defines can be named; an archive cannot reach anything else.
struct SLEngineClass {
  const char* name;
  std::unique_ptr<CSLEngine> (*create)();
};

// The library's language engines.
extern const SLEngineClass kSLVBScriptEngineClass;
extern const SLEngineClass kSLJScriptEngineClass;

// Makes a class findable by name (the product adds its own engine class);
// a class of a name already known replaces nothing.
void slRegisterEngineClass(const SLEngineClass& engineClass);
// The class of the name, among the library's and the registered ones; null for none.
const SLEngineClass* slFindEngineClass(std::string_view name);
