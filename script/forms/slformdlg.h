#pragma once

#include "script/forms/slformwnd.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

class CSLArchiveReader;
class CSLFormModule;

// A form file outside the allowed folders (platform/os/pvformfilefolders.h) is refused with this message.
inline constexpr int kSLMsgFormFileRefused = 28412;

class CSLFormDlg;
// The maker of form dialogs on the window system (null until its layer sets it).
using SLFormDlgFactory = CSLFormDlg* (*)();
void slSetFormDlgFactory(SLFormDlgFactory factory);
CSLFormDlg* slNewFormDlg();

// A free-standing form dialog: owns the form's script module, loads itself
// from a form file, starts the script and can run modally.
class CSLFormDlg : public CSLFormWnd {
public:
  CSLFormDlg();
  ~CSLFormDlg() override;

  CSLFormModule& GetOrCreateModule();
  CSLFormModule* GetModule() const { return module_.get(); }
  // A new dialog of the same kind on the same window system (the test run of a designed form).
  virtual CSLFormDlg* NewDialogOfSameKind() const { return slNewFormDlg(); }
  // False for a file outside the allowed folders (a numbered message says
  // so), one that cannot be read, a malformed one (its failure is reported)
  // or a script that does not start.
  bool LoadFromFile(const std::filesystem::path& path);
  bool LoadFromBytes(std::span<const std::uint8_t> bytes, std::u16string name = {});
  bool CreateFromArchive(CSLArchiveReader& archive);

  int DoModal() override;
  void StopScript() override;
  void RunScript() override;
  // The close box: ends a modal run with the cancel result (true), else
  // the window goes as usual (false).
  bool OnCloseRequest();

protected:
  // The module made on first use: a VBScript form module.
  virtual std::unique_ptr<CSLFormModule> NewModule();
  // The window system's side of the dialog.
  virtual bool CreateDialogWindow() = 0;
  virtual void CenterAndShow() = 0;
  // Disables the owner and enables the dialog; the owner's state is the derived class's.
  virtual void BeginModal() = 0;
  virtual int RunModalLoop() = 0;
  virtual void EndModalState() = 0;

private:
  std::unique_ptr<CSLFormModule> module_;
};
