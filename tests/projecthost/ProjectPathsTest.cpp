// Relative folders as the "Path" column shows them, their resolution back to full paths, and the
// split of a path into folder and name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "projecthost/ProjectPaths.h"

namespace {

TEST(ProjectPaths, RelativeFolderAndBackAgain) {
    const struct {
        const char* folder;
        const char* file;
        const char* relative;
    } kCases[] = {
        {"/P", "/P/a.x", "./"},
        {"/P", "/P/d/a.x", "./d"},
        {"/P", "/P/d/e/a.x", "./d/e"},
        {"/P", "/a.x", "../"},
        {"/P", "/Q/a.x", "../Q"},
        {"/P/R", "/a.x", "../../"},
        {"/P/R", "/P/Q/S/a.x", "../Q/S"},
        {"/P/", "/P/d/a.x", "./d"},  // a trailing "/" on the folder changes nothing
        {"/P/", "/Q/a.x", "../Q"},
        {"/P//./d/..", "/P/a.x", "./"},  // read lexically
        {"/", "/a.x", "./"},
        {"/", "/d/a.x", "./d"},
        {"/P", "/P", "../"},       // a file named like the folder lies in the parent
        {"/p", "/P/a.x", "../P"},  // names compare with case
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.folder) + " -> " + c.file);
        EXPECT_EQ(VqGetRelativePathName(c.folder, c.file), c.relative);
        CString folder, name;
        ASSERT_EQ(VqFilePathNameParser(c.file, folder, name), 1);
        EXPECT_EQ(VqGetRowPathName(c.folder, c.relative, name), VqMakeAbsolutePath(c.file));
    }
}

TEST(ProjectPaths, AbsoluteFolder) {
    const struct {
        const char* base;
        const char* relative;
        const char* absolute;
    } kCases[] = {
        {"/P", "./", "/P/"},        {"/P", "./d", "/P/d"},
        {"/P", "../", "/"},         {"/P", "../Q", "/Q"},
        {"/P/", "./d", "/P/d"},  // no doubled "/"
        {"/P/", "../Q", "/Q"},   // the base's trailing "/" is not a folder level
        {"/P//", "../Q", "/Q"},     {"/P/R", "../../", "/"},
        {"/P", "../../../Q", "/Q"},  // never above the root
        {"/P", "d", "/P/d"},        {"/", "./", "/"},
        {"/", "../Q", "/Q"},        {"P", "../Q", "Q"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.relative);
        EXPECT_EQ(VqGetAbsolutePathName(c.base, c.relative), c.absolute);
    }
}

TEST(ProjectPaths, SplitMakeAbsoluteAndFailures) {
    CString folder = "kept", name = "kept";
    EXPECT_EQ(VqFilePathNameParser("a.x", folder, name), 0);
    EXPECT_EQ(folder + name, "keptkept");
    EXPECT_EQ(VqFilePathNameParser("/a.x", folder, name), 1);
    EXPECT_EQ(folder + "|" + name, "|a.x");
    // Relative paths have no relative folder; the dialog makes them absolute first.
    EXPECT_EQ(VqGetRelativePathName("P", "/P/a.x"), "");
    EXPECT_EQ(VqGetRelativePathName("/P", "a.x"), "");
    EXPECT_EQ(VqGetRelativePathName("/P", "/"), "");
    EXPECT_EQ(VqMakeAbsolutePath("/P//d/./e/../a.x"), "/P/d/a.x");
    EXPECT_EQ(VqMakeAbsolutePath("/P/"), "/P");
    EXPECT_EQ(VqMakeAbsolutePath("/"), "/");
    EXPECT_EQ(VqMakeAbsolutePath("/P/d/.."), "/P");
    EXPECT_EQ(VqMakeAbsolutePath("/P/."), "/P");
    EXPECT_EQ(VqMakeAbsolutePath("/.."), "/");
    EXPECT_EQ(VqMakeAbsolutePath("/P/.d/..x"), "/P/.d/..x");
    EXPECT_EQ(VqMakeAbsolutePath(""), "");
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(VqMakeAbsolutePath("d/a.x"), VqMakeAbsolutePath((here + "/d/a.x").c_str()));
}

}  // namespace
