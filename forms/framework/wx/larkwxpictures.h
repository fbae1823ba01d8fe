#pragma once

// Hot spots take their pictures from the forms folder's PNG files by
// number; the window layer installs this loader when it starts.
void LarkWxInstallPictureLoader();
// Picture files of every format the toolkit reads (PNG, icons ...) for the
// form objects' pictures; installed with the loader.
void LarkWxInstallPictureFileReader();
