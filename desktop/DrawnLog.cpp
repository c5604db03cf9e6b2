/*
 * Collects the distinct label texts and sprite pictures of the visible nodes. Between start() and
 * stop() a frame observer on the Director walks the tree from the running scene; new lines are
 * kept in the order first met until write() puts them in a file.
 */
#include "DrawnLog.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Transition.h"

#include <fstream>

namespace desktop {

// The observer captures a bare this, so it must be gone before the object is.
DrawnLog::~DrawnLog() {
    stop();
}

void DrawnLog::start() {
    started_ = true;
    engine::Director::instance().setFrameObserver([this] { look(); });
}

void DrawnLog::stop() {
    // A log that was never started must not clear an observer set elsewhere.
    if (started_) {
        started_ = false;
        engine::Director::instance().setFrameObserver(nullptr);
    }
}

void DrawnLog::look() {
    visit(engine::Director::instance().getRunningScene());
}

void DrawnLog::visit(const engine::Node* node) {
    // A hidden node ends the walk here, so its children are skipped too.
    if (node == nullptr || !node->isVisible()) {
        return;
    }
    if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node)) {
        std::string text;
        for (char c : label->getString()) {
            // A line break becomes a backslash and an n, which keeps each label on one line.
            text += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        add("label\t" + text);
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        if (const engine::Texture2D* texture = sprite->getTexture()) {
            add("picture\t" + texture->getName() + "\t" + texture->getSourcePath());
        }
    }
    // A transition draws both of its scenes, which are not its children.
    if (const auto* transition = dynamic_cast<const engine::TransitionScene*>(node)) {
        visit(transition->getOutScene());
        visit(transition->getInScene());
    }
    for (const engine::Node* child : node->getChildren()) {
        visit(child);
    }
}

void DrawnLog::add(std::string line) {
    if (seen_.insert(line).second) {
        lines_.push_back(std::move(line));
    }
}

bool DrawnLog::write(const std::string& file, std::string& error) const {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : lines_) {
        out << line << '\n';
    }
    // Pushes out buffered text first, so the check below catches late write errors as well as a
    // failed open.
    out.flush();
    if (!out) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

} // namespace desktop
