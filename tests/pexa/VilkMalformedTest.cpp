// Files the reader must refuse: it reports failure, nulls both handles and never reads out of
// bounds (run under AddressSanitizer).
#include <sys/stat.h>

#include <filesystem>

#include "tests/pexa/PexaTestSupport.h"

namespace {

using pexatest::Opened;

class Malformed : public pexatest::TempDirTest {
protected:
    // Both handles start as a non-null dummy, so the checks prove that the reader itself writes
    // null on failure instead of leaving them unchanged.
    static void ExpectRefused(const std::string& path) {
        VilkHeader* header = reinterpret_cast<VilkHeader*>(1);
        pexaFile* file = reinterpret_cast<pexaFile*>(1);
        EXPECT_NE(0, vilkFileRead(path.c_str(), &header, &file)) << path;
        EXPECT_EQ(nullptr, header) << path;
        EXPECT_EQ(nullptr, file) << path;
    }
    // A small good file that the byte-level tests cut and patch: three time steps at positions 0,
    // 1 and 4 over a span of 4, plus two items and one static item on a 2 by 3 grid whose
    // coordinates are listed per dimension.
    std::string Valid() {
        vilk::FileDesc desc;
        desc.title = "valid";
        desc.time.kind = 2;
        desc.time.steps = 3;
        desc.time.positions = {0, 1, 4};
        desc.time.span = 4;
        vilk::AxisDesc axis;
        axis.kind = 6;
        axis.counts = {2, 3};
        axis.coordinates = {{0, 1}, {0, 1, 2}};
        desc.items = {pexatest::Item("a", axis), pexatest::Item("b", axis)};
        desc.staticItems = {pexatest::Item("s", axis)};
        return Write("valid.vilk", desc);
    }
};

TEST_F(Malformed, TheMalformedFolderIsRefusedFileByFile) {
    // VQ_SOURCE_DIR is the source tree, so the committed sample files are read where they are.
    const auto folder = std::filesystem::path(VQ_SOURCE_DIR) / "tests" / "data" / "malformed";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ExpectRefused(entry.path().string());
        ++count;
    }
    // Requiring at least ten files stops the test from passing with nothing checked on an empty or
    // wrong folder.
    EXPECT_GE(count, 10);
    // The good sample has to open, so each refusal above comes from the damage and not from a
    // reader that refuses everything.
    Opened valid(
        (std::filesystem::path(VQ_SOURCE_DIR) / "tests" / "data" / "valid-tiny.vilk").string());
    EXPECT_EQ(0, valid.result) << "the malformed files are made from this one";
}

TEST_F(Malformed, MissingDirectoryAndEmpty) {
    ExpectRefused(Path("missing.vilk"));
    // The path of the folder itself names a directory, not a file.
    ExpectRefused(m_dir.string());
    Put(Path("empty.vilk"), "");
    ExpectRefused(Path("empty.vilk"));
    ExpectRefused("");
    // A FIFO with no writer would block a plain open; /dev/zero below never ends.
    ASSERT_EQ(0, mkfifo(Path("fifo.vilk").c_str(), 0600));
    ExpectRefused(Path("fifo.vilk"));  // neither blocks nor reads
    ExpectRefused("/dev/zero");
    VilkHeader* header = nullptr;
    pexaFile* file = nullptr;
    // With a null path only the return value is checked, not the handles.
    EXPECT_NE(0, vilkFileRead(nullptr, &header, &file));
}

TEST_F(Malformed, EveryTruncationIsRefused) {
    const std::string bytes = Bytes(Valid());
    Opened whole(Path("valid.vilk"));
    ASSERT_EQ(0, whole.result);
    // Every prefix from zero bytes up to one byte short of the whole file must be refused; the
    // full length is shown to open just above.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        Put(Path("cut.vilk"), bytes.substr(0, length));
        ExpectRefused(Path("cut.vilk"));
    }
}

// Overwriting any 8 bytes of the header with absurd values yields either a refused file or a
// file that reads without fault; its static items can be walked.
TEST_F(Malformed, AbsurdFieldsAnywhereInTheHeader) {
    const std::string bytes = Bytes(Valid());
    const unsigned long long values[] = {1ull << 40, ~0ull, 0x7FFFFFFFull, 0};
    // Offsets run from 8 until 600 or until fewer than 8 bytes remain, and each of the four values
    // is tried at every offset.
    for (std::size_t at = 8; at + 8 <= bytes.size() && at < 600; ++at) {
        for (unsigned long long v : values) {
            std::string patched = bytes;
            // Byte i takes bits 8i to 8i+7 of v, so the value is laid down lowest byte first; for
            // example ~0 at offset 8 sets bytes 8 to 15 to 0xFF.
            for (int i = 0; i < 8; ++i) patched[at + i] = static_cast<char>(v >> (8 * i));
            Put(Path("patched.vilk"), patched);
            Opened f(Path("patched.vilk"));
            if (f.result != 0) {
                EXPECT_EQ(nullptr, f.header);
                continue;
            }
            // Items are numbered from 1 up to the count; asking for each item's dimension touches
            // every parsed axis.
            for (int i = 1; i <= vilkGetNoOfItems(f.header); ++i)
                vilkGetItemDim(vilkItemD(f.header, i));
            // Static sets are walked only when the static block was found, each one destroyed,
            // until the reader returns null.
            if (vilkFindBlockStatic(f.header, f.file) == 0) {
                int status = 0;
                while (staticItemS* set = vilkStaticRead(f.file, &status)) vilkStaticDestroy(&set);
            }
        }
    }
}

}  // namespace
