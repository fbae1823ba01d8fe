/*
 * Runs a DTD through the declaration reader without a document. loadDtdFile turns the paths into
 * pushed input; parseDtdFile reads it, then has the shared gRuleTables checked for element names
 * that do not match up. Failures travel as thrown pointers to loadDtdFile, which closes the input
 * and answers false, while a direct caller of parseDtdFile has to catch them itself.
 */
#include "parser/dtd/pvdtdfile.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/core/pvformat.h"
#include "base/streams/pvtextfile.h"
#include "parser/dtd/pvcontentmodel.h"
#include "parser/input/pvinput.h"
#include "parser/dtd/pvnfa.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "platform/text/pvutf.h"

namespace {

// Counted in UTF-16 units over names and separators; the heading and the closing "..." come on
// top.
constexpr std::size_t kUndefinedListLimit = 200;

// The compile's own file failures: reported as they stand, then the parse ends.
[[noreturn]] void fileFailure(const PVWChar* pattern, const PVWChar* path, PVInt32 code) {
  std::u16string text;
  pvFormatPositionalV(text, pattern, path);
  if (auto report = gParserCallbacks.import.reportMessage)
    report(code, kFatal, sgmlCurrentPosition(), 0, text.c_str(), nullptr, nullptr);
  throw new SGMLParserError(code);
}

std::vector<bool> usedElements() {
  std::vector<bool> used(gRuleTables.cList.size());
  // Negative ids and ids past the end of cList are dropped here, so the tables can be passed
  // through unfiltered.
  auto mark = [&used](PVInt16 id) {
    if (id >= 0 && static_cast<std::size_t>(id) < used.size()) used[static_cast<std::size_t>(id)] = true;
  };
  mark(gDocumentElement);
  for (const DTranRecord& move : gRuleTables.dTran) mark(move.symbol);
  for (PVInt16 id : gRuleTables.tagGroups) mark(id);
  for (PVInt16 id : gRuleTables.inclusions) mark(id);
  return used;
}

}  // namespace

void reportUndefinedElements() {
  std::u16string list;
  bool cut = false;
  for (std::size_t i = 0; i < gRuleTables.cList.size() && !cut; ++i) {
    if (gRuleTables.cList[i].startState != kUndeclaredState) continue;
    std::u16string name = ruleElementName(static_cast<PVInt16>(i));
    // The separator counts from the second name on. With 190 units listed, an 8-unit name makes
    // 190 + 2 + 8 = 200 and still fits; a 9-unit name makes 201, so "..." takes its place and the
    // loop ends.
    std::size_t added = (list.empty() ? 0 : 2) + name.size();
    if (list.size() + added > kUndefinedListLimit) {
      list += u"...";
      cut = true;
    } else {
      list += (list.empty() ? u"" : u", ") + name;
    }
  }
  if (!list.empty()) {
    std::u16string text = u"The following elements are referenced but undefined:\n   " + list;
    sgmlConfirm(8039, text.c_str());
  }
  if (!gParseOptions.usageCheck) return;
  std::vector<bool> used = usedElements();
  for (std::size_t i = 0; i < used.size(); ++i)
    if (!used[i]) sgmlConfirm(8031, sgmlFormatAux(93, ruleElementName(static_cast<PVInt16>(i))).c_str());
}

void parseDtdFile() {
  PVInt32 previousPhase = parsePhase();
  resetContentModelCompiler();
  setParsePhase(kPhaseExternalDtd);
  pushContext(kContextSubset);
  gParserCallbacks.import.parseDeclarationSubset(kEntityEnd);
  popContext();
  if (gOpenMarkedSections == 1) sgmlFatalError(70, sgmlAuxText(85));
  if (gOpenMarkedSections > 1) {
    std::u16string count = pvFromUtf8(std::to_string(gOpenMarkedSections));
    sgmlFatalError(70, sgmlFormatAux(86, count.c_str()).c_str());
  }
  dfaShrinkTables();
  reportUndefinedElements();
  setParsePhase(previousPhase);
}

bool loadDtdFile(const PVWChar* dtdPath, const PVWChar* declarationPath) {
  std::vector<PVUInt8> bytes;
  try {
    // The declaration's input is closed before the DTD is pushed, so that the DTD's end is the end
    // of all input.
    if (declarationPath) {
      sgmlReadDeclarationFile(declarationPath);
      closeAllInput();
    }
    if (!pvReadFileBytes(dtdPath, bytes)) fileFailure(u"Couldn't open %1$s for reading.\n", dtdPath, 195);
    // Relative system identifiers in the DTD are resolved against this path, so it is set before
    // reading starts. The old path is freed first: dtdPath must not point to it.
    sgmlFreeAndClear(gParseDocPath);
    gParseDocPath = sgmlStrDup(dtdPath, "Alocating gParseDocPath");
    pushExternalEntity(bytes.data(), bytes.size());
    parseDtdFile();
    closeAllInput();
  } catch (Failure* failure) {
    closeAllInput();
    pvDiscardFailure(failure);
    return false;
  }
  return true;
}
