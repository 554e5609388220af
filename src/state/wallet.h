#pragma once

// The coin wallet: "Coins" is read from the store at every change and written back at once.
// A purchase compares first, so the balance never goes below 0.

#include <cstdint>

namespace engine {
class Settings;
}

class Wallet {
public:
    explicit Wallet(engine::Settings& settings) : settings_(settings) {}

    int32_t Balance() const;
    void Credit(int32_t amount);
    // Takes `price` when the balance covers it (an equal balance does, leaving 0); otherwise
    // stores nothing and returns false, and the caller shows its not-enough-coins answer.
    bool TryPurchase(int32_t price);

private:
    engine::Settings& settings_;
};
