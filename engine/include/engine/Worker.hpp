#pragma once
// One background thread for the slow jobs of the platform (downloads, unpacking), whose
// results come back to the frame loop. A job runs on the thread and gives back what to do on
// the frame loop; that runs at the input phase of a later frame, or in join(). Jobs run one at
// a time, in the order they were posted.
//
// Tests never sleep for a job: join() returns once every job posted so far, and every job
// their results posted in turn, has run and had its result delivered.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Runtime.hpp"

namespace engine {

class Worker : public Service {
public:
    using Deliver = std::function<void()>;
    // Runs on the worker; `stopping` turns true when the run ends, so a long job can give up.
    using Job = std::function<Deliver(const std::atomic<bool>& stopping)>;

    Worker() = default;
    ~Worker() override;

    void post(Job job);
    // Delivers the results that are ready (the frame loop's input phase).
    void step(double dtMs) override;
    // Drops the jobs not started, tells the running one to stop, waits for it; nothing more is
    // delivered.
    void shutdown() override;
    // Waits for the jobs and delivers their results, until nothing is left to do.
    void join();
    // Jobs posted and not yet delivered.
    std::size_t pending() const;

private:
    void run();
    void deliverReady();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Deliver> ready_;
    std::size_t running_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// The runtime's worker, added at the input phase when first asked for.
Worker& worker(Runtime& rt);

}  // namespace engine
