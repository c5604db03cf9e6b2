#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::detail {

// One picture file to decode off the main thread. The file's bytes are read (and their header
// checked) on the main thread before the job is made, so the worker only decodes.
struct PictureJob {
    PictureJob() = default;
    PictureJob(const PictureJob&) = delete;
    PictureJob& operator=(const PictureJob&) = delete;
    ~PictureJob();

    // Set before submission, read by the worker.
    std::string name; // the cache's name, for log lines
    std::string path;
    int width = 0; // what the header claims
    int height = 0;
    std::vector<unsigned char> bytes;
    const char* formatName = "";

    // Written by whoever decodes, read after done; guarded by the pool's mutex until then.
    enum class Stage { Queued, Running, Done };
    Stage stage = Stage::Queued;
    SDL_Surface* argb = nullptr; // ARGB8888; owned by the job until taken
    bool opaque = false;
    std::string error;   // why it could not be decoded ("" when argb is set)
    std::string warning; // decoded, but worth a log line (a cut-short JPEG)

    // Hands the decoded surface over (null when it failed). Only after done.
    SDL_Surface* takeSurface();
};

// A few threads that decode pictures while the main thread draws. Jobs run in the order given;
// the main thread waiting for one that no worker has started decodes it itself, so a wait never
// queues behind other pictures. Without threads (the browser build) every job is decoded at
// submission.
class PictureWorkers {
public:
    static PictureWorkers& instance();
    ~PictureWorkers();

    void submit(const std::shared_ptr<PictureJob>& job);
    // Whether the job has finished, without waiting.
    bool done(const PictureJob& job);
    // Blocks until the job has finished.
    void wait(const std::shared_ptr<PictureJob>& job);
    // Joins the threads and empties the queue; a job taken off it unstarted is decoded by its
    // waiter.
    // Threads start again on the next submission.
    void stop();

private:
    PictureWorkers() = default;
    void startLocked();
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<PictureJob>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

// Decodes the job's bytes into ARGB8888 and notes whether every pixel is opaque. Safe on any
// thread: it logs nothing and touches no engine state.
void decodeJob(PictureJob& job);

} // namespace engine::detail
