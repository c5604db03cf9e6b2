#pragma once

#include "JavaVm.h"
#include "Overlay.h"
#include "Runner.h"

#include <string>
#include <vector>

namespace desktop {

// The runner's hook: starts the VM with --bridge-log before the game launches, and shows what
// the activity asks for: its cards above the game (attach), and, in a window session on a
// display only, pages and notifications outside it.
class JavaBridgeHost : public BridgeHost {
public:
    explicit JavaBridgeHost(std::string classPath = JavaVm::defaultClassPath());
    ~JavaBridgeHost() override;
    bool start(const Options& options, std::string& error) override;
    void attach(engine::Host& host) override;
    void stop() override;

    Overlay& overlay() { return overlay_; }

    // The more-apps list: this project's own pages in the source tree at `sourceDir`.
    static std::vector<Overlay::Page> projectPages(const std::string& sourceDir);

private:
    std::string classPath_;
    Overlay overlay_;
};

} // namespace desktop
