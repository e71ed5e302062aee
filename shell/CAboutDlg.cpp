/*
 * Ties the dialog to template IDD_ABOUTBOX; the base class does the rest.
 */
#include "shell/CAboutDlg.h"

#include "shell/ShellResources.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
