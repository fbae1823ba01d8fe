#pragma once

#include "forms/framework/catalogue/larkobjectdata.h"
#include "forms/framework/draw/larkdc.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVRegistry;

// The logic of the Insert Control dialog (template 27931): the registered
// controls, their toolbox pictures loaded one per timer tick after the list
// shows the default ones, the selected control and its server path, and at
// OK the test that the control can be made in-process, then the result.
class CInsertOcxDlg {
public:
  static constexpr PVUInt32 kTemplate = 27931;
  static constexpr PVUInt32 kList = 27654;
  static constexpr PVUInt32 kServerLabel = 27669;
  static constexpr PVUInt32 kServerPath = 27670;
  static constexpr PVUInt32 kDefaultPictures = 27941;
  static constexpr PVUInt32 kTimerPeriodMs = 10;
  // "The control could not be created ..."
  static constexpr PVUInt32 kStrCannotCreate = 27011;

  // The class registry's registry; none: no controls.
  explicit CInsertOcxDlg(const PVRegistry* registry);
  virtual ~CInsertOcxDlg() = default;

  // Opening: the controls are read and the pictures' loading begins.
  void Open();
  const std::vector<CObjectData>& GetControls() const { return m_controls; }
  bool IsLoadingPictures() const { return m_bTimerRunning; }

  // One timer tick: the next row's toolbox picture. row -1 when no row
  // remained (the loading then stops); no picture keeps the default one.
  struct PictureTick {
    int row = -1;
    std::optional<LarkPixels> picture;
  };
  PictureTick OnTimerTick();
  // The row shows the image list's picture of that index from now on.
  void SetImage(int row, int image);

  // A row became selected (or was clicked): its server path is shown.
  void OnSelect(int row);
  int GetSelectedRow() const { return m_nSelected; }
  std::u16string GetSelectedServerPath() const;

  // OK: the loading stops; the selected control is made in-process and let
  // go again. True: the result holds it and the dialog ends with OK. False:
  // message 27011 was shown and the dialog ends as with Cancel.
  bool OnOK();
  void OnCancel() { m_bTimerRunning = false; }

  // The result, after OK.
  CLSID m_resultClsid = GUID_NULL;
  std::u16string m_strResultName;
  int m_nResultImage = -1;
  std::u16string m_strResultShortName;
  std::u16string m_strResultServerPath;

protected:
  // The controls left out of the list (none).
  virtual bool SkipControl(std::u16string_view /*progId*/) { return false; }

private:
  const PVRegistry* m_pRegistry;
  std::vector<CObjectData> m_controls;
  int m_nSelected = -1;
  bool m_bTimerRunning = false;
  std::size_t m_nRemaining = 0;
};
