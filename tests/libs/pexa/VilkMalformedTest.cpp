// Files the reader must refuse: it reports failure, nulls both handles and never reads out of
// bounds (run under AddressSanitizer).
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/VilkFiles.h"

namespace {

class Malformed : public vqtest::VilkFileTest {
protected:
    // A file that cannot be opened or is no regular file gives VILK_EOPEN, one that is read and
    // refused VILK_ENOTVILK.
    static void ExpectRefused(const std::string& path, int code = VILK_ENOTVILK) {
        VilkHeader* header = reinterpret_cast<VilkHeader*>(1);
        pexaFile* file = reinterpret_cast<pexaFile*>(1);
        EXPECT_EQ(code, vilkFileRead(path.c_str(), &header, &file)) << path;
        EXPECT_EQ(nullptr, header) << path;
        EXPECT_EQ(nullptr, file) << path;
    }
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
        desc.items = {vqtest::LevelItem("a", axis), vqtest::LevelItem("b", axis)};
        desc.staticItems = {vqtest::LevelItem("s", axis)};
        return Write("valid.vilk", desc);
    }
};

TEST_F(Malformed, TheMalformedFolderIsRefusedFileByFile) {
    const auto folder = std::filesystem::path(VQ_SOURCE_DIR) / "tests" / "data" / "malformed";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ExpectRefused(entry.path().string());
        ++count;
    }
    EXPECT_GE(count, 10);
    const CVilkOpenFile valid(
        (std::filesystem::path(VQ_SOURCE_DIR) / "tests" / "data" / "valid-tiny.vilk")
            .string()
            .c_str());
    EXPECT_EQ(0, valid.Result()) << "the malformed files are made from this one";
}

TEST_F(Malformed, MissingDirectoryAndEmpty) {
    ExpectRefused(Path("missing.vilk"), VILK_EOPEN);
    ExpectRefused(m_folder.Dir(), VILK_EOPEN);
    vqtest::WriteBytes(Path("empty.vilk"), "");
    ExpectRefused(Path("empty.vilk"));
    ExpectRefused("", VILK_EOPEN);
    ASSERT_EQ(0, mkfifo(Path("fifo.vilk").c_str(), 0600));
    ExpectRefused(Path("fifo.vilk"), VILK_EOPEN);  // neither blocks nor reads
    ExpectRefused("/dev/zero", VILK_EOPEN);
    VilkHeader* header = nullptr;
    pexaFile* file = nullptr;
    EXPECT_EQ(VILK_EINVAL, vilkFileRead(nullptr, &header, &file));
}

// Every code has a text of its own, which the tools show to users.
TEST(ErrorTexts, EveryCodeHasItsOwnText) {
    std::set<std::string> texts;
    for (int code = VILK_NOERR; code <= VILK_EOVERLAP; ++code) {
        const std::string text = vilkStrError(code);
        EXPECT_NE("unknown error", text) << code;
        EXPECT_TRUE(texts.insert(text).second) << code << ": " << text;
    }
    EXPECT_STREQ("not of the Vilk format, damaged or truncated", vilkStrError(VILK_ENOTVILK));
    EXPECT_STREQ("unknown error", vilkStrError(VILK_EOVERLAP + 1));
    EXPECT_STREQ("unknown error", vilkStrError(-1));
}

TEST_F(Malformed, EveryTruncationIsRefused) {
    const std::string bytes = vqtest::ReadBytes(Valid());
    const CVilkOpenFile whole(Path("valid.vilk").c_str());
    ASSERT_EQ(0, whole.Result());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        vqtest::WriteBytes(Path("cut.vilk"), bytes.substr(0, length));
        ExpectRefused(Path("cut.vilk"));
    }
}

// Overwriting any 8 bytes of the header with absurd values yields either a refused file or a
// file that reads without fault; its static items can be walked.
TEST_F(Malformed, AbsurdFieldsAnywhereInTheHeader) {
    const std::string bytes = vqtest::ReadBytes(Valid());
    const unsigned long long values[] = {1ull << 40, ~0ull, 0x7FFFFFFFull, 0};
    for (std::size_t at = 8; at + 8 <= bytes.size() && at < 600; ++at) {
        for (unsigned long long v : values) {
            std::string patched = bytes;
            for (int i = 0; i < 8; ++i) patched[at + i] = static_cast<char>(v >> (8 * i));
            vqtest::WriteBytes(Path("patched.vilk"), patched);
            const CVilkOpenFile f(Path("patched.vilk").c_str());
            if (f.Result() != 0) {
                EXPECT_EQ(nullptr, f.Header());
                continue;
            }
            for (int i = 1; i <= vilkGetNoOfItems(f.Header()); ++i)
                vilkGetItemDim(vilkItemD(f.Header(), i));
            if (vilkFindBlockStatic(f.Header(), f.File()) == 0) {
                int status = 0;
                while (staticItemS* set = vilkStaticRead(f.File(), &status))
                    vilkStaticDestroy(&set);
            }
        }
    }
}

}  // namespace
