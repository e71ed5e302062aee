#pragma once

// Platform-internal: the "Select Window" dialog that the Window menu's
// "More Windows..." opens once there are more document windows than the
// menu lists: every window's title in one list, OK activates the chosen
// one.

#include <vector>

#include <QString>

class QDialog;
class QWidget;

// Shows the list with the row nCurrent selected; returns the row chosen
// (OK, Enter or a double click), -1 when cancelled or when nobody can
// answer a dialog.
int AfxRunSelectWindowDialog(const std::vector<QString>& titles, int nCurrent, QWidget* pParent);
