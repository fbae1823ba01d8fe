#pragma once

#include "platform/forms2/pvfmframe.h"
#include "platform/forms2/pvfmids.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a host learns of its form: a property of the form (control null) or
// of a control changed (an id of pvfmids.h or kPVFmNotify...).
class PVFmFormObserver {
public:
  virtual void OnFormChanged(PVFmControl* control, DISPID what) = 0;

protected:
  ~PVFmFormObserver() = default;
};

// The Form control: the frame of the top-level controls, the caption, the
// design mode and the designer's commands.
class PVFmForm final : public PVFmObject {
public:
  PVFmForm();

  PVFmFrame& Frame() { return frame_; }
  const PVFmFrame& Frame() const { return frame_; }
  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string caption);
  LONG DesignMode() const { return designMode_; }
  bool IsDesignMode() const { return designMode_ == kPVFmDesignModeOn; }
  void SetDesignMode(LONG mode);
  void SetObserver(PVFmFormObserver* observer) { observer_ = observer; }
  void Notify(PVFmControl* control, DISPID what);
  // The first free name of the stem across the whole form (TextBox1, TextBox2 ...).
  std::u16string UniqueName(std::u16string_view stem) const;

  // The designer's command group on a frame of this form (the active frame).
  DWORD QueryDesignerCommand(const PVFmFrame& frame, ULONG command) const;
  // False when the command is disabled or means nothing here.
  bool ExecDesignerCommand(PVFmFrame& frame, ULONG command);

  // The whole state (caption, controls and their properties) as a compound
  // file image, and back; a form keeps its design mode out of the image.
  std::vector<std::uint8_t> SaveState() const;
  // Null when the image is not a form's.
  static PVComPtr<PVFmForm> RestoreState(std::span<const std::uint8_t> image);

protected:
  ~PVFmForm() override;
  std::span<const PVFmMemberName> MemberNames() const override;
  HRESULT CallMember(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result) override;
  bool AnswersInterface(REFIID riid) const override;

private:
  PVFmFrame frame_{*this, nullptr};
  std::u16string caption_;
  LONG designMode_ = kPVFmDesignModeOn;
  PVFmFormObserver* observer_ = nullptr;
  // The designer's clipboard: the copied controls as a saved image.
  std::vector<std::uint8_t> clipboard_;
};
