#pragma once

#include "forms/framework/lists/larklistfmtdlg.h"
#include "forms/framework/lists/larklocalfmt.h"

#include <string>
#include <string_view>

// The logic of the local variable dialog (template 27917) over a property
// item's list: one entry per index, empty entries for unused indexes, the
// selected declaration's name, initial value, keep switch and type.
class CLocalFmtDlg : public CLarkListFmtDlg<CLocalItem> {
public:
  static constexpr PVUInt32 kTemplate = 27917;
  static constexpr PVUInt32 kName = 27669;
  static constexpr PVUInt32 kValue = 27670;
  static constexpr PVUInt32 kKeep = 27671;
  static constexpr PVUInt32 kType = 27672;
  static constexpr std::size_t kMaxText = 80;
  static constexpr int kTypeCount = 5;
  // "Enter no more than %1!d! characters."
  static constexpr PVUInt32 kMsgTooLong = 63566;


  // The list box takes the declarations; the edited list is emptied.
  explicit CLocalFmtDlg(CLocalFmt& edited);

  const std::string& GetName() const { return m_strName; }
  const std::string& GetInitial() const { return m_strInitial; }
  bool GetKeep() const { return m_bKeep; }
  int GetTypePosition() const { return m_nTypePosition; }
  // The value edit's format word (larkeditformat.h): the type's characters and length limit.
  PVUInt32 GetValueFormat() const;
  // Whether the selected entry holds a declaration (the fields are enabled then).
  bool HasDeclaration() const { return Selected() != nullptr; }
  // The message of the last failed validation; 0 when none.
  PVUInt32 GetFailure() const { return m_nFailure; }

  // Each change of the name is saved at once, so the list shows it.
  void SetName(std::string_view name);
  void SetInitial(std::string_view value) { m_strInitial = value; }
  void SetKeep(bool keep) { m_bKeep = keep; }
  // A new type empties the initial value.
  void SetTypePosition(int position);

  // The list's row: "n." in the index column, the name, the type's name.
  static std::string RowIndex(const CLocalItem& item) { return std::to_string(item.m_nIndex) + "."; }
  static std::string TypeName(const CLocalItem& item);
  // The index and type columns' texts that measure the columns.
  static constexpr const char* kIndexColumnSample = "00.|";
  static constexpr const char* kTypeColumnSample = "XdoubleX";

  // OK: false (the dialog stays) when the fields do not validate; else the
  // edited list takes the declarations in list order.
  bool OnOK();
  // Cancel: the edited list is as it was, attachment included.
  void OnCancel() { m_edited = m_working; }

protected:
  CLocalItem NewItem() override;
  bool UpdateItem(bool save) override;
  void OnMoveItem(int from, int to) override;
  void OnDeletingItem(int index) override;

private:
  CLocalFmt& m_edited;
  CLocalFmt m_working;
  std::string m_strName;
  std::string m_strInitial;
  bool m_bKeep = false;
  int m_nTypePosition = -1;
  PVUInt32 m_nFailure = 0;
};
