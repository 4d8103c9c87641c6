/*
 * Checks how files and secrets are stored when steps of the disk fail. The tests write through
 * Files onto a real temporary folder, while the disk below it notes each step and can be told by
 * name to fail one. What is left is then read back, either through Files or as the raw contents of
 * the documents folder. The secrets depend on a key file in the home, which several tests make
 * unreadable, ruin or keep from being saved.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>

#include "tests/platform/installation.h"

namespace quibbix {
namespace {

namespace fs = std::filesystem;
using enum FileContent::Status;

/// Notes its steps, and fails the one it is told to.
class ShakyDisk : public Disk {
public:
    std::vector<std::string> steps;
    // A step as it is noted, such as "write a.tmp". While empty it fails nothing, since a noted
    // step has at least a space in it.
    std::string failing;

    FileContent read(const fs::path& path) override {
        return step("read", path) ? Disk::read(path) : FileContent{Failed};
    }
    bool sync(const fs::path& path) override { return step("sync", path) && Disk::sync(path); }
    bool rename(const fs::path& from, const fs::path& to) override {
        return step("rename", to) && Disk::rename(from, to);
    }

    bool write(const fs::path& path, std::string_view bytes) override {
        const bool whole = step("write", path);
        // A failing write still leaves the first byte behind, as a full disk might, so the caller
        // has a broken file to deal with.
        return Disk::write(path, whole ? bytes : bytes.substr(0, 1)) && whole;
    }

private:
    bool step(const std::string& verb, const fs::path& path) {
        // Only the last part of the path is noted, so steps read the same wherever the temporary
        // folder lies.
        return steps.emplace_back(verb + ' ' + path.filename().string()) != failing;
    }
};

struct Storage : testing::Test {
    // The order of these members matters: each of the later ones that takes arguments is built
    // from those above it.
    Installation installed;
    Deployment deployment = installed.launch();
    ShakyDisk disk;
    Files files{deployment, disk};

    // Takes in whatever lies in the folder, so a temporary file left behind would show up as one
    // more entry.
    std::vector<std::string> documents() {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(deployment.documents())) {
            contents.push_back(disk.read(entry).bytes);
        }
        return contents;
    }
};

TEST_F(Storage, AWriteThatFailsAtAnyStepKeepsTheOldFileAndSaysSo) {
    ASSERT_TRUE(files.write("a", "old"));
    // The new bytes reach the disk under another name before the rename puts them in place of the
    // old ones; the folder is synced last so that the rename lasts too.
    ASSERT_THAT(disk.steps, testing::ElementsAre("write a.tmp", "sync a.tmp", "rename a", "sync documents"));
    for (const char* step : {"write a.tmp", "sync a.tmp", "rename a"}) {
        disk.failing = step;
        EXPECT_FALSE(files.write("a", "new")) << step;
        EXPECT_THAT(documents(), testing::ElementsAre("old")) << step;
    }
    // By now the rename has been done, so only the report of the failure is checked and not which
    // contents remain.
    disk.failing = "sync documents";
    EXPECT_FALSE(files.write("a", "new"));
}

TEST_F(Storage, TellsAMissingFileFromAnUnreadableOne) {
    // Makes "folder" a directory: something is there, but it cannot be read as a file.
    installed.put("home/documents/folder/a", "");
    EXPECT_EQ(files.read("folder").status, Failed);
    EXPECT_EQ(files.readSecret("folder").status, Failed);
    EXPECT_EQ(files.read("none").status, Missing);
    EXPECT_EQ(files.readSecret("none").status, Missing);
    EXPECT_TRUE(files.remove("none"));
}

TEST_F(Storage, SecretsComeBackButCannotBeReadFromTheDisk) {
    // An empty secret, one with a zero byte, which needs its length given, and a long one.
    for (const std::string& secret : {std::string(), std::string("a\0b", 3), std::string(100'000, 'x')}) {
        ASSERT_TRUE(files.writeSecret("a", secret));
        // A new Files object has to find the key in the home and cannot lean on anything the first
        // one remembers.
        const FileContent back = Files(deployment, disk).readSecret("a");
        EXPECT_TRUE(back);
        EXPECT_EQ(back.bytes, secret);
    }
    files.writeSecret("a", "session key");
    files.writeSecret("b", "session key");
    EXPECT_THAT(files.read("a").bytes, testing::Not(testing::HasSubstr("session")));
    EXPECT_NE(files.read("a").bytes, files.read("b").bytes);
    EXPECT_EQ(fs::status(installed.path("home/storage-key")).permissions(), fs::perms{0600});
}

TEST_F(Storage, AnyChangeToASecretFileShows) {
    files.writeSecret("a", "secret");
    const std::string sealed = files.read("a").bytes;
    for (std::size_t index = 0; index < sealed.size(); ++index) {
        std::string flipped = sealed;
        flipped[index] ^= 1;
        // For each position, one file with a single bit changed and one cut off there. At index 0
        // the cut leaves an empty file.
        for (const std::string& bytes : {flipped, sealed.substr(0, index)}) {
            installed.put("home/documents/a", bytes);
            EXPECT_EQ(files.readSecret("a").status, Damaged) << index;
        }
    }
}

TEST_F(Storage, AKeyThatCannotBeReadJustNowIsNotReplaced) {
    files.writeSecret("a", "rounds");
    disk.failing = "read storage-key";
    EXPECT_EQ(files.readSecret("a").status, Failed);
    // Making a new key here would leave "a" unreadable for good, so the write is refused until the
    // old key can be read again.
    EXPECT_FALSE(files.writeSecret("b", "session"));
    disk.failing.clear();
    EXPECT_EQ(files.readSecret("a").bytes, "rounds");
}

TEST_F(Storage, NoSecretIsWrittenWithAKeyThatWasNotKept) {
    // The first secret needs a new key. If that key is lost, nothing sealed with it could be
    // opened, so no secret may be written.
    disk.failing = "rename storage-key";
    EXPECT_FALSE(files.writeSecret("a", "rounds"));
    EXPECT_THAT(documents(), testing::IsEmpty());
}

TEST_F(Storage, ARuinedKeyDoesNotStopNewSecrets) {
    files.writeSecret("a", "old");
    // Unlike a key that cannot be read for the moment, this one is beyond use: the old secret is
    // lost, but new ones must work.
    installed.put("home/storage-key", "short");
    EXPECT_EQ(files.readSecret("a").status, Damaged);
    EXPECT_TRUE(files.writeSecret("a", "new"));
    EXPECT_EQ(files.readSecret("a").bytes, "new");
}

TEST_F(Storage, SettingAsideFreesTheNameAndLosesNothing) {
    for (const char* bytes : {"first", "second"}) {
        files.write("a", bytes);
        EXPECT_TRUE(files.setAside("a"));
    }
    EXPECT_EQ(files.read("a").status, Missing);
    // Both contents survive, so the second one set aside did not take the name given to the first.
    EXPECT_THAT(documents(), testing::UnorderedElementsAre("first", "second"));
}

}  // namespace
}  // namespace quibbix
