/*
 * Keeps a form's caption and design mode, tells the observer of changes and carries out the
 * designer's commands on a frame the caller names. ExecDesignerCommand asks QueryDesignerCommand
 * first, so a disabled command changes nothing. Copy and cut fill clipboard_ with the saved image
 * of a temporary form, and paste restores that image and copies its controls into the target
 * frame. Scripts reach the caption and design mode through CallMember, which hands other reads to
 * the top-level frame.
 */
#include "platform/forms2/pvfmform.h"

#include "platform/forms2/pvfmids.h"

#include <string>

namespace {

constexpr PVFmMemberName kFormMembers[] = {{u"Controls", kPVFmIdControls},
                                           {u"ActiveControl", kPVFmIdActiveControl},
                                           {u"Selected", kPVFmIdSelected},
                                           {u"DesignMode", kPVFmIdDesignMode},
                                           {u"Caption", kPVFmIdCaption}};

}  // namespace

PVFmForm::PVFmForm() : PVFmObject(CLSID_PVFmForm, IID_PVFmFrame, DIID_PVFmFormEvents) {}

PVFmForm::~PVFmForm() {
  // RemoveAll sends a notice for each control, so the observer goes first; otherwise it would be
  // called about a form that is being destroyed.
  observer_ = nullptr;
  frame_.RemoveAll();
}

void PVFmForm::SetCaption(std::u16string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify(nullptr, kPVFmIdCaption);
}

void PVFmForm::SetDesignMode(LONG mode) {
  // Folding other values into Off before the comparison means that writing an odd value to a form
  // already Off sends no notice.
  if (mode != kPVFmDesignModeOn) mode = kPVFmDesignModeOff;
  if (designMode_ == mode) return;
  designMode_ = mode;
  Notify(nullptr, kPVFmIdDesignMode);
}

void PVFmForm::Notify(PVFmControl* control, DISPID what) {
  if (observer_) observer_->OnFormChanged(control, what);
}

// With TextBox1 and TextBox3 present, the stem TextBox gives TextBox2. The name is not reserved:
// it stays free until a control carrying it is added.
std::u16string PVFmForm::UniqueName(std::u16string_view stem) const {
  for (int n = 1;; ++n) {
    std::u16string name(stem);
    for (char c : std::to_string(n)) name.push_back(static_cast<char16_t>(c));
    if (!frame_.Find(name)) return name;
  }
}

DWORD PVFmForm::QueryDesignerCommand(const PVFmFrame& frame, ULONG command) const {
  // Zero marks a command as unsupported, while a supported but disabled one still returns
  // kPVFmCmdSupported.
  if (command > kPVFmCmdLast && command != kPVFmCmdExtra) return 0;
  const bool selection = !frame.Selected().empty();
  bool enabled = false;
  switch (command) {
    case kPVFmCmdHasSelection:
    case kPVFmCmdCopy:
    case kPVFmCmdCut:
    case kPVFmCmdClear:
      enabled = IsDesignMode() && selection;
      break;
    case kPVFmCmdPaste:
      enabled = IsDesignMode() && !clipboard_.empty();
      break;
    case kPVFmCmdSelectAll:
      enabled = IsDesignMode() && !frame.Controls().empty();
      break;
    default:
      // Undo, redo and the rest have no meaning for this designer.
      break;
  }
  return kPVFmCmdSupported | (enabled ? kPVFmCmdEnabled : 0);
}

bool PVFmForm::ExecDesignerCommand(PVFmFrame& frame, ULONG command) {
  if (!(QueryDesignerCommand(frame, command) & kPVFmCmdEnabled)) return false;
  switch (command) {
    case kPVFmCmdCopy:
    case kPVFmCmdCut: {
      PVComPtr<PVFmForm> copy = PVComPtr<PVFmForm>::Share(new PVFmForm());
      for (PVFmControl* c : frame.Selected()) {
        copy->Frame().Add(c->Kind(), c->Name())->AssignFrom(*c);
      }
      clipboard_ = copy->SaveState();
      // Remove erases from the frame's selection, so the loop walks a copy of it.
      if (command == kPVFmCmdCut)
        for (PVFmControl* c : std::vector<PVFmControl*>(frame.Selected())) frame.Remove(c);
      return true;
    }
    case kPVFmCmdClear:
      for (PVFmControl* c : std::vector<PVFmControl*>(frame.Selected())) frame.Remove(c);
      return true;
    case kPVFmCmdPaste: {
      const PVComPtr<PVFmForm> pasted = RestoreState(clipboard_);
      if (!pasted) return false;
      // The old selection is dropped only once the image has been restored, so a failed paste
      // leaves it alone.
      frame.ClearSelection();
      for (const PVComPtr<PVFmControl>& c : pasted->Frame().Controls()) {
        // The name is looked up in the whole form, not just the target frame. After a copy
        // TextBox1 is taken and the pasted control gets a new name; after a cut it is normally
        // free and is kept.
        const std::u16string name =
            Frame().Find(c->Name()) ? UniqueName(pvFmKindInfo(c->Kind()).nameStem) : c->Name();
        PVFmControl* added = frame.Add(c->Kind(), name);
        added->AssignFrom(*c.Get());
        frame.Select(added, true);
      }
      return true;
    }
    case kPVFmCmdSelectAll:
      frame.SelectAll();
      return true;
    default:
      return false;
  }
}

std::span<const PVFmMemberName> PVFmForm::MemberNames() const { return kFormMembers; }

bool PVFmForm::AnswersInterface(REFIID riid) const { return riid == IID_PVFmFrame; }

HRESULT PVFmForm::CallMember(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result) {
  const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  switch (member) {
    case kPVFmIdDesignMode: {
      if (!put) {
        if (result) *result = pvVariantLong(designMode_);
        return S_OK;
      }
      LONG mode = 0;
      if (arguments.empty()) return DISP_E_BADPARAMCOUNT;
      const HRESULT hr = pvFmArgLong(arguments.back(), mode);
      if (SUCCEEDED(hr)) SetDesignMode(mode);
      return hr;
    }
    case kPVFmIdCaption: {
      if (!put) {
        pvFmSetText(result, caption_);
        return S_OK;
      }
      std::u16string text;
      if (arguments.empty()) return DISP_E_BADPARAMCOUNT;
      const HRESULT hr = pvFmArgText(arguments.back(), text);
      if (SUCCEEDED(hr)) SetCaption(std::move(text));
      return hr;
    }
    default:
      // The frame's members can only be read, so a put to one of them is refused here.
      return put ? DISP_E_MEMBERNOTFOUND : frame_.CallFrameMember(member, flags, result);
  }
}
