// The program's entry. It plays from the working directory.
#include "app/Application.h"
#include "core/Paths.h"
#include "platform/CrashReport.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

// Sets up the crash handler, the dialogs and the settings before the application is built, then
// runs it; the exit code is 1 if Start fails, otherwise 0.
int main(int argc, char** argv)
{
    InstallCrashHandler(ClientFolder());
    SetDialogHooks(NativeDialogs());
    OpenSettings(DefaultSettingsFile());

    ApplicationOptions options;
    options.commandLine = ParseCommandLine({argv + 1, argv + argc});
    Application application(std::move(options));
    if (!application.Start())
        return 1;
    application.Run();
    return 0;
}
