// The entry point of the window program.
#include "shell/message_loop.h"
#include "shell/platform/application.h"
#include "shell/startup.h"

#include <cstdio>

int main(int argc, char** argv) {
    velmox::platform::StartUp(argc, argv);
    int code = 0;
    switch (velmox::StartProgram()) {
    case velmox::StartUpResult::Started:
        code = velmox::RunMessageLoop();
        break;
    case velmox::StartUpResult::AlreadyRunning:
        std::fputs("velmox: the program is already running; its window is brought to the "
                   "front\n",
                   stderr);
        break;
    case velmox::StartUpResult::AlreadyRunningUnanswered:
        std::fputs("velmox: the program is already running\n", stderr);
        break;
    case velmox::StartUpResult::Failed:
        std::fputs("velmox: the main window could not be created\n", stderr);
        code = 1;
        break;
    }
    velmox::EndProgram();
    velmox::platform::ShutDown();
    return code;
}
