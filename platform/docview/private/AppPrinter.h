#pragma once

// Platform-internal: the application's printer, shared by Print Setup and
// the printing commands. Made when first asked for; gone at exit.

class QPrinter;

QPrinter* AfxGetAppPrinter();
void AfxReleaseAppPrinter();
