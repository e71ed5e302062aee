#pragma once

class CText;

// Shortens a path by its last component: C:\Windows\System becomes
// C:\Windows, C:\Windows becomes C:, and a text of 2 characters or fewer
// (C:) becomes the empty text. A longer text without a backslash stays as
// it is. Returns 1 when more than 2 characters remain, else 0.
int StripLastComponent(CText& path);
