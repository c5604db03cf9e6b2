/*
 * Formats printf-style messages into single lines and hands each one to stderr, to an optional
 * file and to the registered captures. All of these share one LogState, and its mutex guards every
 * access to them. A message is formatted before the lock is taken, then delivered to all receivers
 * under it. The verbose flag stands outside that lock as an atomic.
 */
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool quiet = false;
    std::vector<LogCapture*> captures;

    ~LogState() {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

LogState& state() {
    // Built on first use, so a log call made while other static objects are being constructed
    // still finds a ready state.
    static LogState s;
    return s;
}

std::string formatLine(const char* fmt, va_list args) {
    va_list copy;
    // vsnprintf uses up the list it is given. The first try works on a copy so that args is still
    // unread for the second pass.
    va_copy(copy, args);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) {
        return fmt;
    }
    // The result leaves out the terminating zero: 511 characters fit the buffer, 512 were cut
    // short and need the second pass.
    if (static_cast<size_t>(n) < sizeof small) {
        return std::string(small, static_cast<size_t>(n));
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    return big;
}

} // namespace

// Called with the state mutex held.
void deliverLogLine(const std::string& line) {
    LogState& s = state();
    // Quiet silences stderr only; the file and the captures still get the line.
    if (!s.quiet) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.file != nullptr) {
        std::fprintf(s.file, "%s\n", line.c_str());
        // Flushed line by line, so the last messages before a crash reach the file.
        std::fflush(s.file);
    }
    for (LogCapture* capture : s.captures) {
        capture->lines_.push_back(line);
    }
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = formatLine(fmt, args);
    va_end(args);
    // One call is one line: a stray newline at the end would leave empty lines behind.
    while (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    deliverLogLine(line);
}

bool setLogFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The old file is closed before the new one is tried, so after a failed open no file is being
    // written. An empty path just ends file logging.
    if (s.file != nullptr) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) {
        return true;
    }
    s.file = std::fopen(path.c_str(), "w");
    if (s.file == nullptr) {
        // Written straight to stderr because log() would lock the mutex already held here.
        std::fprintf(stderr, "log file %s cannot be opened\n", path.c_str());
        return false;
    }
    return true;
}

void setLogQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quiet = quiet;
}

bool logQuiet() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.quiet;
}

namespace {
// Read on every write of a setting, so it is kept apart from the locked state.
std::atomic<bool> verboseLines{false};
} // namespace

void setLogVerbose(bool verbose) {
    verboseLines.store(verbose, std::memory_order_relaxed);
}

bool logVerbose() {
    return verboseLines.load(std::memory_order_relaxed);
}

LogCapture::LogCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Delivery walks these bare pointers, so a capture must leave the list before its memory goes.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

} // namespace engine
