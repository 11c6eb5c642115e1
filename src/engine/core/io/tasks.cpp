/*
 * Runs jobs one at a time on a single background thread, and queues calls for the main one.
 * `Task::Start` wraps the work so that a shared flag is set once it ends, and `Done` and `Wait`
 * look only at that flag. Posted calls sit in a list of their own until `RunPosted` or
 * `DropPosted` takes it.
 */
#include "engine/core/io/tasks.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Engine {
namespace {

class Worker {
public:
    void Add(std::function<void()> job) {
        const std::scoped_lock guard(lock);
        jobs.push_back(std::move(job));
        changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return jobs.empty(); });
    }

private:
    // Asked to stop, it still finishes the queue: the last job may be a save.
    void Run(const std::stop_token& stop) {
        std::unique_lock guard(lock);
        while (changed.wait(guard, stop, [&] { return !jobs.empty(); })) {
            std::function<void()> job = std::move(jobs.front());
            guard.unlock();
            std::exchange(job, nullptr)();
            guard.lock();
            // The slot goes only now that the job has run: an empty queue means idle to
            // `WaitUntilIdle`, which a job must therefore not call.
            jobs.pop_front();
            changed.notify_all();
        }
    }

    std::mutex lock;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs;
    // Declared last, so that it starts after the members it uses exist, and is stopped and joined
    // before they go.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

std::mutex postedLock;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock guard(postedLock);
    return std::exchange(posted, {});
}

}  // namespace

struct Task::State {
    std::atomic<bool> done = false;
};

Task Task::Start(std::function<void()> work) {
    Task task;
    task.state = std::make_shared<State>();
    TheWorker().Add([work = std::move(work), state = task.state]() mutable {
        // The work's captures go before the task reads as done, so whoever waited is left as their last owner.
        Guarded("Background task", std::exchange(work, nullptr));
        state->done = true;
        state->done.notify_all();
    });
    return task;
}

void Task::WaitForAll() {
    TheWorker().WaitUntilIdle();
}

bool Task::Done() const {
    return !state || state->done;
}

void Task::Wait() const {
    if (state) {
        state->done.wait(false);
    }
}

void MainThread::Post(std::function<void()> call) {
    const std::scoped_lock guard(postedLock);
    posted.push_back(std::move(call));
}

void MainThread::RunPosted() {
    // The list is taken whole and its lock released first, so a call may post again; that one
    // waits for the next round.
    for (const auto& call : TakePosted()) {
        Guarded("Posted callback", call);
    }
}

void MainThread::DropPosted() {
    TakePosted();
}

}  // namespace Engine
