// Shortcuts: symbolic links and shortcut files, with dangling targets, cycles and small buffers.
#include <unistd.h>

#include "tests/support/VilkFiles.h"

namespace {

class Shortcut : public vqtest::VilkFileTest {};

// An absolute symbolic link, a relative link to that link, and a shortcut file whose second line
// names a relative target all resolve to the full path of data.vilk.
TEST_F(Shortcut, LinksAndShortcutFiles) {
    vqtest::WriteBytes(Path("data.vilk"), "x");
    ASSERT_EQ(0, symlink(Path("data.vilk").c_str(), Path("link.vilk").c_str()));
    ASSERT_EQ(0, symlink("link.vilk", Path("chain.vilk").c_str()));
    vqtest::WriteBytes(Path("file.lnk"), "VILK-SHORTCUT 1\ndata.vilk\n");
    for (const char* name : {"link.vilk", "chain.vilk", "file.lnk"}) {
        char target[4096];
        ASSERT_EQ(0, VqShortCut_ResolveShortcut(Path(name).c_str(), target, sizeof target)) << name;
        EXPECT_EQ(Path("data.vilk"), target) << name;
    }
}

// The 8-byte buffer is filled with '#'; a dangling link, a two-link cycle, a shortcut file naming
// itself, a target too long for 8 bytes, a null buffer and a null path all fail.
TEST_F(Shortcut, FailuresNeverOverrun) {
    vqtest::WriteBytes(Path("data.vilk"), "x");
    ASSERT_EQ(0, symlink(Path("gone.vilk").c_str(), Path("dangling.vilk").c_str()));
    ASSERT_EQ(0, symlink("b.vilk", Path("a.vilk").c_str()));
    ASSERT_EQ(0, symlink("a.vilk", Path("b.vilk").c_str()));
    vqtest::WriteBytes(Path("loop.lnk"), "VILK-SHORTCUT 1\nloop.lnk\n");
    ASSERT_EQ(0, symlink(Path("data.vilk").c_str(), Path("ok.vilk").c_str()));
    char target[8];
    std::fill(target, target + sizeof target, '#');
    EXPECT_NE(0, VqShortCut_ResolveShortcut(Path("dangling.vilk").c_str(), target, sizeof target));
    EXPECT_NE(0, VqShortCut_ResolveShortcut(Path("a.vilk").c_str(), target, sizeof target));
    EXPECT_NE(0, VqShortCut_ResolveShortcut(Path("loop.lnk").c_str(), target, sizeof target));
    EXPECT_NE(0, VqShortCut_ResolveShortcut(Path("ok.vilk").c_str(), target, sizeof target))
        << "the target does not fit into 8 bytes";
    EXPECT_NE(0, VqShortCut_ResolveShortcut(Path("ok.vilk").c_str(), nullptr, 0));
    EXPECT_NE(0, VqShortCut_ResolveShortcut(nullptr, target, sizeof target));
}

}  // namespace
