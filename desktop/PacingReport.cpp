/*
 * Keeps the milestones of a run in the order they are first reached and reports them as a terminal
 * table or as CSV. reach() appends at most one entry per name, and both reports walk that list
 * front to back. The points rate compares an entry with the one before it, so the order of the
 * list is part of the result. The table shows times through formatSpan(), while the CSV keeps
 * plain seconds.
 */
#include "PacingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>

namespace desktop {

bool PacingReport::reach(const std::string& name, double gameSeconds, double sessionSeconds,
                         double playSeconds, int harvests, long long balance,
                         long long pointsEarned) {
    // A repeat leaves the first entry untouched; the later values for that name are dropped.
    if (reached(name)) {
        return false;
    }
    milestones_.push_back(
        {name, gameSeconds, sessionSeconds, playSeconds, harvests, balance, pointsEarned});
    return true;
}

bool PacingReport::reached(const std::string& name) const {
    return std::any_of(milestones_.begin(), milestones_.end(),
                       [&name](const Milestone& m) { return m.name == name; });
}

// Both inputs are running totals, so the difference from the entry before is what this stretch
// earned. With 100 points at 60 s and 400 at 180 s, the second entry gives 300 points over 2
// minutes, 150. An index past the end gives 0.
double PacingReport::pointsPerMinute(std::size_t i) const {
    if (i >= milestones_.size()) {
        return 0;
    }
    const Milestone& m = milestones_[i];
    const double playBefore = i == 0 ? 0 : milestones_[i - 1].playSeconds;
    const long long earnedBefore = i == 0 ? 0 : milestones_[i - 1].pointsEarned;
    const double minutes = (m.playSeconds - playBefore) / 60.0;
    // Two milestones in the same frame have no span to divide by.
    return minutes > 1e-9 ? static_cast<double>(m.pointsEarned - earnedBefore) / minutes : 0;
}

std::string formatSpan(double seconds) {
    // Rounded before it is split, so a carry reaches the hours: 3599.6 becomes 3600 and prints as
    // 1h00m00s. Negative spans count as 0.
    const long long s = std::llround(std::max(0.0, seconds));
    char text[48];
    if (s >= 3600) {
        std::snprintf(text, sizeof text, "%lldh%02lldm%02llds", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%lldm%02llds", s / 60, s % 60);
    }
    return text;
}

void PacingReport::printTable(std::ostream& out) const {
    out << std::left << std::setw(26) << "milestone" << std::right << std::setw(12) << "game time"
        << std::setw(13) << "session" << std::setw(12) << "play time" << std::setw(10) << "harvests"
        << std::setw(14) << "points/min"
        << "\n";
    for (std::size_t i = 0; i < milestones_.size(); ++i) {
        const Milestone& m = milestones_[i];
        out << std::left << std::setw(26) << m.name << std::right << std::setw(12)
            << formatSpan(m.gameSeconds) << std::setw(13) << formatSpan(m.sessionSeconds)
            << std::setw(12) << formatSpan(m.playSeconds) << std::setw(10) << m.harvests
            << std::setw(14) << std::fixed << std::setprecision(1) << pointsPerMinute(i) << "\n";
    }
    out.unsetf(std::ios::floatfield);
}

void PacingReport::writeCsv(std::ostream& out) const {
    out << "milestone,game_seconds,session_seconds,play_seconds,harvests,balance,points_earned,"
           "points_per_minute\n";
    for (std::size_t i = 0; i < milestones_.size(); ++i) {
        const Milestone& m = milestones_[i];
        out << m.name << "," << std::fixed << std::setprecision(1) << m.gameSeconds << ","
            << m.sessionSeconds << "," << m.playSeconds << "," << m.harvests << "," << m.balance
            << "," << m.pointsEarned << "," << pointsPerMinute(i) << "\n";
    }
    out.unsetf(std::ios::floatfield);
}

bool PacingReport::writeCsvFile(const std::string& path) const {
    std::ofstream file(path);
    if (!file) {
        return false;
    }
    writeCsv(file);
    // Flushing first brings out write errors the buffer still holds back, such as a full disk.
    return static_cast<bool>(file.flush());
}

} // namespace desktop
