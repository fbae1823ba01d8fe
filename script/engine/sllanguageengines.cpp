/*
 * Ties each script language to its ProgID, formatter and text parser: the language constructors
 * make the pair, and the shared base class owns it and lends it to the engine.
 */
#include "script/engine/sllanguageengines.h"

#include "script/sljscriptformater.h"
#include "script/sltextparser.h"
#include "script/slvbscriptformater.h"

CSLLanguageEngine::CSLLanguageEngine(const char16_t* progId, std::unique_ptr<CSLFormater> formatter,
                                     std::unique_ptr<CSLTextParser> parser)
    : progId_(progId), formatter_(std::move(formatter)), parser_(std::move(parser)) {
  // The setters get plain pointers; ownership stays with the two members, which are destroyed
  // before the destructor of CSLEngine runs.
  SetFormatter(formatter_.get());
  SetTextParser(parser_.get());
}

// The engine goes before the formatter and parser it may still ask for.
CSLLanguageEngine::~CSLLanguageEngine() { CloseEngine(); }

CSLVBScriptEngine::CSLVBScriptEngine()
    : CSLLanguageEngine(u"VBScript", std::make_unique<CSLVBScriptFormater>(), std::make_unique<CSLVBScriptTextParser>()) {}

CSLJScriptEngine::CSLJScriptEngine()
    : CSLLanguageEngine(u"JScript", std::make_unique<CSLJScriptFormater>(), std::make_unique<CSLJScriptTextParser>()) {}
