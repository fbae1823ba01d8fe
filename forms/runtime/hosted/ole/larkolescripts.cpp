/*
 * Writes an extra declaration for each named embedded object, then lets the base class build the
 * table.
 */
#include "forms/runtime/hosted/ole/larkolescripts.h"

#include "forms/framework/ole/larkoleob.h"
#include "forms/framework/util/larkscripttext.h"

namespace {
constexpr int kKeywordDeclaration = 14;
}

bool CLarkOleScripts::BuildNameTable(std::vector<LarkNameEntry>& table, LarkCompileText* out, bool fill) {
  if (out) {
    for (std::size_t i = 0; i < View().GetObjectCount(); ++i) {
      const auto* ole = dynamic_cast<const CLarkOleOb*>(View().GetObjectAt(i));
      if (!ole || ole->m_strName.empty() || !ole->IsOleObject()) continue;
      // An object named Chart adds one line ending in Chart_X, and CountLines(1) keeps the line
      // count in step with the text.
      out->Write(std::string(LarkScriptKeyword(kKeywordDeclaration)) + ole->m_strName + "_X\r\n");
      CountLines(1);
    }
  }
  return CLarkDesignScripts::BuildNameTable(table, out, fill);
}
