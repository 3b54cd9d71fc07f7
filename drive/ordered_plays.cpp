#include "drive/ordered_plays.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>
#if defined(__linux__)
#include <sched.h>
#endif

namespace blindspot {

namespace {

// Joins its threads when it goes: every play under way ends before the batch returns or throws.
// (The web build's library has no std::jthread.)
struct Workers {
    std::vector<std::thread> threads;
    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() { join(); }
    void join() {
        for (std::thread& t : threads) {
            if (t.joinable()) t.join();
        }
        threads.clear();
    }
};

}  // namespace

void run_plays_in_order(int count, const std::function<void(int)>& play, const std::function<void(int)>& report,
                        int threads, const std::vector<int>& start_order) {
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<bool> done(static_cast<std::size_t>(std::max(count, 0)), false);
    std::vector<std::exception_ptr> failures(done.size());
    std::vector<int> order = start_order;
    if (order.empty()) {
        for (int i = count - 1; i >= 0; --i) order.push_back(i);
    }
    // A play left out would hold up every report after it for good.
    std::vector<int> each = order;
    std::sort(each.begin(), each.end());
    bool every_play_once = each.size() == done.size();
    for (std::size_t i = 0; every_play_once && i < each.size(); ++i) every_play_once = each[i] == static_cast<int>(i);
    if (!every_play_once) throw std::invalid_argument("the start order must name every play once");
    // The index into `order` of the next play to start; past its end once none is left.
    std::size_t next = 0;
    const auto work = [&] {
        for (;;) {
            int i = 0;
            {
                const std::lock_guard lock(mutex);
                if (next >= order.size()) return;
                i = order[next++];
            }
            std::exception_ptr failure;
            try {
                play(i);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(mutex);
            failures[static_cast<std::size_t>(i)] = failure;
            done[static_cast<std::size_t>(i)] = true;
            ended.notify_all();
        }
    };
    Workers workers;
    for (int t = 0; t < std::clamp(threads, 1, std::max(count, 1)); ++t) workers.threads.emplace_back(work);
    for (int i = 0; i < count; ++i) {
        std::exception_ptr failure;
        {
            std::unique_lock lock(mutex);
            ended.wait(lock, [&] { return done[static_cast<std::size_t>(i)]; });
            failure = failures[static_cast<std::size_t>(i)];
        }
        if (failure) {
            // The plays under way end first; none is started after this one.
            {
                const std::lock_guard lock(mutex);
                next = order.size();
            }
            workers.join();
            std::rethrow_exception(failure);
        }
        report(i);
    }
}

unsigned usable_cores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::max(std::thread::hardware_concurrency(), 1u);
}

int play_threads(unsigned cores) {
    // All of a small machine's cores; half of a large one's, up to a bound.
    constexpr unsigned kSmallMachine = 4;
    constexpr unsigned kMostThreads = 8;
    return static_cast<int>(std::max({std::min(cores, kSmallMachine), std::min(cores / 2, kMostThreads), 1u}));
}

int play_threads() { return play_threads(usable_cores()); }

}  // namespace blindspot
