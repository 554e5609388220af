/*
 * Tests how ints, floats and strings go into the settings store and come back: defaults, kinds,
 * key text, deletion and extreme values. The tests write through Store(), and those about
 * persistence call Reopen() before reading, so that the values come from the file. Rows the
 * store's own setters cannot produce are inserted with raw SQL while the store is closed. An
 * ErrorLog records the lines that bad reads cause, and their number and order are checked as well.
 */
#include "log_capture.h"
#include "raw_database.h"
#include "support/settings_fixture.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using SettingsValues = SettingsFixture;

// These differ from the plain defaults 0, 0.0f and "", so a test can tell a fallback that was
// honoured from one that was ignored.
constexpr int32_t kIntDefault = 7;
constexpr float kFloatDefault = 2.5f;
constexpr const char* kStringDefault = "fallback";

TEST_F(SettingsValues, AbsentKeysReadAsTheDefaultOfTheirKind) {
    engine::Settings& settings = Store();
    EXPECT_EQ(settings.GetInt("absent"), 0);
    EXPECT_EQ(settings.GetFloat("absent"), 0.0f);
    EXPECT_EQ(settings.GetString("absent"), "");
    EXPECT_EQ(settings.GetInt("absent", kIntDefault), kIntDefault);
    EXPECT_EQ(settings.GetFloat("absent", kFloatDefault), kFloatDefault);
    EXPECT_EQ(settings.GetString("absent", kStringDefault), kStringDefault);
    EXPECT_FALSE(settings.HasKey("absent"));
}

// Each key is read back only as the kind it was last written with; every other kind reads
// its default, whether the key was written once or overwritten with another kind.
TEST_F(SettingsValues, ReadOfAnotherKindGivesTheDefault) {
    engine::Settings& settings = Store();
    // The flag that is true selects the stored value, and the other two kinds must give their
    // fallback. After SetFloat, for instance, the reads must give 7, 0.5f and "fallback", although
    // HasKey stays true.
    const auto expectOnly = [&](const char* kind, bool isInt, bool isFloat, bool isString) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(settings.HasKey("key"));
        EXPECT_EQ(settings.GetInt("key", kIntDefault), isInt ? 41 : kIntDefault);
        EXPECT_EQ(settings.GetFloat("key", kFloatDefault), isFloat ? 0.5f : kFloatDefault);
        EXPECT_EQ(settings.GetString("key", kStringDefault), isString ? "text" : kStringDefault);
    };
    settings.SetInt("key", 41);
    expectOnly("int", true, false, false);
    settings.SetFloat("key", 0.5f);
    expectOnly("float over int", false, true, false);
    settings.SetString("key", "text");
    expectOnly("string over float", false, false, true);
    settings.SetInt("key", 41);
    expectOnly("int over string", true, false, false);
}

TEST_F(SettingsValues, AReadOfAnotherKindIsLoggedOncePerKey) {
    engine::Settings& settings = Store();
    settings.SetString("Coins", "lots");
    ErrorLog errors;
    EXPECT_EQ(settings.GetInt("Coins", 5), 5);
    // The repeated read must give the same default but add no second line to the log.
    EXPECT_EQ(settings.GetInt("Coins", 5), 5);
    EXPECT_EQ(settings.GetString("Coins"), "lots");
    EXPECT_EQ(errors.Lines(),
              (std::vector<std::string>{
                  "The setting \"Coins\" is not stored as an int; its default is used."}));
}

// Another writer may have left a number the kind cannot hold: it reads as the default, never
// as the number cut down to 32 bits, and the log says so once per key.
TEST_F(SettingsValues, AStoredNumberBeyondItsKindReadsAsTheDefault) {
    struct Case {
        const char* key;
        const char* stored; // as SQL
        const char* logged;
    };
    // The first three lie outside -2147483648 to 2147483647. 4294967396 is 2^32 + 100, so cutting
    // it to 32 bits would give a believable 100. 1e20 is beyond 64 bits too, and 2.5 is in range
    // but not whole.
    const Case ints[] = {
        {"Coins", "3000000000", "3000000000"},
        {"Map1UnlockedLevels", "4294967396", "4294967396"},
        {"SelectedLevel", "-2147483649", "-2147483649"},
        {"Huge", "1e20", "1.0e+20"},
        {"Fraction", "2.5", "2.5"},
    };
    Store().SetInt("made", 1); // the table
    // Closed so that the rows below are already in the file when the store opens again.
    Close();
    {
        // The inner block ends the raw connection before Store() opens the same file.
        RawDatabase raw(StoreFile());
        for (const Case& c : ints) {
            // Kind 1 marks the row as an int, so GetInt gets as far as checking the number instead
            // of reporting another kind.
            raw.Exec(
                ("INSERT INTO settings VALUES ('" + std::string(c.key) + "', 1, " + c.stored + ")")
                    .c_str());
        }
        // Kind 2 is a float; 1e300 fits a double but exceeds the largest float, about 3.4e38.
        raw.Exec("INSERT INTO settings VALUES ('Volume', 2, 1e300)");
    }
    ErrorLog errors;
    std::vector<std::string> expected;
    for (const Case& c : ints) {
        EXPECT_EQ(Store().GetInt(c.key, kIntDefault), kIntDefault) << c.key;
        // Read twice, while only one line per key is expected.
        EXPECT_EQ(Store().GetInt(c.key, kIntDefault), kIntDefault) << c.key;
        expected.push_back("The setting \"" + std::string(c.key) + "\" holds " + c.logged +
                           ", which is not a 32-bit int; its default is used.");
    }
    EXPECT_EQ(Store().GetFloat("Volume", kFloatDefault), kFloatDefault);
    expected.emplace_back(
        "The setting \"Volume\" holds 1.0e+300, which is not a 32-bit float; its default is used.");
    // Comparing whole vectors also checks that the lines come in the order of the reads.
    EXPECT_EQ(errors.Lines(), expected);
}

TEST_F(SettingsValues, KeysAreCaseSensitive) {
    engine::Settings& settings = Store();
    settings.SetInt("Coins", 1);
    settings.SetInt("coins", 2);
    EXPECT_EQ(settings.GetInt("Coins"), 1);
    EXPECT_EQ(settings.GetInt("coins"), 2);
    EXPECT_FALSE(settings.HasKey("COINS"));
}

TEST_F(SettingsValues, DeleteAllErasesEveryKindForGood) {
    engine::Settings& settings = Store();
    settings.SetInt("int", 1);
    settings.SetFloat("float", 1.0f);
    settings.SetString("string", "1");
    settings.DeleteAll();
    for (const char* key : {"int", "float", "string"}) {
        EXPECT_FALSE(settings.HasKey(key)) << key;
    }
    // The first check saw the running store; this one shows that the deletion reached the file.
    EXPECT_FALSE(Reopen().HasKey("int"));
    // The store must still take writes after being emptied.
    Store().SetInt("int", 2);
    EXPECT_EQ(Reopen().GetInt("int"), 2);
}

TEST_F(SettingsValues, IntsSurviveReopening) {
    // The two limits of int32_t must be accepted, since the range check rejects only what lies
    // beyond them.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"zero", 0},
        {"negative", -42},
        {"min", std::numeric_limits<int32_t>::min()},
        {"max", std::numeric_limits<int32_t>::max()},
    };
    for (const auto& [key, value] : cases) {
        Store().SetInt(key, value);
    }
    Reopen();
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(Store().GetInt(key), value) << key;
    }
}

TEST_F(SettingsValues, FloatsSurviveReopeningBitForBit) {
    const std::vector<std::pair<std::string, float>> cases = {
        {"first-run volume", 0.74f},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"infinity", std::numeric_limits<float>::infinity()},
    };
    for (const auto& [key, value] : cases) {
        Store().SetFloat(key, value);
    }
    // Kept out of the table because its bit pattern is not compared, only that it is still a NaN.
    Store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();
    for (const auto& [key, value] : cases) {
        // Compared as bits because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(Store().GetFloat(key)), std::bit_cast<uint32_t>(value))
            << key;
    }
    // The fallback is an ordinary number, so a NaN that was lost or refused would read as 2.5 and
    // fail here.
    EXPECT_TRUE(std::isnan(Store().GetFloat("nan", kFloatDefault)));
}

TEST_F(SettingsValues, StringsSurviveReopening) {
    // The embedded nul needs the explicit length 3, as a string built from the bare literal would
    // end after "a". The SQL text would empty the table if it were pasted into a statement.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"list", "0,1"},
        {"unicode", "Grüße, 漢字, 🚗"},
        {"embedded nul", std::string("a\0b", 3)},
        {"sql", "'); DELETE FROM settings; --"},
        {"long", std::string(100'000, 'x')},
    };
    for (const auto& [key, value] : cases) {
        Store().SetString(key, value);
    }
    Reopen();
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(Store().HasKey(key)) << key;
        // With a fallback other than "", a stored empty string can be told from a missing one.
        EXPECT_EQ(Store().GetString(key, kStringDefault), value) << key;
    }
}

// Keys are data: quotes, SQL and odd characters must neither break nor alter the store.
TEST_F(SettingsValues, AnyKeyTextIsItsOwnKey) {
    // The empty string counts as a key too, and "?1" has the form of an SQLite parameter.
    const std::vector<std::string> keys = {
        "", "it's", "say \"hi\"", "'); DROP TABLE settings; --", "?1", "ключ 🚗", "with space",
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        // Numbering starts at 1 because 0 is what an absent key reads as; distinct numbers show
        // that no two keys share a row.
        Store().SetInt(keys[i], static_cast<int32_t>(i) + 1);
    }
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(Store().HasKey(keys[i])) << i;
        EXPECT_EQ(Store().GetInt(keys[i]), static_cast<int32_t>(i) + 1) << i;
    }
}

} // namespace
