#pragma once
// The switching state of up to three pumps that take turns: which run and
// which one started last. Each station's rule is a short function over
// these verbs.
#include <array>
#include <cstddef>

class TPumpRotation {
public:
    // The pump started last begins as `last`, so the first start is the
    // one after it.
    explicit TPumpRotation(int last = 2) : last_(last), first_(last) {}

    // Starts the pump after the last one (1 -> 2 -> 3 -> 1 for three pumps,
    // 1 -> 2 -> 1 for two, always 1 for one).
    void StartNext(int count);
    // Starts each pump 1..upTo that is not running, in order.
    void StartUpTo(int upTo);
    void StopAll() { running_ = {}; }
    void Reset() { StopAll(), last_ = first_; }

    int RunningCount() const;
    bool Running(int pump) const { return running_[std::size_t(pump - 1)]; }
    int Last() const { return last_; }

private:
    void Start(int pump);

    std::array<bool, 3> running_{};
    int last_, first_;
};
