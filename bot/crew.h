#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace blindspot::bot {

// A few helper threads that share out the turns of a loop with the thread that asks, for
// long turns (whole searches) whose results do not depend on who does which. One loop at a
// time: a thread that finds the crew at work runs its loop alone, so that a loop may be
// asked for from inside a turn and from several plays at once.
class Crew {
public:
    explicit Crew(int helpers);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    // Runs work(i) for every i below `count` and returns when all have ended. An exception
    // from a turn comes out here once the turns under way have ended; the turns not begun
    // by then are passed over.
    void for_each(int count, const std::function<void(int)>& work);
    // Whether a loop asked for now would be shared: the crew has helpers and none is at work.
    bool free() const { return !threads_.empty() && !busy_.load(std::memory_order_relaxed); }
    int helpers() const { return static_cast<int>(threads_.size()); }

    // The crew of the process: half the cores this process may run on, a few at the most,
    // leaving the others to the plays beside it and to the rest of the machine.
    static Crew& shared();

private:
    void help();
    // Takes and runs turns of the loop under way until none is left; the lock is held
    // between turns.
    void take_turns(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> threads_;
    std::atomic<bool> busy_{false};
    std::mutex mutex_;
    std::condition_variable wake_;   // a loop to help with, or the end
    std::condition_variable ended_;  // a turn has ended
    bool stopping_ = false;
    // The loop under way.
    const std::function<void(int)>* work_ = nullptr;
    int count_ = 0;
    int next_ = 0;
    int running_ = 0;
    std::exception_ptr failure_;
};

}  // namespace blindspot::bot
