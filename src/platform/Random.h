#pragma once
#include <QRandomGenerator>

namespace velk {

// Source of chance (the first tip shown). Tests give a fixed sequence.
class Random {
public:
    virtual ~Random() = default;
    // A whole number in [0, bound).
    virtual int below(int bound) = 0;
};

class SystemRandom final : public Random {
public:
    int below(int bound) override { return bound <= 0 ? 0 : int(QRandomGenerator::global()->bounded(bound)); }
};

}  // namespace velk
