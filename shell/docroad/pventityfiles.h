#pragma once

// Installs the resolver that finds the file of an external text entity the
// author opens as a document: the catalogs, then its system identifier read
// against the referring document (or its rules file).
void pvInstallEntityFileResolver();
