#pragma once

#include "DataPlaces.h"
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
    // classPath: the activity's jar; pagesDir: the folder of the more-apps list's pages.
    explicit JavaBridgeHost(std::string classPath = JavaVm::defaultClassPath(),
                            const std::string& pagesDir = dataPlaces().pagesDir);
    ~JavaBridgeHost() override;
    bool start(const Options& options, std::string& error) override;
    void attach(engine::Host& host) override;
    void stop() override;

    Overlay& overlay() { return overlay_; }

    // The more-apps list: the rows of "apps-list.tsv" in `pagesDir`, one a line, title, note and
    // page separated by tabs ('#' starts a comment). A page that is a bare file name is one of
    // the game's own pages in `pagesDir` and opens as a file address; a row without a page is
    // left out. No file: no rows.
    static std::vector<Overlay::Page> appsListPages(const std::string& pagesDir);

private:
    std::string classPath_;
    Overlay overlay_;
};

} // namespace desktop
