/*
 * Decides whether an opened SQLite database can serve as the settings store, by reading alone.
 * Settings::Store::Setup runs CheckPages, then CheckShape, and lets tables be created only after
 * both return Ok. Both pass SQLite result codes through Classify, which keeps damage, where the
 * file is moved aside, apart from other failures, where it stays in place.
 */
#include "platform/settings/store_checks.h"

#include "platform/settings/sqlite_handles.h"

#include <string_view>

namespace engine {
namespace {

struct Column {
    std::string_view name;
    std::string_view type;
    bool notNull;
    bool key;
};

// The columns kCreateTable in settings.cpp makes, in order.
constexpr Column kColumns[] = {
    {"key", "TEXT", false, true}, {"kind", "INTEGER", true, false}, {"value", "", false, false}};
constexpr const char* kTableColumns = "SELECT name, type, \"notnull\", pk FROM "
                                      "pragma_table_info('settings') ORDER BY cid";
// These numbers are the values of Kind in settings.cpp; a kind added there but not here would make
// its stores count as damaged.
constexpr const char* kStrangeKinds = "SELECT 1 FROM settings WHERE kind NOT IN (1, 2, 3) LIMIT 1";

std::string_view Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string_view(text, sqlite3_column_bytes(row, column))
                           : std::string_view();
}

Statement Prepared(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

bool SameColumn(sqlite3_stmt* row, const Column& expected) {
    return Text(row, 0) == expected.name && Text(row, 1) == expected.type &&
           (sqlite3_column_int(row, 2) != 0) == expected.notNull &&
           (sqlite3_column_int(row, 3) != 0) == expected.key;
}

// Ok for our columns or for no table; Damaged for any other set.
Opened CheckColumns(sqlite3* db, bool& present) {
    int code = SQLITE_OK;
    const Statement columns = Prepared(db, kTableColumns, code);
    if (code != SQLITE_OK) {
        return Classify(code);
    }
    size_t count = 0;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        // The count is tested first, since a fourth column would index past the end of kColumns.
        if (count >= std::size(kColumns) || !SameColumn(columns.get(), kColumns[count])) {
            return Opened::Damaged;
        }
        ++count;
    }
    if (code != SQLITE_DONE) {
        return Classify(code);
    }
    // An absent table yields no rows; a count of 2 means a column is missing.
    present = count > 0;
    return count == 0 || count == std::size(kColumns) ? Opened::Ok : Opened::Damaged;
}

} // namespace

Opened Classify(int code) {
    // Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_INDEX, 779, becomes
    // 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    if (primary == SQLITE_OK) {
        return Opened::Ok;
    }
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Opened::Damaged : Opened::Failed;
}

Opened CheckPages(sqlite3* db) {
    // Starts false, so a check that reports no row counts as damage.
    bool ok = false;
    auto report = [](void* result, int, char** values, char**) {
        *static_cast<bool*>(result) = values[0] != nullptr && std::string_view(values[0]) == "ok";
        return 0;
    };
    const Opened result = Classify(sqlite3_exec(db, "PRAGMA quick_check", report, &ok, nullptr));
    return result == Opened::Ok && !ok ? Opened::Damaged : result;
}

Opened CheckShape(sqlite3* db) {
    bool present = false;
    const Opened columns = CheckColumns(db, present);
    if (columns != Opened::Ok || !present) {
        return columns;
    }
    int code = SQLITE_OK;
    const Statement kinds = Prepared(db, kStrangeKinds, code);
    if (code != SQLITE_OK) {
        return Classify(code);
    }
    code = sqlite3_step(kinds.get());
    // Classify would turn SQLITE_DONE into Failed, so a search that ends without a strange kind is
    // passed on as SQLITE_OK.
    return code == SQLITE_ROW ? Opened::Damaged : Classify(code == SQLITE_DONE ? SQLITE_OK : code);
}

} // namespace engine
