#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVSchemaDeclTable;
class PVSchemaReader;
class PVSchemaResolver;

// One schema load: the main document with everything it includes and
// imports, read by one reader per document into the table, then finished.
class PVSchemaSet {
public:
  PVSchemaSet(PVSchemaDeclTable& table, PVSchemaResolver* resolver);
  ~PVSchemaSet();
  PVSchemaSet(const PVSchemaSet&) = delete;
  PVSchemaSet& operator=(const PVSchemaSet&) = delete;

  // False after a failure, which the user was told of (message 8653 with
  // the path and the reason); the table may then be partly filled.
  bool Load(std::u16string_view path, std::u16string_view name);
  // As Load, with the reason in place of the message box; empty on success.
  std::u16string LoadQuietly(std::u16string_view path, std::u16string_view name);

  PVSchemaDeclTable& GetTable() const { return table_; }
  PVSchemaResolver* GetResolver() const { return resolver_; }
  PVSchemaReader& AddReader(std::unique_ptr<PVSchemaReader> reader);
  std::size_t GetReaderCount() const { return readers_.size(); }
  PVSchemaReader& GetReader(std::size_t n) const { return *readers_[n]; }

  // The documents being read, outermost first: a location met again is an
  // include or import cycle, raised as an error.
  void EnterDocument(std::u16string_view path);
  void LeaveDocument();
  // Every document read, each once, the main one first: a compiled schema
  // is stale when any of them changes.
  const std::vector<std::u16string>& GetDocumentsRead() const { return documentsRead_; }
  // Counts one particle or attribute read; past the bound the load fails, so
  // that groups referring to groups cannot multiply without end.
  void CountExpansion();

private:
  void ReadAll(std::u16string_view path, std::u16string_view name);
  void ResolveAttributeRefs();

  PVSchemaDeclTable& table_;
  PVSchemaResolver* resolver_;
  std::vector<std::unique_ptr<PVSchemaReader>> readers_;
  std::vector<std::u16string> openDocuments_;
  std::vector<std::u16string> documentsRead_;
  std::size_t expansions_ = 0;
};
