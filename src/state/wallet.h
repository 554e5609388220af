#pragma once

// The coin wallet, the one writer of "Coins": every change reads the store at that moment and
// writes back at once, so no other writer's change is lost, and the balance stays between 0
// and the largest int. A purchase compares first.

#include <cstdint>

namespace engine {
class Settings;
}

class Wallet {
public:
    explicit Wallet(engine::Settings& settings) : settings_(settings) {}

    // The balance `balance` + `amount` would make, kept between 0 and the largest int.
    static int32_t Sum(int32_t balance, int64_t amount);

    // The stored balance; a stored negative reads as 0, said in the log.
    int32_t Balance() const;
    // Adds `amount` (a negative one takes) to the stored balance; returns the new balance.
    int32_t Credit(int32_t amount);
    // Takes `price` when the balance covers it (an equal balance does, leaving 0); otherwise
    // stores nothing and returns false, and the caller shows its not-enough-coins answer.
    bool TryPurchase(int32_t price);

private:
    engine::Settings& settings_;
};
