#pragma once

// Puts the URL map behind the base library's questions about sites (the web
// address of a local file, the local file of a root-relative server path),
// answered for the current site. The program installs it at start-up.
void pvInstallSiteUrlAnswers();
void pvRemoveSiteUrlAnswers();
