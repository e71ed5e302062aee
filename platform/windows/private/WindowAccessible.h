#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// The framework's windows as screen readers see them: a window with its
// own picture exposes what it declared it shows (AccessibleContent.h) as
// lists, list items and labelled texts. (A list control's interfaces are
// its own room's, platform/list/private/ListAccessible.h.)

// Installs the toolkit factory for those interfaces; once per process, any
// later call does nothing.
void AfxInstallAccessibleFactory();
