#include "platform/storage/sqlite_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/launch_failure.h"
#include "platform/report.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

namespace fs = std::filesystem;
using Kind = LaunchFailure::Kind;

constexpr std::uintmax_t SMALLEST_DATABASE = 512;
constexpr std::string_view DATABASE_HEADER{"SQLite format 3\0", 16};

// SQLite's own files beside the save, which it may make on opening.
constexpr std::string_view COMPANION_ENDINGS[] = {"", "-journal", "-wal", "-shm"};

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The outermost of the folders that creating `folder` would make; empty when it exists.
fs::path FirstMissingFolder(const fs::path& folder) {
  fs::path missing;
  for (fs::path at = folder; !at.empty() && !Exists(at); at = at.parent_path()) {
    missing = at;
    if (at == at.parent_path()) break;
  }
  return missing;
}

// The save and its companions that are not there yet.
std::vector<fs::path> MissingFiles(const fs::path& path) {
  std::vector<fs::path> missing;
  for (const std::string_view ending : COMPANION_ENDINGS) {
    fs::path file = Cat(path.string(), ending);
    if (!Exists(file)) missing.push_back(std::move(file));
  }
  return missing;
}

// Folders go only while empty, from the innermost out, so nothing that another put there is lost.
// Making the folders may have stopped partway, so those never made are passed over.
void RemoveWhatOpeningMade(const fs::path& path, const fs::path& firstFolderMade,
                           const std::vector<fs::path>& filesMade) {
  std::error_code ignored;
  for (const fs::path& file : filesMade) fs::remove(file, ignored);
  if (firstFolderMade.empty()) return;
  for (fs::path folder = path.parent_path();; folder = folder.parent_path()) {
    fs::remove(folder, ignored);
    if (Exists(folder) || folder == firstFolderMade || folder == folder.parent_path()) return;
  }
}

// What stands at the path where it is neither a file nor a folder, through any links; empty
// otherwise.
std::string_view SpecialFile(const fs::path& path) {
  std::error_code unknown;
  const fs::file_status status = fs::status(path, unknown);
  switch (status.type()) {
    case fs::file_type::fifo: return "a named pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return {};
  }
}

// Whether the disk that holds the folder, or would hold it, has no room left for one more file or
// one more block. Some file systems count no files, and some no blocks.
bool IsFull(fs::path folder) {
  struct statvfs disk {};
  while (statvfs(folder.c_str(), &disk) != 0) {
    if (folder == folder.parent_path()) return false;
    folder = folder.parent_path();
  }
  return (disk.f_files > 0 && disk.f_favail == 0) || (disk.f_blocks > 0 && disk.f_bavail == 0);
}

// A file that begins as a database does and yet cannot be read as one has been cut short or
// damaged; anything else was never a save.
bool BeginsAsDatabase(const fs::path& path) {
  std::array<char, DATABASE_HEADER.size()> header{};
  std::ifstream(path, std::ios::binary).read(header.data(), header.size());
  return std::string_view(header.data(), header.size()) == DATABASE_HEADER;
}

// A failure of SQLite or of the file system, with what it says of the save.
struct Refusal : std::runtime_error {
  Refusal(Kind kind, const std::string& reason) : std::runtime_error(reason), kind(kind) {}
  Kind kind;
};

Kind KindOf(int code) {
  switch (code) {
    case SQLITE_CORRUPT: return Kind::DamagedSave;
    case SQLITE_NOTADB: return Kind::NotASave;
    case SQLITE_CANTOPEN: return Kind::NoSaveFolder;
    case SQLITE_FULL: return Kind::DiskFull;
    default: return Kind::Other;
  }
}

[[noreturn]] void Fail(sqlite3* database) {
  const int code = sqlite3_errcode(database);
  // Another copy of the game holds the save, and may have made it a moment ago.
  if (code == SQLITE_BUSY) throw Refusal(Kind::InUse, "another copy of the game is using it");
  // SQLite says that the disk is full only where a write found it so. A file that a full disk has
  // no room to make, or one that grows past the size that the process may write, fails otherwise.
  const int cause = sqlite3_system_errno(database);
  if ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && (cause == ENOSPC || cause == EFBIG)) {
    throw Refusal(Kind::DiskFull, Cat(sqlite3_errmsg(database), ": ", std::strerror(cause)));
  }
  throw Refusal(KindOf(code), sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(database);
  }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The text is not copied.
  Statement& Bind(std::string_view text) {
    const int result = sqlite3_bind_text64(statement, ++bound, text.data(), text.size(),
                                           SQLITE_STATIC, SQLITE_UTF8);
    if (result != SQLITE_OK) Fail(database);
    return *this;
  }

  // Runs up to the next row; false when there is none.
  bool Step() {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(database);
    return result == SQLITE_ROW;
  }

  std::string Column(int index) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
  }

  sqlite3_int64 Number(int index) { return sqlite3_column_int64(statement, index); }

 private:
  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
  int bound = 0;
};

// The value of a row straight into a text of its own, where a column would be a copy of a copy.
std::string ReadValue(sqlite3* database, sqlite3_int64 row) {
  sqlite3_blob* opened = nullptr;
  const int result = sqlite3_blob_open(database, "main", "prefs", "value", row, 0, &opened);
  const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob(opened, sqlite3_blob_close);
  if (result != SQLITE_OK) Fail(database);
  std::string value(sqlite3_blob_bytes(blob.get()), '\0');
  const int size = static_cast<int>(value.size());
  if (sqlite3_blob_read(blob.get(), value.data(), size, 0) != SQLITE_OK) Fail(database);
  return value;
}

constexpr const char* REPLACED = "it was replaced by another file, which is left as it is";

using Identity = SqliteFile::Identity;

Identity IdentityOf(const struct stat& found) { return {found.st_dev, found.st_ino}; }

// Follows a link, as opening does.
Identity IdentityOf(const fs::path& path) {
  struct stat found {};
  if (stat(path.c_str(), &found) != 0) {
    throw std::runtime_error(Cat("cannot find it: ", std::strerror(errno)));
  }
  return IdentityOf(found);
}

sqlite3_int64 Rows(sqlite3* database) {
  Statement count(database, "SELECT count(*) FROM prefs");
  count.Step();
  return count.Number(0);
}

// Moves a file to where no file may be, so that nothing that came there meanwhile is written over.
void PutWhereNothingIs(const fs::path& file, const fs::path& place) {
  int result = renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, place.c_str(), RENAME_NOREPLACE);
  // Not every file system can refuse to replace in a rename; a link never replaces.
  if (result != 0 && errno == EINVAL) {
    result = link(file.c_str(), place.c_str());
    if (result == 0) unlink(file.c_str());
  }
  if (result != 0) {
    if (errno == EEXIST) throw SaveReplaced(REPLACED);
    throw std::runtime_error(Cat("cannot put it in its place: ", std::strerror(errno)));
  }
  // The folder's own entry for it reaches the disk too.
  const int folder = open(place.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

// A temporary file is made for its owner alone; the save is as open as any file that SQLite makes.
void GiveUsualPermissions(int file) {
  constexpr mode_t USUAL = 0644;
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(file, USUAL & ~mask);
}

}  // namespace

fs::path UserDataFolder() {
  const char* chosen = std::getenv("XDG_DATA_HOME");
  if (chosen && fs::path(chosen).is_absolute()) return chosen;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    throw LaunchFailure(Kind::NoSaveFolder, {}, "nowhere to save: set HOME or XDG_DATA_HOME");
  }
  return fs::path(home) / ".local/share";
}

SqliteFile::SqliteFile(fs::path filePath)
    : path(std::move(filePath)), database(nullptr, sqlite3_close) {
  const fs::path firstFolderMade = FirstMissingFolder(path.parent_path());
  const std::vector<fs::path> filesMade = MissingFiles(path);
  try {
    Open();
    opened = IdentityOf(path);
  } catch (const std::runtime_error& error) {
    const auto* refusal = dynamic_cast<const Refusal*>(&error);
    const Kind refused = refusal ? refusal->kind : Kind::Other;
    // What another copy made a moment ago is that copy's.
    if (refused != Kind::InUse) {
      database.reset();
      RemoveWhatOpeningMade(path, firstFolderMade, filesMade);
    }
    const Kind kind = KindOfFailedOpen(refused, filesMade);
    const bool foundFull = kind == Kind::DiskFull && refused != Kind::DiskFull;
    throw LaunchFailure(kind, Where(kind),
                        Cat(Explain("open", error), foundFull ? ", for the disk is full" : ""));
  }
}

// Closing takes away the journal named after the path. Where another file has taken the path, a
// journal there is that file's, perhaps one that a second copy of the game is writing, and stays.
SqliteFile::~SqliteFile() {
  struct stat found {};
  if (database && stat(path.c_str(), &found) == 0 && IdentityOf(found) != opened) {
    sqlite3_exec(database.get(), "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
  }
}

PreferenceFile::Entries SqliteFile::Read() {
  try {
    sqlite3* const db = database.get();
    Entries entries;
    // A text can be hundreds of megabytes long. The few values that are not texts, which only
    // another program could have stored, are read as the texts that SQLite makes of them.
    Statement texts(db, "SELECT key, rowid FROM prefs WHERE typeof(value) IN ('text', 'blob')");
    while (texts.Step()) entries.emplace(texts.Column(0), ReadValue(db, texts.Number(1)));
    Statement others(db,
                     "SELECT key, value FROM prefs WHERE typeof(value) NOT IN ('text', 'blob')");
    while (others.Step()) entries.emplace(others.Column(0), others.Column(1));
    return entries;
  } catch (const Refusal& error) {
    throw LaunchFailure(error.kind, path, Explain("read", error));
  }
}

void SqliteFile::Write(std::span<const Change> changes) {
  try {
    KeepToThePath();
    sqlite3* const db = database.get();
    Execute(db, "BEGIN");
    for (const auto& [key, value] : changes) {
      if (value) {
        Statement(db, "REPLACE INTO prefs(key, value) VALUES(?, ?)").Bind(key).Bind(*value).Step();
      } else {
        Statement(db, "DELETE FROM prefs WHERE key = ?").Bind(key).Step();
      }
    }
    Execute(db, "COMMIT");
    lastWriteFailed = false;
  } catch (const std::runtime_error& error) {
    // This fails harmlessly where SQLite has already rolled back, or nothing was begun.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    lastWriteFailed = true;
    Report(Explain("write", error));
    throw;
  }
}

void SqliteFile::Open() {
  try {
    fs::create_directories(path.parent_path());
  } catch (const fs::filesystem_error& error) {
    const bool full =
        error.code() == std::errc::no_space_on_device || error.code() == std::errc::file_too_large;
    throw Refusal(full ? Kind::DiskFull : Kind::NoSaveFolder, error.what());
  }
  // Never opened: a pipe would hold the game up, and a device would take the save and keep none.
  if (const std::string_view other = SpecialFile(path); !other.empty()) {
    throw Refusal(Kind::NotASave, Cat("it is ", other, ", not a file"));
  }
  // SQLite would take the very shortest files for empty, and write over them.
  const std::uintmax_t size = fs::is_regular_file(path) ? fs::file_size(path) : 0;
  if (size > 0 && size < SMALLEST_DATABASE) {
    // What cannot be read cannot be told from a save.
    if (access(path.c_str(), R_OK) != 0) {
      throw Refusal(Kind::Unreadable, Cat("cannot read it: ", std::strerror(errno)));
    }
    throw Refusal(BeginsAsDatabase(path) ? Kind::DamagedSave : Kind::NotASave,
                  "file is not a database");
  }

  sqlite3* db = nullptr;
  const int result = sqlite3_open(path.c_str(), &db);
  database.reset(db);
  if (result != SQLITE_OK) Fail(db);

  // In exclusive mode the lock that the first transaction takes is never given back. The save
  // holds nothing secret, so a text that is replaced is not written over with zeros first: some
  // builds of SQLite do that by default, which for a long text costs seconds at every close.
  try {
    Execute(
        db,
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; PRAGMA secure_delete = OFF;"
        "PRAGMA journal_size_limit = 0; PRAGMA cache_size = -512; BEGIN EXCLUSIVE");
    if (!Statement(db, "SELECT 1 FROM sqlite_schema").Step()) {
      Execute(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)");
    }
  } catch (const Refusal& error) {
    // A file that begins as a database and yet is not read as one has had its first page damaged.
    if (error.kind != Kind::NotASave || !BeginsAsDatabase(path)) throw;
    throw Refusal(Kind::DamagedSave, error.what());
  }
  try {
    Execute(db, "SELECT key, value FROM prefs LIMIT 0");
  } catch (const Refusal& error) {
    // A sound database with no table of preferences belongs to some other program.
    if (error.kind != Kind::Other) throw;
    throw Refusal(Kind::NotASave, error.what());
  }
  Execute(db, "COMMIT");
}

// A file that SQLite cannot open in a folder that is there is no fault of the folder's: most often
// the file's permissions, or the folder's, keep this user out of it. One that it cannot make may
// have found the disk full: SQLite tells that only of writes.
LaunchFailure::Kind SqliteFile::KindOfFailedOpen(Kind kind,
                                                 const std::vector<fs::path>& filesMade) const {
  std::error_code unknown;
  if (fs::is_directory(path, unknown)) return Kind::FolderInPlace;
  const bool wasThere = std::ranges::find(filesMade, path) == filesMade.end();
  if (kind == Kind::NoSaveFolder && !wasThere && IsFull(path.parent_path())) return Kind::DiskFull;
  const bool shut = access(path.c_str(), R_OK) != 0 && errno == EACCES;
  if (shut && (kind == Kind::Other || (kind == Kind::NoSaveFolder && wasThere))) {
    return Kind::Unreadable;
  }
  return kind == Kind::NoSaveFolder && wasThere ? Kind::Other : kind;
}

fs::path SqliteFile::Where(Kind kind) const {
  return kind == Kind::NoSaveFolder || kind == Kind::DiskFull ? path.parent_path() : path;
}

std::string SqliteFile::Explain(std::string_view action, const std::exception& error) const {
  return Cat("cannot ", action, " the save file ", path.string(), ": ", error.what());
}

// The open file may have lost its path, to a removed folder or a move, or another file may have
// taken the path. The file that a link at the path leads to counts as at the path, as in opening.
void SqliteFile::KeepToThePath() {
  struct stat found {};
  if (stat(path.c_str(), &found) == 0) {
    if (IdentityOf(found) != opened) throw SaveReplaced(REPLACED);
    return;
  }
  const int error = errno;
  if (error == ENOENT && lstat(path.c_str(), &found) != 0 && errno == ENOENT) {
    WriteAnew();
    return;
  }
  // A link that leads nowhere, or a file where a folder of the path should be.
  if (error == ENOENT || error == ENOTDIR || error == ELOOP) throw SaveReplaced(REPLACED);
  throw std::runtime_error(
      Cat("cannot tell whether it is still in its place: ", std::strerror(error)));
}

// A copy of the whole save is made beside the path, read back and moved to the path, and the
// connection goes over to it. A failure leaves the connection as it was and nothing at the path,
// so the next write tries again.
void SqliteFile::WriteAnew() {
  const fs::path firstFolderMade = FirstMissingFolder(path.parent_path());
  std::string name = Cat(path.string(), ".XXXXXX");
  int made = -1;
  try {
    fs::create_directories(path.parent_path());
    made = mkostemp(name.data(), O_CLOEXEC);
    if (made < 0) throw std::runtime_error(Cat("cannot make it anew: ", std::strerror(errno)));
  } catch (const std::runtime_error&) {
    RemoveWhatOpeningMade(path, firstFolderMade, {});
    throw;
  }
  GiveUsualPermissions(made);
  struct stat found {};
  fstat(made, &found);
  close(made);
  const Identity copy = IdentityOf(found);
  try {
    CopyInto(name);
    PutWhereNothingIs(name, path);
  } catch (const std::runtime_error&) {
    RemoveWhatOpeningMade(path, firstFolderMade, {name, Cat(name, "-journal")});
    throw;
  }
  try {
    SwitchTo(copy);
  } catch (const std::runtime_error& error) {
    // What another copy of the game took a moment ago is that copy's.
    const auto* refusal = dynamic_cast<const Refusal*>(&error);
    const bool ours = stat(path.c_str(), &found) == 0 && IdentityOf(found) == copy;
    if (ours && (!refusal || refusal->kind != Kind::InUse)) {
      RemoveWhatOpeningMade(path, firstFolderMade, {path});
    }
    throw;
  }
  Report(
      Cat("the save file ", path.string(), " had gone from its place, and is written there anew"));
}

void SqliteFile::CopyInto(const fs::path& copy) {
  sqlite3* opening = nullptr;
  const int result = sqlite3_open(copy.c_str(), &opening);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(opening, sqlite3_close);
  if (result != SQLITE_OK) Fail(opening);
  Execute(opening, "PRAGMA synchronous = FULL");
  sqlite3_backup* backup = sqlite3_backup_init(opening, "main", database.get(), "main");
  if (!backup) Fail(opening);
  const int copied = sqlite3_backup_step(backup, -1);
  if (sqlite3_backup_finish(backup) != SQLITE_OK || copied != SQLITE_DONE) Fail(opening);

  Statement check(opening, "PRAGMA quick_check");
  if (!check.Step() || check.Column(0) != "ok" || Rows(opening) != Rows(database.get())) {
    throw std::runtime_error("its copy does not read back as it was written");
  }
}

// The new file is opened as the first was, with its lock, and then the old file is let go. SQLite
// names a journal after the path and not the file, and the new file has none until its first
// write, so the old connection's closing takes away only what was its own.
void SqliteFile::SwitchTo(Identity copy) {
  auto before = std::exchange(database, {nullptr, sqlite3_close});
  try {
    Open();
    if (IdentityOf(path) != copy) throw SaveReplaced(REPLACED);
  } catch (const std::runtime_error&) {
    database = std::move(before);
    throw;
  }
  opened = copy;
}

}  // namespace kelvantor
