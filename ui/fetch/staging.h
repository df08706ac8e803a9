#pragma once
// Files made beside their final place and moved there only when whole: a temporary in the
// tools folder, removed unless it is put in place, and the replace that puts it there in one
// step (the old file stays whole until then, and a failed replace leaves it as it was).
#include <QString>
#include <utility>

namespace orbek::fetch {

class StagedFile {
  public:
    // A new, empty file of a name no other file has ("~orbek-<random>.part") in folder; on
    // failure nothing is made and error says why.
    static StagedFile create(const QString& folder, QString* error);

    StagedFile() = default;
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    bool valid() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }

    // A second temporary beside this one with the same content: a hard link where the
    // filesystem has them, else a copy. Invalid, with error's words, on failure.
    StagedFile twin(QString* error) const;
    // Gives the file the executable bits (read and execute for all, write for the owner); a
    // no-op where files have none.
    bool make_executable();
    // Replaces target (or makes it) with this file; afterwards this object holds nothing.
    bool put_in_place(const QString& target, QString* error);
    // Removes the file now.
    void discard();

  private:
    explicit StagedFile(QString path) : path_(std::move(path)) {}
    QString path_;
};

// Replaces to with from in one step (rename over it); false with error's words when that fails,
// and then both files are as they were.
bool replace_file(const QString& from, const QString& to, QString* error);

}  // namespace orbek::fetch
