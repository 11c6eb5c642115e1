#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Work that runs on the background thread. Tasks run one after another, in the order they were started.
class Task {
public:
    /// A task that is already done.
    Task() = default;

    /// `work` must own all that it touches. An exception that leaves it is logged.
    static Task Start(std::function<void()> work);

    /// Waits for every task started so far.
    static void WaitForAll();

    /// Once this is true, all that the work wrote can be read.
    bool Done() const;
    void Wait() const;

private:
    struct State;

    std::shared_ptr<State> state;
};

namespace MainThread {

/// Has `call` run at the start of the next frame, whatever the time scale. Any thread may post.
void Post(std::function<void()> call);

/// For the host: runs what was posted before this call, or drops it.
void RunPosted();
void DropPosted();

}  // namespace MainThread

}  // namespace Engine
