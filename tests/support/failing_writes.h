#pragma once

#include <algorithm>
#include <csignal>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace blindspot::testing {

// Makes every write to a file fail (EFBIG) while it lives, even for root, by a file size
// limit of zero on this process.
class FailingWrites {
public:
    FailingWrites() {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, old_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FailingWrites() {
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    rlimit old_limit_{};
    void (*old_handler_)(int) = nullptr;
};

// What is said on std::cerr while it lives; kept in memory, so it works under FailingWrites.
class CerrCapture {
public:
    CerrCapture() : old_(std::cerr.rdbuf(said_.rdbuf())) {}
    ~CerrCapture() { std::cerr.rdbuf(old_); }
    CerrCapture(const CerrCapture&) = delete;
    CerrCapture& operator=(const CerrCapture&) = delete;
    std::string text() const { return said_.str(); }
    long lines() const {
        const std::string t = text();
        return std::count(t.begin(), t.end(), '\n');
    }

private:
    std::ostringstream said_;
    std::streambuf* old_;
};

}  // namespace blindspot::testing
