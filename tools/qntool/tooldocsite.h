#pragma once

#include "automation/dom/pvdoclink.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/settings/pvcustomization.h"
#include "platform/registry/pvregistry.h"

#include <filesystem>
#include <memory>
#include <string>

class PVDocumentObj;

// What the commands that run scripts on a document share: a class registry
// of the run only, with the editor's server and type library registered as
// a start-up registers them, and the document opened as the editor opens
// it, as the application's one open document with its Document object.
//
// The tool stands in for the shell document: it answers the question about
// saving a changed document with Cancel (and says it was asked), saves to
// the -o file when one was given, a close cuts the document's objects off
// as a closing window does, and the document's package starts empty.
class QnToolLink final : public PVDocLink {
public:
  QnToolLink(PVDocEditor& editor, const char* command, const char* out)
      : editor_(editor), command_(command), out_(out) {}
  PVDocEditor* GetDocEditor() const override { return closed_ ? nullptr : &editor_; }
  PVDocumentObj* GetDocumentObject() const override { return object; }
  PVCustomization* GetPackage() const override { return package_.get(); }
  bool Save() override;
  bool SaveModified() override;
  void Close() override;
  PVDocumentObj* object = nullptr;

private:
  PVDocEditor& editor_;
  const char* command_;
  const char* out_;
  bool closed_ = false;
  // The document's package, empty.
  std::unique_ptr<PVCustomization> package_ = std::make_unique<PVCustomization>();
};

class QnToolSite final : public PVDocSite {
public:
  QnToolSite(PVDocEditor& editor, QnToolLink& link) : editor_(editor), link_(link) {}
  PVDocEditor* GetDocTarget() const override { return link_.GetDocEditor(); }
  void SetDocTarget(PVDocEditor*) override {}
  bool Open(std::u16string_view) override { return false; }
  bool New() override { return false; }
  bool Save() override { return link_.Save(); }
  bool SaveAs(std::u16string_view, bool, bool) override { return false; }
  bool SaveIfModified() override { return link_.SaveModified(); }
  bool Close() override {
    link_.Close();
    return true;
  }
  std::u16string GetPath() const override { return link_.GetPath(); }
  void SetPath(std::u16string_view) override {}
  std::u16string GetTitle() const override { return link_.GetTitle(); }
  void SetTitle(std::u16string_view title) override { link_.SetTitle(title); }
  void Activate() override { gActiveEditor = link_.GetDocEditor(); }
  PVDocLink* GetDocLink() override { return link_.GetDocEditor() ? &link_ : nullptr; }
  bool IsOpen() const { return link_.GetDocEditor() != nullptr; }
  PVDocEditor& Editor() const { return editor_; }

private:
  PVDocEditor& editor_;
  QnToolLink& link_;
};

class QnToolHost final : public PVEngineHost {
public:
  explicit QnToolHost(QnToolSite& site) : site_(site) {}
  std::u16string GetProductText(int) const override { return u""; }
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    return site_.IsOpen() && editor == &site_.Editor() ? &site_ : nullptr;
  }
  PVDocSite* GetNthDocInterface(int n) override { return site_.IsOpen() && n == 1 ? &site_ : nullptr; }
  PVDocSite* GetDocInterfaceOfPath(std::u16string_view path) override;
  int GetDocumentCount() override { return site_.IsOpen() ? 1 : 0; }
  // The run's one document is the open one the engine knows.
  PVDocEditor* GetFirstDocTarget() override { return site_.IsOpen() ? &site_.Editor() : nullptr; }
  PVDocEditor* GetNextDocTarget() override { return nullptr; }

private:
  QnToolSite& site_;
};

// The class registry of the run, in a file of its own that goes with it.
class QnRunRegistry {
public:
  explicit QnRunRegistry(const char* command);
  ~QnRunRegistry();
  QnRunRegistry(const QnRunRegistry&) = delete;
  QnRunRegistry& operator=(const QnRunRegistry&) = delete;
  // The editor's server and type library registered; false when they cannot be.
  bool RegisterEditor();

private:
  std::filesystem::path file_;
  PVRegistry registry_;
};

// The document of a run: opened, active, with its Document object; the
// objects cut off and the document written to OUT (when given) at the end.
class QnToolDocument {
public:
  QnToolDocument(const char* command, const char* out);
  ~QnToolDocument();
  QnToolDocument(const QnToolDocument&) = delete;
  QnToolDocument& operator=(const QnToolDocument&) = delete;

  // False when the file cannot be read (the message printed).
  bool Open(const char* file, PVUInt16 unreadableMessage);
  // Writes the document to OUT, when there is one; false on failure (printed).
  bool WriteOut();
  PVDocEditor& Editor() { return editor_; }
  PVDocumentObj* Object() const { return link_.object; }

private:
  const char* command_;
  const char* out_;
  PVDocEditor editor_{nullptr};
  QnToolLink link_;
  QnToolSite site_;
  QnToolHost host_;
  std::unique_ptr<PVEngineBase> engine_;
};

// Writes the document to the path; false on failure, printed with the command's name.
bool qnWriteDocument(PVDocument& document, const char* path, const char* command);
