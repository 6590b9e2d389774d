/*
 * Parses the command line, installs the signal handlers and runs the service until it returns or
 * throws. Bad arguments exit with 64, an exception with 1.
 */
#include "Service.h"
#include "Settings.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <iostream>

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto &a : args)
        if (a == "--help" || a == "-h") {
            std::cout << Settings::usage();
            return 0;
        }
    Settings settings;
    if (auto error = settings.parse(args)) {
        std::cerr << *error << "\n" << Settings::usage();
        return 64;
    }
    std::signal(SIGINT, [](int) { Service::stopRunning(); });
    std::signal(SIGTERM, [](int) { Service::stopRunning(); });
    std::signal(SIGPIPE, SIG_IGN);
    if (settings.exitWithParent) {
        // A test runner that dies must not leave the service behind.
        const pid_t parent = ::getppid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that dies after prctl; a changed parent id reveals
        // one that died just before it.
        if (::getppid() != parent)
            return 0;
    }
    try {
        return Service(std::move(settings)).run();
    } catch (const std::exception &e) {
        std::cerr << "zurma-localservice: " << e.what() << std::endl;
        return 1;
    }
}
