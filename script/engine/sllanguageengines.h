#pragma once

#include "script/engine/slengine.h"

#include <memory>

class CSLFormater;
class CSLTextParser;

// The language engines: each creates the Active Scripting engine of its
// ProgID and owns its language's formatter and text parser.
class CSLLanguageEngine : public CSLEngine {
public:
  HRESULT CreateLanguageEngine(CSLDebugApplication* debugApplication, const char16_t* shortName,
                               const char16_t* longName, BOOL debugDocument) override {
    return CreateEngineByProgID(progId_, debugApplication, shortName, longName, debugDocument);
  }

protected:
  CSLLanguageEngine(const char16_t* progId, std::unique_ptr<CSLFormater> formatter,
                    std::unique_ptr<CSLTextParser> parser);
  ~CSLLanguageEngine() override;

private:
  const char16_t* progId_;
  std::unique_ptr<CSLFormater> formatter_;
  std::unique_ptr<CSLTextParser> parser_;
};

// VBScript: the ProgID "VBScript" (platform/script's interpreter).
class CSLVBScriptEngine : public CSLLanguageEngine {
public:
  CSLVBScriptEngine();
};

class CSLJScriptEngine : public CSLLanguageEngine {
public:
  CSLJScriptEngine();
};
