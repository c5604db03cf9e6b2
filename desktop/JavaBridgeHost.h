#pragma once

#include "JavaVm.h"
#include "Runner.h"

#include <string>

namespace desktop {

// The runner's hook: starts the VM with --bridge-log before the game launches.
class JavaBridgeHost : public BridgeHost {
public:
    explicit JavaBridgeHost(std::string classPath = JavaVm::defaultClassPath());
    bool start(const Options& options, std::string& error) override;
    void stop() override;

private:
    std::string classPath_;
};

} // namespace desktop
