#include "PictureWorkers.h"

#include "TextureData.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine::detail {

namespace {

// Enough to decode a screen's largest pictures side by side; more would only contend with the
// renderer's own threads.
constexpr unsigned kThreads = 3;

} // namespace

PictureJob::~PictureJob() {
    if (argb != nullptr) {
        SDL_FreeSurface(argb);
    }
}

SDL_Surface* PictureJob::takeSurface() {
    SDL_Surface* taken = argb;
    argb = nullptr;
    return taken;
}

void decodeJob(PictureJob& job) {
    SDL_Surface* decoded = decodePictureBytes(job.bytes, job.formatName, job.error, job.warning);
    if (decoded != nullptr) {
        job.argb = toArgb(decoded, job.opaque);
        if (job.argb == nullptr) {
            job.error = "cannot convert its pixels";
        }
    }
    // The file's bytes are not needed once decoded; they are the bigger part of a queued job.
    std::vector<unsigned char>().swap(job.bytes);
}

PictureWorkers& PictureWorkers::instance() {
    static PictureWorkers workers;
    return workers;
}

PictureWorkers::~PictureWorkers() {
    stop();
}

void PictureWorkers::submit(const std::shared_ptr<PictureJob>& job) {
#ifdef __EMSCRIPTEN__
    decodeJob(*job);
    job->stage = PictureJob::Stage::Done;
#else
    std::lock_guard<std::mutex> lock(mutex_);
    startLocked();
    queue_.push_back(job);
    changed_.notify_all();
#endif
}

void PictureWorkers::startLocked() {
    if (!threads_.empty()) {
        return;
    }
    // The decoders' libraries are set up here, once, before any worker can race to it.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    stopping_ = false;
    for (unsigned i = 0; i < kThreads; ++i) {
        threads_.emplace_back([this] { run(); });
    }
}

bool PictureWorkers::done(const PictureJob& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    return job.stage == PictureJob::Stage::Done;
}

void PictureWorkers::wait(const std::shared_ptr<PictureJob>& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (job->stage == PictureJob::Stage::Queued) {
        // Nobody has it yet: decoding it here is sooner than waiting behind the queue.
        queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
        job->stage = PictureJob::Stage::Running;
        lock.unlock();
        decodeJob(*job);
        lock.lock();
        job->stage = PictureJob::Stage::Done;
        return;
    }
    changed_.wait(lock, [&] { return job->stage == PictureJob::Stage::Done; });
}

void PictureWorkers::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            // The decoders' error texts live in SDL's storage for this thread, which only SDL's
            // own threads free by themselves.
            lock.unlock();
            SDL_TLSCleanup();
            return;
        }
        std::shared_ptr<PictureJob> job = std::move(queue_.front());
        queue_.pop_front();
        job->stage = PictureJob::Stage::Running;
        lock.unlock();
        decodeJob(*job);
        lock.lock();
        job->stage = PictureJob::Stage::Done;
        changed_.notify_all();
    }
}

void PictureWorkers::stop() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
        // A job left here is decoded by whoever waits for it; the others die with their textures.
        queue_.clear();
        changed_.notify_all();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

} // namespace engine::detail
