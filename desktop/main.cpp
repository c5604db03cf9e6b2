// The `hamcam` executable: reads the command line and runs the game through the desktop runner.
#include "DataPlaces.h"
#include "JavaBridgeHost.h"
#include "Options.h"
#include "Runner.h"
#include "app/AppDelegate.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    desktop::Options options;
    std::string error;
    if (!desktop::parseOptions(argc, argv, options, error)) {
        std::cerr << "hamcam: " << error << "\n(hamcam --help lists the options)\n";
        return desktop::kExitUsage;
    }
    if (options.help) {
        std::cout << desktop::usageText("hamcam");
        return desktop::kExitOk;
    }
    const desktop::DataPlaces& places = desktop::dataPlaces();
    if (options.version) {
        std::cout << "hamcam " << desktop::gameVersion() << "\n"
                  << "data: " << places.dataDir << (places.installed ? "" : " (build tree)")
                  << "\n";
        return desktop::kExitOk;
    }
    AppDelegate app;
    desktop::RunContext context = desktop::defaultRunContext();
    // The Java side of the bridge: the desktop activity in an embedded VM (not with --no-java).
    desktop::JavaBridgeHost java(places.activityJar, places.pagesDir);
    context.bridge = &java;
    return desktop::runDesktop(options, app, context);
}
