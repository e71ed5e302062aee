#pragma once

// Brings the toolkit up for a process that is not the program itself (test
// programs, benchmarks): the application object of the toolkit exists after
// AfxPlatformInit and is gone after AfxPlatformTerm. The program proper uses
// the application framework's own entry point instead.
void AfxPlatformInit(int& argc, char** argv);
void AfxPlatformTerm();
