#pragma once

#include "base/core/pvobject.h"
#include "model/doctype/pventitysets.h"
#include "model/document/pvparamentitytable.h"
#include "model/rules/pvrulesid.h"

#include <memory>
#include <string>

class PVDocType;
class PVStream;

// Everything kept about one loaded document type: its identity, its
// document type, its parameter-entity names and the paths of its companion
// files. Shared between documents; owned by the rules registry.
class PVRules : public PVObject {
public:
  // An empty compiled-rules document type (no tables read).
  PVRules();
  // Takes ownership of the document type.
  explicit PVRules(PVDocType* docType);
  PVRules(const PVRules&) = delete;
  PVRules& operator=(const PVRules&) = delete;
  ~PVRules() override;

  // Reads a compiled rules file from its header on (the stream stands just
  // after the signature line), then the customization file. ctmPath and
  // rulesPath may be null; the rules path kept is the stream's file name.
  // Damaged data throws.
  void ReadCompiled(PVStream& stream, const PVWChar* ctmPath, const PVWChar* rulesPath, bool keepCtm);

  bool Matches(const PVRulesId& identity, PVUInt8 kind) const {
    return kind == kind_ && id_.Equals(identity);
  }
  PVRulesId& GetId() { return id_; }
  const PVRulesId& GetId() const { return id_; }
  PVDocType* GetDocType() const { return docType_.get(); }
  // This object's document type is replaced by the other's, which loses it.
  void TakeDocType(PVRules& other);
  // Takes ownership of a new document type in place of the present one.
  void ReplaceDocType(PVDocType* docType);
  PVParamEntityNames& GetParamEntityNames() { return parameterEntities_; }
  // The general entities the DTD declared, by entity set; every document of
  // this type finds in them the entities it does not declare itself.
  const PVSharedEntitySets& GetEntitySets() const { return entitySets_; }
  void SetEntitySets(PVSharedEntitySets sets) { entitySets_ = std::move(sets); }

  bool IsWellFormedOnly() const;
  void SetWellFormedOnly(bool flag);

  PVUInt8 GetKind() const { return kind_; }  // 1 XML, 0 SGML
  void SetKind(PVUInt8 kind) { kind_ = kind; }

  void SetPaths(const PVWChar* rulesPath, const PVWChar* ctmPath);
  const PVWChar* GetRulesPath() const { return Text(rulesPath_); }
  const PVWChar* GetCtmPath() const { return Text(ctmPath_); }
  const PVWChar* GetUxPath() const { return Text(uxPath_); }
  void SetOnLoadScript(const PVWChar* lang, const PVWChar* script);
  const PVWChar* GetOnLoadLang() const { return Text(onLoadLang_); }
  const PVWChar* GetOnLoadScript() const { return Text(onLoadScript_); }
  // Empties the customization data and reads the companion files again.
  void ReloadCustomization();
  // The name the program's customization of this type is found under (see
  // model/pvcustomizationfolders.h); empty until a document named it.
  const std::u16string& GetCustomizationName() const { return customizationName_; }
  // Names the type's customization. Rules without a customization file of
  // their own read the program's file for that name, which stays theirs
  // when they are reloaded; what the user saves goes to their own file.
  void AdoptCustomization(std::u16string name);
  // Writes the extension file and the customization file; true when both were written.
  bool WriteCustomization();
  // A file deleted from disk when this object is destroyed.
  void SetTempFile(const PVWChar* path) { tempFile_ = path ? path : u""; }
  // The text of the SGML declaration the DTD carried (empty when none).
  const std::u16string& GetSgmlDeclText() const { return sgmlDeclText_; }

private:
  static const PVWChar* Text(const std::u16string& s) { return s.empty() ? nullptr : s.c_str(); }
  void DerivePaths(const PVWChar* explicitCtm);
  void ReadSgmlDeclText(PVStream& stream);
  // The program's customization file, read when the rules have none of their own.
  void ReadShippedCustomization();

  PVRulesId id_;
  std::unique_ptr<PVDocType> docType_;
  PVParamEntityNames parameterEntities_;
  PVSharedEntitySets entitySets_;
  std::u16string onLoadLang_, onLoadScript_;
  std::u16string ctmPath_, uxPath_, rulesPath_;
  std::u16string customizationName_;
  std::u16string shippedCtmRead_;  // the program's customization file read into the type
  std::u16string tempFile_;
  std::u16string sgmlDeclText_;
  PVUInt8 kind_ = 0;
};
