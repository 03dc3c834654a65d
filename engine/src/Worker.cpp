/*
 * Runs posted jobs one at a time on a background thread and calls their results on whichever
 * thread calls step or join. post starts the thread with the first job, run moves each result into
 * ready_, and deliverReady empties that list. mutex_ guards the lists and the running count.
 */
#include "engine/Worker.hpp"

#include <memory>

namespace engine {

Worker::~Worker() { shutdown(); }

void Worker::post(Job job) {
    if (!job) return;
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        // The job runs unlocked, so that post and pending need not wait for it; running_ keeps it
        // counted meanwhile.
        lock.unlock();
        Deliver result = job(stopping_);
        lock.lock();
        --running_;
        if (result) ready_.push_back(std::move(result));
        else ready_.push_back([] {});  // still counts as delivered, for pending() and join()
        idle_.notify_all();
    }
}

void Worker::deliverReady() {
    std::vector<Deliver> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that the results are called without the lock, since they may post again.
        ready.swap(ready_);
    }
    for (auto& deliver : ready) deliver();
}

void Worker::step(double) { deliverReady(); }

void Worker::join() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (stopping_) return;
            idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
            if (ready_.empty()) return;
        }
        deliverReady();  // may post more jobs: then round again
    }
}

std::size_t Worker::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + running_ + ready_.size();
}

void Worker::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    // A job that was still running at the stop may have added its result before the thread ended;
    // it is dropped uncalled.
    ready_.clear();
}

Worker& worker(Runtime& rt) {
    if (Worker* w = rt.service<Worker>()) return *w;
    return rt.addService(FramePhase::Input, std::make_unique<Worker>());
}

}  // namespace engine
