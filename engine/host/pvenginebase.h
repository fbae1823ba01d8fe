#pragma once

#include "base/encoding/pvcharclasses.h"
#include "engine/clipboard/pvenginedropstate.h"
#include "engine/clipboard/pvselectiondrag.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/host/pvmodelesswindows.h"
#include "model/document/pvcmdtarget.h"

#include <memory>
#include <string>
#include <vector>

class PVAppCustomization;
class PVCustomization;
class PVDocCmdTarget;
class PVDocEditor;
class PVEngineHost;

// The base level of the application-wide engine object: the last command
// target of every chain. It keeps the host, the names the configuration is
// found under, the command-line option string, the word classes and the
// command targets of the open documents, and it runs start-up.
class PVEngineBase : public PVCmdTarget {
public:
  // Sets gEngine; the host is not owned.
  explicit PVEngineBase(PVEngineHost* host, int argc = 0, char** argv = nullptr);
  ~PVEngineBase() override;

  // Start-up, called once right after construction: the early options, the
  // configuration library, the customization source, the display and the
  // start-up settings. Command-line errors end the process with code 1 and
  // -v with code 0 (pvprocessexit.h).
  virtual void Init(int argc, char** argv);
  virtual void PrescanCommandLine(int argc, char** argv);
  virtual void InitDisplay(int argc, char** argv);
  virtual void ReadStartupSettings(int argc, char** argv);
  virtual void ApplyDisplaySettings() {}
  // Writes "Usage: <program> <usage text>" to the standard error stream.
  virtual void PrintUsage();
  // The application's customization, empty.
  virtual std::unique_ptr<PVAppCustomization> CreateCustomization();

  // Boxes shown from inside a box keep the modeless windows disabled until
  // the outermost one closes.
  virtual void DisableModelessWindows() { modelessWindows_.Disable(); }
  virtual void EnableModelessWindows() { modelessWindows_.Enable(); }
  int GetModelessDisableDepth() const { return modelessWindows_.GetDepth(); }
  // The windows that a modal state disables (not owned).
  void AddModelessWindow(PVModelessWindow* window) { modelessWindows_.Add(window); }
  void RemoveModelessWindow(PVModelessWindow* window) { modelessWindows_.Remove(window); }

  PVEngineHost* GetHost() const { return host_; }
  const std::u16string& GetProductName() const { return productName_; }
  const std::u16string& GetSettingsName() const { return settingsName_; }
  const std::u16string& GetIniFileName() const { return iniFileName_; }
  const std::u16string& GetConfigProgramName() const { return configProgramName_; }
  const char* GetOptionString() const { return optionString_; }
  const char* GetUsageText() const { return usageText_; }
  const PVCharClasses& GetCharClasses() const { return pvProgramWordClasses(); }
  PVCustomization* GetCustomization() const { return customization_.get(); }
  // The customization when it is an application customization; null otherwise.
  PVAppCustomization* GetAppCustomization() const;
  // The application's customization of a tool or test that skips start-up.
  void SetCustomization(std::unique_ptr<PVCustomization> customization);
  PVMacroRecording& GetMacroRecording() { return macroRecording_; }

  // The drag of a document's selection: the editor and its range are
  // remembered (false when the selection is a caret and nothing is
  // dragged), the range's markup is offered to other programs, and the end
  // of the drag forgets them.
  virtual bool BeginDragFrom(PVDocEditor& editor) { return selectionDrag_.Begin(editor); }
  virtual std::u16string GetDragText() { return selectionDrag_.GetText(); }
  virtual void EndDragFrom() { selectionDrag_.End(); }
  const PVSelectionDrag& GetSelectionDrag() const { return selectionDrag_; }
  // The drop point, the dropped span and the node under the mouse.
  PVEngineDropState& GetDropState() { return dropState_; }

  // The command targets of the open documents, in opening order (not owned).
  void AddDocumentTarget(PVDocCmdTarget* target);
  void RemoveDocumentTarget(PVDocCmdTarget* target);
  // A closing document target leaves the list and takes its drop state.
  void OnDocumentClosing(PVDocCmdTarget* target) override { RemoveDocumentTarget(target); }
  int FindDocumentTarget(const PVDocCmdTarget* target) const;  // -1 when absent
  int GetDocumentTargetCount() const { return static_cast<int>(documentTargets_.size()); }
  PVDocCmdTarget* GetDocumentTarget(int index) const;
  // Whether the target belongs to an open document: one of the list, or
  // one of the documents that the host has open.
  bool IsOpenDocumentTarget(const PVDocCmdTarget* target) const;

  // The version the program reports.
  static constexpr char16_t kVersion[] = u"4.0";

protected:
  // Registers the window classes of the displays; false ends the process with code 1.
  virtual bool RegisterWindowClasses() { return true; }
  // The option string and usage text in force (the levels above replace both).
  void SetCommandLine(const char* optionString, const char* usageText);
  // Tells whether the command line is sound; errors end the process with code 1.
  bool ParseCommandLine(int argc, char** argv);

private:
  void StartConfiguration(int argc, char** argv);

  PVEngineHost* host_;                                 // not owned
  std::vector<PVDocCmdTarget*> documentTargets_;       // not owned
  std::u16string productName_;
  std::u16string settingsName_;                        // replaced by -r
  std::u16string configProgramName_;
  const char* usageText_ = nullptr;
  const char* optionString_ = nullptr;
  std::u16string iniFileName_;                         // replaced by -r
  std::unique_ptr<PVCustomization> customization_;     // null until start-up
  PVMacroRecording macroRecording_;                    // off; installed as the recorder
  PVModelessWindows modelessWindows_;
  PVSelectionDrag selectionDrag_;
  PVEngineDropState dropState_;
};

// The engine, from its construction to its destruction; null otherwise.
extern PVEngineBase* gEngine;
// The editor of the active document; null when none.
extern PVDocEditor* gActiveEditor;
