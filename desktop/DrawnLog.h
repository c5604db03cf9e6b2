#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace desktop {

// What the screens drew, for checking a translation: each text a shown label held and each
// picture a shown sprite drew, with the file the picture was read from. Looked at after every
// frame (through the director's frame observer, so it does not combine with --frame-stats), each
// distinct line kept once in the order first seen:
//
//   label<TAB>TEXT            (a line break in the text written as \n)
//   picture<TAB>NAME<TAB>PATH  (NAME as the game asked for it; PATH "" when not read from a file)
//
// The platform's overlay (notices, advert cards) is the runner's own and is left out.
class DrawnLog {
public:
    DrawnLog() = default;
    DrawnLog(const DrawnLog&) = delete;
    DrawnLog& operator=(const DrawnLog&) = delete;
    ~DrawnLog();

    void start();
    void stop();
    // Looks at the running scene once (what start() does after every frame).
    void look();
    const std::vector<std::string>& lines() const { return lines_; }
    // Writes the lines to `file`; false with `error` when it cannot.
    bool write(const std::string& file, std::string& error) const;

private:
    void visit(const engine::Node* node);
    void add(std::string line);

    std::vector<std::string> lines_;
    std::set<std::string> seen_;
    bool started_ = false;
};

} // namespace desktop
