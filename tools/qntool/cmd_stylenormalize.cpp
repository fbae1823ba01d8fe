// qntool style normalize SHEET: reads a style sheet into the style sheet
// editor's model, shows every rule in the editor's pages and stores them
// back, and prints the sheet as the editor then writes it.
#include "tools/qntool/qntool.h"

#include "tools/qntool/tooldocument.h"

#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "platform/text/pvutf.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include <cstdio>
#include <string>

namespace {

constexpr PVUInt16 kNormalizeUsage = 63689;
constexpr PVUInt16 kNormalizeUnreadable = 63690;

}  // namespace

int qnStyleNormalizeCommand(int argc, char** argv) {
  qnStartConfig(argc, argv);
  if (argc != 1) {
    qnPrintMessage(kNormalizeUsage);
    return kExitUsage;
  }
  PVFileEncoding encoding = PVFileEncoding::SingleByte;
  bool hasBOM = false;
  PVWChar* text = pvReadCssFileEx(pvFromUtf8(argv[0]).c_str(), &encoding, &hasBOM);
  if (!text) {
    qnPrintMessage(kNormalizeUnreadable, argv[0]);
    return kExitFatal;
  }
  PVCssEditorWnd editor;
  editor.LoadWorkingCopy(pvU16View(text));
  pvFree(text);
  editor.CreatePages();
  editor.FillValueLists({});
  editor.NormalizeSheet(editor.WorkingCopy());
  const std::string out = pvToUtf8(editor.WorkingCopy().Text());
  std::fwrite(out.data(), 1, out.size(), stdout);
  return kExitClean;
}
