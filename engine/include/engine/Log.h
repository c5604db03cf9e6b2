#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one printf-style line to the engine log (a newline is appended). Lines go to stderr
// unless silenced, to the log file when one is set, and to every live LogCapture.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Also appends every following line to this file (created or truncated). An empty path closes it.
// Returns false when the file cannot be opened; logging to stderr goes on regardless.
bool setLogFile(const std::string& path);

// Verbose mode: whether chatty lines (one per settings write, for example) are written at all.
// Off by default; those lines cost a formatted write each on the main thread.
void setLogVerbose(bool verbose);
bool logVerbose();

// Silences stderr output (the log file and captures still receive every line).
void setLogQuiet(bool quiet);
bool logQuiet();

// Collects every log line written while it is alive. Captures may nest: each live capture sees
// every line. Meant for tests and for the runner's checks.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // True when some captured line contains the text.
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend void deliverLogLine(const std::string& line);
    std::vector<std::string> lines_;
};

} // namespace engine
