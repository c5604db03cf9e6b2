// The game in a browser page. web/save.js has brought the save folder in from IndexedDB before
// main() runs; the page passes "--script FILE" when it was opened with a script to play and
// "--lang en|ja" when its address or the browser names a language.
#include "Page.h"

#include "app/AppDelegate.h"
#include "engine/Log.h"
#include "lib/Language.h"

#include <cstring>

int main(int argc, char** argv) {
    web::Page::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--script") == 0) {
            options.scriptFile = argv[i + 1];
        } else if (std::strcmp(argv[i], "--lang") == 0) {
            lib::Language::setPlatformPreference(lib::Language::parse(argv[i + 1]));
        } else {
            engine::log("web: unknown argument %s", argv[i]);
        }
    }
    // Lives as long as the page: the browser's loop runs the frames after main() has left.
    static AppDelegate app;
    web::Page& page = web::Page::instance();
    if (!page.start(options, app)) {
        return 1;
    }
    page.run();
    return 0;
}
