#pragma once

// Registers the form object kinds and the bound control kinds over them for form archives.
void QFRegisterBoundKindClasses();
