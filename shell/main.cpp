#include "shell/CSkylarkApp.h"

// The one application object; the framework finds it through AfxGetApp.
CSkylarkApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
