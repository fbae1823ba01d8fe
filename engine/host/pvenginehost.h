#pragma once

#include <string>
#include <string_view>

class PVDocEditor;
class PVDocSite;
class PVDocument;
class PVEventArgs;
class PVNode;
class PVResourceServer;
struct PVCheckRequest;
struct PVOpenRequest;

// What the engine asks of the application that owns it. The application
// lends itself to the engine at construction; the engine never owns it.
// The operations keep the order of the host's slots (the number after each);
// every default answers as a host without documents, macros or windows does.
class PVEngineHost {
public:
  // Numbers of the product texts.
  static constexpr int kCaption = 129;        // caption of the program's boxes
  static constexpr int kSettingsName = 206;   // name the configuration files are found under
  static constexpr int kProductName = 207;    // the program's base name
  static constexpr int kIniFileName = 210;    // the configuration file
  static constexpr int kDdeAppName = 213;     // the application name for other programs
  static constexpr int kRulesFile = 214;      // the rules file of documents without their own
  static constexpr int kAppDataInner = 219;   // innermost name of the per-user folder
  static constexpr int kAppDataOuter = 220;   // outermost name of the per-user folder
  static constexpr int kProductTitle = 57344; // the product name with its version

  // The product code of this program, and of the HTML editor it grew from.
  static constexpr int kQuentaProduct = 20;
  static constexpr int kHtmlEditorProduct = 10;

  virtual ~PVEngineHost() = default;

  // A product text by number (slots 40 to 51); empty for a number the
  // application does not know.
  virtual std::u16string GetProductText(int number) const = 0;

  virtual std::u16string GetInstallDir() const { return {}; }            // 0
  virtual void* GetAuxModule() { return nullptr; }                       // 1
  virtual void BeginWaitCursor() {}                                      // 2
  virtual void EndWaitCursor() {}                                        // 3
  virtual PVDocSite* OpenDocumentFile(std::u16string_view, PVOpenRequest*) { return nullptr; }  // 4
  virtual PVDocSite* NewDocument(PVOpenRequest*) { return nullptr; }     // 5
  virtual PVDocSite* GetDocInterfaceOfDocument(const PVDocument*) { return nullptr; }  // 6
  virtual PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor*) { return nullptr; }   // 7
  virtual PVDocSite* GetNthDocInterface(int) { return nullptr; }         // 8, from 1
  virtual PVDocSite* GetDocInterfaceOfPath(std::u16string_view) { return nullptr; }    // 9
  virtual void ActivateEditorView(PVDocEditor*) {}                       // 10
  virtual void* GetDocAutomationValue(PVDocEditor*) { return nullptr; }  // 11
  virtual PVDocEditor* GetFirstDocTarget() { return nullptr; }           // 12
  virtual PVDocEditor* GetNextDocTarget() { return nullptr; }            // 13
  virtual void SaveEditorDocumentAs(PVDocEditor*) {}                     // 14
  virtual void ForgetMarkerObjects(long) {}                              // 15
  virtual void ForgetNodeObjects(PVNode*) {}                             // 16
  virtual void ReleaseRangeObjects(PVDocEditor*) {}                      // 17
  // The update pass; the result of resuming macro recording.
  virtual bool IdleUpdate() { return false; }                            // 18
  virtual void MouseOver() {}                                            // 19
  virtual void MouseOut() {}                                             // 20
  // True when "On_Style_Element" ran.
  virtual bool StyleElement(std::u16string_view, std::u16string_view, std::u16string_view,
                            std::u16string_view) { return false; }       // 21
  // -1 with the macro's message in the caller's buffer, else 0; without a
  // check macro the request's own answer.
  virtual int CheckValue(PVCheckRequest& request);                       // 22
  virtual void ShowCheckResult(bool) {}                                  // 23
  virtual void* ReportToResultsPane(void*) { return nullptr; }           // 24
  virtual void Reserved25() {}                                           // 25
  virtual bool Reserved26(void*, void*, void*) { return false; }         // 26
  virtual bool Reserved27() { return true; }                             // 27
  virtual void Reserved28(std::u16string_view) {}                        // 28
  virtual void Reserved29(std::u16string_view) {}                        // 29
  virtual bool IsMacroEnabled(std::u16string_view) { return false; }     // 30
  virtual bool IsMacroPushedIn(std::u16string_view) { return false; }    // 31
  virtual int GetProductCode() const { return kQuentaProduct; }          // 32
  virtual PVEventArgs* GetEventArgs() { return nullptr; }                // 33
  // The module that was current (an application module; opaque here).
  virtual void* MakeMainModuleCurrent() { return nullptr; }              // 34
  virtual bool Reserved35() { return false; }                            // 35
  virtual std::u16string GetEmptyText() { return {}; }                   // 36
  virtual void* GetContentServerClient() { return nullptr; }             // 37
  virtual bool IsCompanionServerUsable() { return false; }               // 38
  // 0 connected with an object, 1 connected without one, 2 no server.
  virtual int QueryCompanionServer(void** server) {                      // 39
    if (server) *server = nullptr;
    return 2;
  }
  virtual PVOpenRequest* GetOpenRequest() { return nullptr; }            // 52
  virtual bool RunNamedMacro(std::u16string_view) { return false; }      // 53
  virtual bool RunNamedMacroAlt(std::u16string_view) { return false; }   // 54
  virtual bool FireEventMacro(std::u16string_view, bool /*applicationOnly*/) { return false; }  // 55
  virtual void* GetMainWindow() { return nullptr; }                      // 56 to 61
  virtual void* GetTrackChangesSettings() { return nullptr; }            // 62
  virtual bool Reserved63() { return true; }                             // 63
  virtual bool Reserved64() { return true; }                             // 64
  virtual bool IsBrowserAvailable() { return false; }                    // 65
  // An editor took a new document.
  virtual void OnEditorDocumentChanged(PVDocEditor*) {}
  // The open documents of every document template.
  virtual int GetDocumentCount() { return 0; }
  // What File Save All and File Close All do when no macro takes them.
  virtual void SaveAllDocuments() {}
  virtual void CloseAllDocuments() {}
  // The content server as the application's customization reaches it; null
  // without one.
  virtual PVResourceServer* GetResourceServer() { return nullptr; }
  // The integration server that hands document types their packages; this
  // platform has none.
  virtual bool IsIntegrationServerAttached() { return false; }
  // Whether the host names one package for every document, and which; the
  // editor's host names none.
  virtual bool HasPackagePath() { return false; }
  virtual std::u16string GetPackagePath() { return {}; }
};
