#include "tools/qntool/tooldocument.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvuserdirs.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/customization/pvctmreader.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/rules/pvrules.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "platform/text/pvutf.h"
#include "tools/qntool/catalogoption.h"
#include "tools/qntool/qntool.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// The per-user folder of the editor, not made on disk by the look-up.
class ToolAppDataHost : public PVAppDataHost {
public:
  std::array<std::u16string, 3> GetAppDataNames() const override { return {}; }
  bool CreatesAppDataDir() const override { return false; }
};

}  // namespace

void qnStartConfig(int& argc, char**& argv) {
  // The configuration library works on a vector whose entry 0 is the program.
  static std::vector<char*> args;
  args.assign({const_cast<char*>("qntool")});
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  const ToolAppDataHost host;
  const std::unique_ptr<PVWChar, PVFreeDeleter> userDir(pvGetAppDataDir(&host));
  pvInitConfig(u"quenta4", count, args.data(), userDir.get());
  argc = count - 1;
  argv = args.data() + 1;
}

void qnPrintMessage(PVUInt16 number, const std::string& insert) {
  std::string text = pvToUtf8(pvLoadMessage(number));
  if (std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, insert);
  std::fprintf(stderr, "%s\n", text.c_str());
}

QnReadResult qnReadWith(PVDocBuilder& builder, PVDocument& document, const std::u16string& path) {
  QnReadResult result;
  result.document = &document;
  try {
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    result.parsed = builder.ParseStream(&document, stream, path.c_str());
  } catch (Failure* failure) {
    result.failed = true;
    if (const PVWChar* why = failure->GetDescription()) result.failureText = why;
    pvDiscardFailure(failure);
  }
  result.treeComplete = builder.TreeComplete();
  return result;
}

QnFreshDocument qnFreshInto(std::unique_ptr<PVDocument>& holder) {
  return [&holder]() -> PVDocument& {
    holder = std::make_unique<PVDocument>();
    return *holder;
  };
}

QnReadResult qnReadByPath(const std::u16string& path, const QnFreshDocument& fresh) {
  PVDocTypeBuilder byType(true);
  QnReadResult result = qnReadWith(byType, fresh(), path);
  // A document that names its DTD or a schema is read against it, errors
  // and all: a schema that cannot be used fails the read.
  if (result.parsed || result.document->IsDoctypePresent() || byType.NamedSchema()) return result;
  PVWellFormedDocBuilder wellFormed;
  return qnReadWith(wellFormed, fresh(), path);
}

int qnOpenDocument(const char* file, const QnFreshDocument& fresh) {
  const QnReadResult read = qnReadByPath(pvFromUtf8(file), fresh);
  const PVDocument* document = read.document;
  int errors = 0;
  if (const PVValidationErrors* messages = document->GetValidationErrors()) {
    for (PVInt32 i = 0; i < messages->Count(); ++i) {
      const PVValidationError* m = messages->Item(i);
      std::fprintf(stderr, "%s: %s\n", file, pvToUtf8(m->message.empty() ? m->text : m->message).c_str());
    }
    errors = messages->ErrorCount();
  }
  if (!read.parsed && !document->GetRoot()->GetFirstChild()) return -1;
  return errors;
}

bool qnApplyCustomization(PVDocument& document, const char* ctm) {
  PVRules* rules = document.GetRules();
  PVDocType* docType = document.GetDocType();
  if (!rules || !docType) return false;
  docType->ResetCustomization();
  try {
    PVCtmReader(*rules).ReadFile(nullptr, pvFromUtf8(ctm).c_str());
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
  return true;
}

int qnReadScriptRun(int argc, char** argv, PVUInt16 usage, QnScriptRun& run) {
  const char* files[2] = {nullptr, nullptr};
  int fileCount = 0;
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      qnPrintMessage(usage);
      return kExitUsage;
    }
    if (arg == "-o" && i + 1 < argc) {
      run.out = argv[++i];
    } else if (arg == "--record") {
      run.record = true;
    } else if (arg.starts_with("-") || fileCount == 2) {
      qnPrintMessage(usage);
      return kExitUsage;
    } else {
      files[fileCount++] = argv[i];
    }
  }
  if (fileCount != 2) {
    qnPrintMessage(usage);
    return kExitUsage;
  }
  if (!catalogs.Apply()) return kExitFatal;
  run.file = files[0];
  run.script = files[1];
  return 0;
}
