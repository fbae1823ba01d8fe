#include "tools/qntool/tooldocsite.h"

#include "tools/qntool/qntool.h"
#include "tools/qntool/tooldocument.h"

#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationregistration.h"
#include "base/core/pvfailure.h"
#include "base/urls/pvpath.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/nodes/pvdocroot.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/com/pvclassobjects.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

bool qnWriteDocument(PVDocument& document, const char* path, const char* command) {
  try {
    int error = 0;
    if (pvWriteDocumentFile(document, pvNativePath(pvFromUtf8(path)), &error)) return true;
    std::fprintf(stderr, "qntool %s: %s: %s\n", command, path, std::strerror(error));
  } catch (Failure* failure) {
    const PVWChar* description = failure->GetDescription();
    std::fprintf(stderr, "qntool %s: %s: %s\n", command, path, description ? pvToUtf8(description).c_str() : "");
    pvDiscardFailure(failure);
  }
  return false;
}

bool QnToolLink::Save() {
  if (!out_ || !qnWriteDocument(*editor_.GetDocument(), out_, command_)) return false;
  editor_.SetChangeCount(0);
  std::printf("(saved)\n");
  return true;
}

bool QnToolLink::SaveModified() {
  if (!editor_.IsModified()) return true;
  std::printf("(asked to save the changes: Cancel)\n");
  return false;
}

void QnToolLink::Close() {
  std::printf("(closed)\n");
  closed_ = true;
  if (gActiveEditor == &editor_) gActiveEditor = nullptr;
  if (object) object->SetDetached(true);
}

PVDocSite* QnToolHost::GetDocInterfaceOfPath(std::u16string_view path) {
  if (!site_.IsOpen()) return nullptr;
  std::error_code error;
  const auto normal = [&](std::u16string_view p) {
    return std::filesystem::absolute(pvToUtf8(std::u16string(p)), error).lexically_normal();
  };
  return normal(path) == normal(site_.GetPath()) ? &site_ : nullptr;
}

QnRunRegistry::QnRunRegistry(const char* command)
    : file_(std::filesystem::temp_directory_path() /
            ("qntool-" + std::string(command) + "-" + std::to_string(::getpid()) + ".dat")),
      registry_(file_.string()) {
  pvSetClassRegistry(&registry_);
}

QnRunRegistry::~QnRunRegistry() {
  pvSetClassRegistry(nullptr);
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

bool QnRunRegistry::RegisterEditor() { return SUCCEEDED(pvRegisterAutomationServer(u"/usr/bin/qntool", u"Quenta")); }

QnToolDocument::QnToolDocument(const char* command, const char* out)
    : command_(command), out_(out), link_(editor_, command, out), site_(editor_, link_), host_(site_) {}

bool QnToolDocument::Open(const char* file, PVUInt16 unreadableMessage) {
  const int opened = qnOpenDocument(file, [this]() -> PVDocument& {
    editor_.SetDocument(new PVDocument);
    return *editor_.GetDocument();
  });
  if (opened < 0) {
    qnPrintMessage(unreadableMessage, file);
    return false;
  }
  editor_.SetSource(pvFromUtf8(file).c_str());
  editor_.SelectSpan(PVSpan(editor_.GetDocument()->GetRoot(), 0, 0));
  PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  link_.object = new PVDocumentObj(&link_);
  link_.object->AddRef();
  engine_ = std::make_unique<PVEngineBase>(&host_);
  // An application customization of no resources and no content server.
  engine_->SetCustomization(std::make_unique<PVCustomization>());
  gActiveEditor = &editor_;
  return true;
}

QnToolDocument::~QnToolDocument() {
  gActiveEditor = nullptr;
  if (link_.object) {
    link_.object->SetDetached(true);
    link_.object->Disconnect();
    link_.object->Release();
    link_.object = nullptr;
  }
  PVDocEditor::SetFragmentParser(nullptr);
}

bool QnToolDocument::WriteOut() {
  return !out_ || qnWriteDocument(*editor_.GetDocument(), out_, command_);
}
