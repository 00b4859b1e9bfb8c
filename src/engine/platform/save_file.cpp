/*
 * Loads the preferences from a SQLite file when constructed, then writes changes from a background
 * thread. The constructor claims the folder with a lock file, reads the database and begins an
 * empty one if the old is damaged, and only then starts the writer. From there store merges
 * changes into waiting_, and the writer commits them in transactions. mutex_ guards waiting_ and
 * problem_, while the database is left to the writer. Without a usable database the game runs on,
 * and takeProblem hands over the message for the player.
 */
#include "engine/platform/save_file.h"

#include <sqlite3.h>
#include <sys/file.h>

namespace vesk {
namespace {
namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Used both to make the table and to check it, letter by letter: a change in its spelling makes
// existing saves count as damaged. The value column has no type, so a float 1 comes back as a
// float, not an integer. WITHOUT ROWID spares the key an index, which would be a second row in the
// schema.
constexpr std::string_view table = "preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Preference valueAt(sqlite3_stmt* row, int column) {
    // Numbers out of range are held to its edge before narrowing: 3000000000 gives 2147483647, and
    // 1e300 gives 1e30, since converting a double beyond a float's range is undefined.
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
        case SQLITE_FLOAT:
            return static_cast<float>(std::clamp(sqlite3_column_double(row, column), -1e30, 1e30));
        default: return textAt(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int index, const Preference& value) {
    if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, index, *number);
    if (const float* number = std::get_if<float>(&value)) sqlite3_bind_double(statement, index, *number);
    // SQLITE_TRANSIENT makes SQLite copy the text now. writeOne passes the key through a temporary
    // Preference that is gone before the statement runs.
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// Whether the database holds the one table that the game writes, as the game made it, and nothing else that
/// could refuse a write. An empty file holds nothing.
bool holdsOnlyTheTable(sqlite3* database) {
    const Statement schema = prepare(database, "SELECT sql FROM sqlite_schema");
    if (!schema || sqlite3_step(schema.get()) != SQLITE_ROW) return false;
    return textAt(schema.get(), 0) == fmt::format("CREATE TABLE {}", table) &&
           sqlite3_step(schema.get()) == SQLITE_DONE;
}

/// Makes an empty save beside the path and moves it there whole, so that a save without its table was
/// damaged.
int create(const fs::path& path) {
    const fs::path made = path.string() + "-new";
    std::error_code failure;  // of what an earlier start left unfinished
    // SQLite finds a journal by its name, so a leftover one could be played back into the new
    // file.
    fs::remove(made.string() + "-journal", failure);
    fs::remove(made, failure);
    sqlite3* opened = nullptr;
    int status = sqlite3_open(made.c_str(), &opened);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    // A rollback journal, unlike a write-ahead log, leaves a save that a read-only or full disk can still
    // give back.
    if (status == SQLITE_OK && !execute(opened, fmt::format("CREATE TABLE {}", table).c_str()))
        status = sqlite3_errcode(opened);
    if (status != SQLITE_OK) return status;
    database.reset();
    fs::rename(made, path, failure);
    return failure ? SQLITE_CANTOPEN : SQLITE_OK;
}

bool writeOne(sqlite3* database, const std::string& key, const std::optional<Preference>& value) {
    const Statement statement = prepare(database, value ? "REPLACE INTO preferences VALUES (?1, ?2)"
                                                        : "DELETE FROM preferences WHERE key = ?1");
    if (!statement) return false;
    bindValue(statement.get(), 1, key);
    if (value) bindValue(statement.get(), 2, *value);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, PreferenceValues& values)
    : claim_(nullptr, std::fclose), database_(nullptr, sqlite3_close) {
    claim(folder);
    const fs::path path = folder / "save.db";
    int status = load(path, values);
    // These results are taken as a damaged save, which is moved away for a fresh one; values may
    // already hold rows read before the damage showed. Other results, such as a locked database,
    // leave the file in place, and the game goes on without saving.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        values.clear();
        setAside(path);
        status = load(path, values);
    }
    if (status != SQLITE_OK) {
        // What could not be read must not be overwritten with a new player's defaults.
        database_.reset();
        complainOfDisk();
    }
    writer_ = std::jthread([this](std::stop_token stop) { writeUntil(stop); });
}

void SaveFile::claim(const fs::path& folder) {
    std::error_code ignored;  // opening the database reports a folder that cannot be made
    fs::create_directories(folder, ignored);
    // Append mode creates the file without emptying it, and the e keeps child programs from
    // inheriting the lock. Only a lock held elsewhere throws; other failures let the game go on.
    // The system drops the lock when its process ends, so a leftover save.lock does not block the
    // next start.
    claim_.reset(std::fopen((folder / "save.lock").c_str(), "ae"));
    if (claim_ && flock(fileno(claim_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Vesk is already running on the save in {}", folder.string()));
}

int SaveFile::load(const fs::path& path, PreferenceValues& values) {
    std::error_code unknown;  // then opening fails as well
    if (!fs::exists(path, unknown) && !unknown)
        if (const int made = create(path); made != SQLITE_OK) return made;
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    if (opened != SQLITE_OK) return opened;

    const Statement check = prepare(database, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    if (textAt(check.get(), 0) != "ok" || !holdsOnlyTheTable(database)) return SQLITE_CORRUPT;

    const Statement rows = prepare(database, "SELECT key, value FROM preferences");
    if (!rows) return sqlite3_errcode(database);

    int status = SQLITE_OK;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW)
        values[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

void SaveFile::setAside(const fs::path& path) {
    // The file is closed before it is moved. sqlite3_close refuses while statements are open, but
    // those of load ended with it.
    database_.reset();
    std::error_code failure;
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside, failure); ++n)
        aside = path.parent_path() / fmt::format("save-damaged-{}.db", n);
    fs::rename(path, aside, failure);
    if (failure) return;
    // The journal must go along with its database; left behind, it would be found by name and
    // applied to the new save.db.
    fs::rename(path.string() + "-journal", aside.string() + "-journal", failure);
    problem_ = fmt::format("Your save was damaged, so a new one has begun. The old one is kept as {}",
                           aside.string());
}

void SaveFile::store(const PreferenceChanges& changes) {
    const std::scoped_lock lock(mutex_);
    for (const auto& [key, value] : changes) waiting_[key] = value;
    wake_.notify_one();
}

bool SaveFile::write(const PreferenceChanges& changes) {
    sqlite3* database = database_.get();
    if (!database) return false;
    const auto written = [&](const auto& change) { return writeOne(database, change.first, change.second); };
    // all_of stops at the first change that fails, and the rollback then undoes those before it.
    if (execute(database, "BEGIN") && std::ranges::all_of(changes, written) && execute(database, "COMMIT"))
        return true;
    execute(database, "ROLLBACK");
    return false;
}

void SaveFile::writeUntil(std::stop_token stop) {
    // Changes that failed go again with the next ones, so the disk never holds a later frame without an
    // earlier.
    PreferenceChanges unwritten;
    std::unique_lock lock(mutex_);
    // On a stop request the wait still gives true while something is waiting, so changes stored
    // just before shutdown are written; after that it gives false.
    while (wake_.wait(lock, stop, [&] { return !waiting_.empty(); })) {
        // A newer value replaces a failed one of the same key: if 3 could not be written and 5
        // arrives, only 5 is tried.
        for (auto& [key, value] : std::exchange(waiting_, {})) unwritten[key] = std::move(value);
        // The lock is not held during disk work, so store does not wait for it.
        lock.unlock();
        if (write(unwritten)) unwritten.clear();
        lock.lock();
        if (!unwritten.empty()) complainOfDisk();
    }
    if (!unwritten.empty()) write(unwritten);
}

void SaveFile::complainOfDisk() {
    // Runs with mutex_ held, or in the constructor before the writer exists. The message is set
    // once per run, however many writes fail.
    if (std::exchange(complained_, true)) return;
    problem_ =
        "Your progress cannot be saved: the disk is full or read-only. You can play on without saving.";
}

std::optional<std::string> SaveFile::takeProblem() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(problem_, std::nullopt);
}

}  // namespace vesk
