#pragma once

// Lets the product's FormFuncs open ".hhf" forms in form dialogs on the
// toolkit (the library's own FormFuncs too), each with the product's forms module.
void pvUseWxProductFormDialogs();
