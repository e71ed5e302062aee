#pragma once

#include "platform/frames/CDialog.h"

// The About box: icon, "Skylark Version 1.0" and OK, from template 100,
// with no parent and no data exchanged with its controls.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
};
