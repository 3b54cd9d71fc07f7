/*
 * Shares a loop's turns between the asking thread and sleeping helpers. The asker publishes the
 * loop under the mutex, wakes the helpers and takes turns itself, then waits until no turn is left
 * or running before it withdraws the loop. The counters and the failure are touched only under the
 * mutex, which is let go while a turn runs.
 */
#include "bot/crew.h"

#include <algorithm>
#include <system_error>

#include "drive/ordered_plays.h"

namespace blindspot::bot {

Crew::Crew(int helpers) {
    for (int i = 0; i < helpers; ++i) {
        try {
            threads_.emplace_back([this] { help(); });
        } catch (const std::system_error&) {
            // Where threads cannot be had, the asker works alone.
            break;
        }
    }
}

Crew::~Crew() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that a helper about to sleep cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

Crew& Crew::shared() {
    // 6 usable cores give 3 helpers, 16 give 7, and 1 gives none.
    constexpr unsigned kMostHelpers = 7;
    static Crew crew(static_cast<int>(std::min(usable_cores() / 2, kMostHelpers)));
    return crew;
}

void Crew::take_turns(std::unique_lock<std::mutex>& lock) {
    while (work_ && next_ < count_) {
        const int turn = next_++;
        const std::function<void(int)>& work = *work_;
        ++running_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            work(turn);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        --running_;
        if (failure && !failure_) {
            failure_ = failure;
            // Ends the handing out of turns; only the first failure is kept.
            next_ = count_;
        }
        ended_.notify_all();
    }
}

void Crew::for_each(int count, const std::function<void(int)>& work) {
    if (count <= 0) return;
    // The exchange must stay last: a loop run alone for the other reasons would otherwise leave
    // the crew marked busy.
    if (threads_.empty() || count == 1 || busy_.exchange(true, std::memory_order_acquire)) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    std::unique_lock lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    failure_ = nullptr;
    wake_.notify_all();
    take_turns(lock);
    ended_.wait(lock, [&] { return next_ >= count_ && running_ == 0; });
    work_ = nullptr;
    // Taken before the crew is freed, as the next loop clears it.
    const std::exception_ptr failure = failure_;
    lock.unlock();
    busy_.store(false, std::memory_order_release);
    if (failure) std::rethrow_exception(failure);
}

void Crew::help() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (work_ && next_ < count_); });
        if (stopping_) return;
        take_turns(lock);
    }
}

}  // namespace blindspot::bot
