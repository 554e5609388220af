/*
 * Keeps the coin arithmetic in one place: Credit and TryPurchase both start from Balance, which
 * hides a stored negative, and write what Sum returns.
 */
#include "state/wallet.h"

#include "platform/log/log.h"
#include "platform/settings/settings.h"
#include "state/keys.h"

#include <algorithm>
#include <limits>
#include <string>

// The addition runs in 64 bits, so 2147483647 + 10 is held exactly before the clamp brings it
// back; 30 with -50 gives 0.
int32_t Wallet::Sum(int32_t balance, int64_t amount) {
    // Doubling rewards add up: the balance stops at the largest int rather than wrapping.
    return static_cast<int32_t>(
        std::clamp<int64_t>(balance + amount, 0, std::numeric_limits<int32_t>::max()));
}

int32_t Wallet::Balance() const {
    const int32_t stored = settings_.GetInt(keys::Coins);
    if (stored >= 0) {
        return stored;
    }
    std::string message(keys::Coins);
    engine::Log::Info(
        message.append(" ").append(std::to_string(stored)).append(" is below 0; 0 is used"));
    return 0;
}

int32_t Wallet::Credit(int32_t amount) {
    const int32_t balance = Sum(Balance(), amount);
    settings_.SetInt(keys::Coins, balance);
    return balance;
}

bool Wallet::TryPurchase(int32_t price) {
    const int32_t balance = Balance();
    if (balance < price) {
        return false;
    }
    // The price is widened before it is negated, since the smallest 32-bit int has no positive
    // counterpart.
    settings_.SetInt(keys::Coins, Sum(balance, -int64_t{price}));
    return true;
}
