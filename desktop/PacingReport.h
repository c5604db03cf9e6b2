#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace desktop {

// The milestones of one autoplay run and when each was reached: game time (the wall clock the
// game sees), session time (game time less the time away, so camera waits count as a player
// sits them out), play time (frames the player watched) and the catches so far.
// Each milestone is recorded once, the first time it is reached.
class PacingReport {
public:
    struct Milestone {
        std::string name;
        double gameSeconds = 0;
        double sessionSeconds = 0;
        double playSeconds = 0;
        int harvests = 0;
        long long balance = 0;      // points in hand at that moment
        long long pointsEarned = 0; // every point earned since the start of the run
    };

    // Records `name` unless it was reached before; whether it was new.
    bool reach(const std::string& name, double gameSeconds, double sessionSeconds,
               double playSeconds, int harvests, long long balance, long long pointsEarned);
    bool reached(const std::string& name) const;
    const std::vector<Milestone>& milestones() const { return milestones_; }

    // The table for a terminal: one line per milestone with the points earned per minute of play
    // since the milestone before it.
    void printTable(std::ostream& out) const;
    // The same as CSV with a header line.
    void writeCsv(std::ostream& out) const;
    // Writes the CSV to `path`; false when the file cannot be written.
    bool writeCsvFile(const std::string& path) const;

    // Points earned per minute of play between milestone i − 1 (or the start) and i.
    double pointsPerMinute(std::size_t i) const;

private:
    std::vector<Milestone> milestones_;
};

// "1h02m03s" for a span of seconds.
std::string formatSpan(double seconds);

} // namespace desktop
