#pragma once

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "runtime/services.h"

// The desktop progress store: one JSON object per named store in
// <dir>/<name>.json. Writes stay in memory until flush(), which replaces the
// file atomically, so a crash at any moment leaves either the old file or the
// new one, and opening a store removes the temporary files of flushes that
// were killed before their rename. Copies of the program may share the
// folder: a flush holds the store's lock (<dir>/.<name>.json.lock) from
// before it makes its temporary file until after the rename, and under it
// reads the file again, so that it changes only the keys this copy wrote
// and keeps what the others saved meanwhile. A save that fails leaves no
// trace in memory: the next one reads what the file holds, as if the failed
// one had never been tried. A save whose rename has landed is a save, even
// when the folder cannot be synced after it. A file that cannot be used (not one JSON
// object, not a regular file, larger than 1 MiB) is kept aside under a
// fresh name (<name>.json.bad-<UTC time>-<n>) so that nothing the player
// had is lost; so is a copy of one with keys the store cannot hold.
namespace rt {

class FileStore;

class FileStoreService : public StoreService {
public:
    // Problems with the files (kept-aside copies, dropped keys, saves that
    // cannot be made) are reported as one line each on `warnings`.
    explicit FileStoreService(std::filesystem::path dir, std::ostream& warnings = std::cerr);
    ~FileStoreService() override;
    FileStoreService(const FileStoreService&) = delete;
    FileStoreService& operator=(const FileStoreService&) = delete;

    // Throws std::invalid_argument unless the name is a plain file name:
    // letters, digits, '_', '-' and '.', not starting with '.'.
    KeyValueStore& open(const std::string& name) override;

    const std::filesystem::path& dir() const { return dir_; }

protected:
    // Runs during a flush as soon as its temporary file exists, empty.
    // Tests override it to look at the folder from there.
    virtual void temp_file_created(const std::filesystem::path& temp) { (void)temp; }
    // Runs during a flush once the temporary file is complete and synced,
    // just before it is renamed over the store's file. Returning false
    // abandons the flush. Tests override it to fail or to stop there.
    virtual bool temp_file_written(const std::filesystem::path& temp) {
        (void)temp;
        return true;
    }
    // Makes the rename of a flush durable by syncing the folder; gives 0, or
    // the errno of what failed. Tests override it to fail.
    virtual int sync_folder(const std::filesystem::path& dir);

private:
    friend class FileStore;
    std::filesystem::path dir_;
    std::ostream& warnings_;
    std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

// True for a name the store may use as a file name.
bool is_plain_store_name(const std::string& name);

// The folder for the user's data of the named application:
// $XDG_DATA_HOME/<app_name>, else $HOME/.local/share/<app_name>; created
// when missing. Throws std::runtime_error when there is no home folder, and
// std::filesystem::filesystem_error when the folder cannot be made.
std::filesystem::path default_data_dir(const std::string& app_name);

}  // namespace rt
