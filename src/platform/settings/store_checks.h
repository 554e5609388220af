#pragma once

// What the store asks of a SQLite file before it trusts it: every page readable, and a
// settings table of exactly its own shape when there is one.

#include <sqlite3.h>

namespace engine {

// ReadOnly: the file opens, but only for reading.
enum class Opened { Ok, Damaged, Failed, ReadOnly };

// Damaged for codes that say the file is not a sound database, Failed for any other error.
Opened Classify(int code);

// Reads every page, so a truncated or scribbled-over file is found before the game trusts it.
Opened CheckPages(sqlite3* db);

// A settings table of another shape (other columns, no key on "key", kinds the store never
// writes) belongs to another program: writes would pile up as new rows. No table at all is
// fine; the store makes its own.
Opened CheckShape(sqlite3* db);

} // namespace engine
