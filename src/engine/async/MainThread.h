#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// Hands work to the main thread, which runs it at the start of its next frame. Take `Service<MainThread>().Inbox()`
/// on the main thread; the inbox may then be used from any thread, even after the game has ended.
class MainThread {
public:
    class Queue {
    public:
        void Post(std::function<void()> work);

    private:
        friend class MainThread;

        std::mutex mutex_;
        std::vector<std::function<void()>> work_;
    };

    MainThread();

    std::shared_ptr<Queue> Inbox() const { return queue_; }

private:
    std::vector<std::function<void()>> TakeWork();

    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

} // namespace Engine
