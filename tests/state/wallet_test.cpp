/*
 * Checks buying and crediting against the stored coin balance, mostly reading it back through a
 * reopened store to prove it reached the file. A purchase either takes the whole price or leaves
 * the balance alone, and a credit is held within the range of a non-negative int32_t.
 */
#include "state/keys.h"
#include "state/wallet.h"
#include "support/settings_fixture.h"

#include <limits>

namespace {

constexpr int32_t kPrice = 300;

using WalletTest = SettingsFixture;

struct Purchase {
    const char* name;
    int32_t balance;
    bool bought;
    int32_t after;
};

TEST_F(WalletTest, PurchaseComparesBeforeItTakes) {
    const Purchase cases[] = {
        {"exact price leaves nothing", kPrice, true, 0},
        {"one coin short", kPrice - 1, false, kPrice - 1},
        {"more than enough", kPrice + 50, true, 50},
    };
    for (const Purchase& purchase : cases) {
        SCOPED_TRACE(purchase.name);
        Store().SetInt(keys::Coins, purchase.balance);
        // The wallet is made anew for each row, because Reopen destroys the store it was built on.
        EXPECT_EQ(Wallet(Store()).TryPurchase(kPrice), purchase.bought);
        EXPECT_EQ(Reopen().GetInt(keys::Coins), purchase.after);
    }
}

TEST_F(WalletTest, FailedPurchaseWritesNothing) {
    // With no coins key the balance reads as 0, which is short of 1. The refusal must not store
    // that 0.
    EXPECT_FALSE(Wallet(Store()).TryPurchase(1));
    EXPECT_FALSE(Store().HasKey(keys::Coins));
}

TEST_F(WalletTest, CreditAddsToWhatIsStoredNow) {
    // One wallet is kept across the outside write. A balance remembered from the first credit
    // would give 505 here, not 20 + 5 = 25.
    Wallet wallet(Store());
    wallet.Credit(500);
    Store().SetInt(keys::Coins, 20); // another writer between two credits
    wallet.Credit(5);
    EXPECT_EQ(wallet.Balance(), 25);
    EXPECT_EQ(Reopen().GetInt(keys::Coins), 25);
}

struct Change {
    const char* name;
    int32_t stored;
    int32_t amount;
    int32_t after;
};

TEST_F(WalletTest, CreditKeepsTheBalanceBetweenZeroAndTheLargest) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // The first row's sum is 53 above the largest int32_t, so adding in 32 bits would overflow.
    // The smallest amount has no positive counterpart in 32 bits, so it cannot simply be negated.
    // A stored -50 is raised to 0 before the credit, giving 100 and not 50.
    const Change cases[] = {
        {"a pickup near the top", 2147483600, 100, kMost},
        {"the largest credit on the largest balance", kMost, kMost, kMost},
        {"a take of more than is there", 30, -100, 0},
        {"the smallest credit", 5, std::numeric_limits<int32_t>::min(), 0},
        {"a take of all there is", 100, -100, 0},
        {"a stored negative counts as nothing", -50, 100, 100},
    };
    for (const Change& change : cases) {
        SCOPED_TRACE(change.name);
        Store().SetInt(keys::Coins, change.stored);
        EXPECT_EQ(Wallet(Store()).Credit(change.amount), change.after);
        EXPECT_EQ(Reopen().GetInt(keys::Coins), change.after);
    }
}

TEST_F(WalletTest, CreditStopsAtTheLargestBalance) {
    // Only 1 of the 500 coins fits.
    Store().SetInt(keys::Coins, std::numeric_limits<int32_t>::max() - 1);
    Wallet(Store()).Credit(500);
    EXPECT_EQ(Store().GetInt(keys::Coins), std::numeric_limits<int32_t>::max());
}

} // namespace
