#include "state/wallet.h"

#include "platform/settings/settings.h"
#include "state/keys.h"

#include <algorithm>
#include <limits>

int32_t Wallet::Balance() const {
    return settings_.GetInt(keys::Coins);
}

void Wallet::Credit(int32_t amount) {
    // Doubling rewards add up; the balance stops at the largest int rather than wrapping.
    const int64_t sum = int64_t{Balance()} + amount;
    settings_.SetInt(keys::Coins, static_cast<int32_t>(
                                      std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}

bool Wallet::TryPurchase(int32_t price) {
    const int32_t balance = Balance();
    if (balance < price) {
        return false;
    }
    settings_.SetInt(keys::Coins, balance - price);
    return true;
}
