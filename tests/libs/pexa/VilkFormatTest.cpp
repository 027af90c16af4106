// Files put together field by field from the format's grammar, as another writer would make
// them: the reader takes the smallest sound descriptions and refuses broken counts and texts.
#include <cstdint>

#include "libs/pexa/VilkEncoding.h"
#include "libs/pexa/VilkMemory.h"
#include "tests/support/VilkFiles.h"

namespace {

// One item description without axis; every text empty unless given.
void SmallItem(vilk::Encoder& out, std::uint64_t valueOffset, std::uint64_t valueCount,
               const std::string& name = std::string()) {
    // The description's byte size is fixed only while every text is empty, as here by default;
    // Build and the offsets in BrokenStaticDescriptionEndsTheWalk count on the 94 bytes checked in
    // SmallestDescriptionsAreRead.
    out.Text(name);
    out.I32(0);    // item type
    out.Text("");  // item type text
    out.I32(0);    // unit
    out.Text("");  // unit text
    out.I32(1);    // float values
    out.U8(0);     // unit conversion
    out.U8(0);     // no statistics
    out.F64(0);
    out.F64(0);
    out.I32(1);  // no spatial axis
    out.I32(0);
    out.Text("");
    out.U32(0);  // dimensions
    out.U64(valueOffset);
    out.U64(valueCount);
}

// Lets each case make the prefix, the header and the static block disagree: staticCountField is
// what the prefix claims, statics is what the block holds, and with itemsPresent false the header
// announces `items` without writing their descriptions.
struct Layout {
    std::uint64_t items = 1;    ///< item count written into the header
    std::uint64_t statics = 1;  ///< static items in the block
    std::uint64_t staticCountField = 1;
    bool itemsPresent = true;
};

// A whole file: prefix, header without time axis, `items` small items, their values, and a
// static block of `statics` small items.
std::string Build(const Layout& layout) {
    vilk::Encoder head;
    head.Text("");  // title
    head.I32(0);
    head.I32(0);
    head.U8(0);  // no projection
    head.Text("");
    head.F64(0);
    head.F64(0);
    head.F64(0);
    head.I32(0);  // time axis undefined
    head.I32(0);
    head.Text("");
    head.Text("");
    head.Text("");
    head.F64(0);
    head.F64(0);
    head.F64(0);
    head.I64(0);
    head.I64(0);
    head.U64(0);  // no step positions
    head.U64(layout.items);
    // A count announced without descriptions gets no descriptions and no values, so the bytes fall
    // short of what the header claims.
    const std::uint64_t described = layout.itemsPresent ? layout.items : 0;
    // Each description is 94 bytes, so with 3 items the header ends 282 bytes after the prefix and
    // the encoded fixed fields.
    const std::uint64_t headerSize = vilk::kPrefixSize + head.Size() + described * 94;
    // One four-byte float value per described item and per static item, laid right after the
    // header.
    const std::uint64_t valuesEnd = headerSize + (described + layout.statics) * 4;
    // Item i's single value sits at headerSize + 4*i; the statics' values follow the items'
    // values.
    for (std::uint64_t i = 0; i < described; ++i) SmallItem(head, headerSize + 4 * i, 1);
    vilk::Encoder block;
    for (std::uint64_t i = 0; i < layout.statics; ++i) {
        vilk::Encoder one;
        SmallItem(one, headerSize + 4 * (described + i), 1);
        // Each static description is preceded by its own length, which the reader checks in
        // BrokenStaticDescriptionEndsTheWalk.
        block.U64(one.Size());
        block.Raw(one.Bytes().data(), one.Size());
    }
    vilk::Encoder file;
    file.Raw(vilk::kMagic, sizeof vilk::kMagic);
    file.U32(vilk::kVersion);
    file.U32(0);
    file.U64(headerSize);
    file.U64(valuesEnd);
    file.U64(layout.staticCountField);
    file.U64(block.Size());
    file.Raw(head.Bytes().data(), head.Size());
    // All values are 1.5f, written in the same order as the offsets above, then the static block
    // closes the file.
    for (std::uint64_t i = 0; i < described + layout.statics; ++i) file.F32(1.5f);
    file.Raw(block.Bytes().data(), block.Size());
    return file.Bytes();
}

CVilkOpenFile Open(const std::string& bytes) {
    return VilkOpenMemory(bytes.data(), bytes.size());
}

TEST(VilkFormat, SmallestDescriptionsAreRead) {
    vilk::Encoder probe;
    SmallItem(probe, 0, 0);
    // Guards the constant used in Build and in the static offsets: an encoder change shows up here
    // first.
    ASSERT_EQ(94u, probe.Size()) << "the smallest description the grammar allows";

    // Zero items checks that an empty item list with statics still reads.
    for (std::uint64_t items : {0u, 1u, 3u}) {
        Layout layout;
        layout.items = items;
        layout.statics = layout.staticCountField = 2;
        const CVilkOpenFile opened = Open(Build(layout));
        ASSERT_EQ(0, opened.Result()) << items << " items";
        VilkHeader* header = opened.Header();
        pexaFile* file = opened.File();
        EXPECT_EQ(static_cast<int>(items), vilkGetNoOfItems(header));
        const char* name = nullptr;
        if (items > 0) {
            EXPECT_EQ(0, vilkGetItemInfo(vilkItemD(header, 1), nullptr, nullptr, &name, nullptr,
                                         nullptr, nullptr));
            EXPECT_STREQ("", name);
        }
        ASSERT_EQ(0, vilkFindBlockStatic(header, file));
        int status = -1, statics = 0;
        // The walk ends on a null set; status 0 then means it ended cleanly rather than on an
        // error.
        while (staticItemS* set = vilkStaticRead(file, &status)) {
            ++statics;
            vilkStaticDestroy(&set);
        }
        EXPECT_EQ(0, status);
        EXPECT_EQ(2, statics);
    }
}

TEST(VilkFormat, CountsBeyondTheBytesAreRefused) {
    struct Case {
        const char* what;
        Layout layout;
    };
    Layout items2e40;
    items2e40.items = 1ull << 40;
    items2e40.itemsPresent = false;
    Layout oneMissing;
    oneMissing.items = 2;
    oneMissing.itemsPresent = false;
    Layout staticsBeyond;
    staticsBeyond.staticCountField = 1ull << 40;
    const Case cases[] = {{"2^40 items", items2e40},
                          {"an item count without its descriptions", oneMissing},
                          {"2^40 static items", staticsBeyond}};
    for (const Case& c : cases) {
        // Non-null starting values show the reader clears both outputs when it refuses the file.
        VilkHeader* header = reinterpret_cast<VilkHeader*>(1);
        pexaFile* file = reinterpret_cast<pexaFile*>(1);
        const std::string bytes = Build(c.layout);
        EXPECT_EQ(VILK_ENOTVILK, vilkFileReadMemory(bytes.data(), bytes.size(), &header, &file))
            << c.what;
        EXPECT_EQ(nullptr, header) << c.what;
        EXPECT_EQ(nullptr, file) << c.what;
    }
}

// A broken second static description ends the walk with an error status after the first.
TEST(VilkFormat, BrokenStaticDescriptionEndsTheWalk) {
    Layout layout;
    layout.statics = layout.staticCountField = 2;
    const std::string sound = Build(layout);
    // The block is the last thing in the file and each static there takes 8 + 94 bytes, so this is
    // where the second static's length field starts.
    const std::size_t second = sound.size() - (8 + 94);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint64_t value;
        int width;
        int status;
    } cases[] = {
        {"length 2^40", second, 1ull << 40, 8, VILK_ESTATICSIZE},
        {"length below the smallest description", second, 93, 8, VILK_ESTATICSIZE},
        {"unknown data type", second + 8 + 9 + 4 + 9 + 4 + 9, 7, 4, VILK_ESTATICITEM},
        {"value offset past the end", second + 8 + 94 - 16, 1ull << 40, 8, VILK_ESTATICITEM},
    };
    for (const Case& c : cases) {
        std::string bytes = sound;
        // Overwrites `width` bytes, lowest byte first.
        for (int i = 0; i < c.width; ++i) bytes[c.at + i] = static_cast<char>(c.value >> (8 * i));
        const CVilkOpenFile opened = Open(bytes);
        // The damage lies only in the static block, so opening still succeeds and the error shows
        // only during the walk.
        ASSERT_EQ(0, opened.Result()) << c.what;
        pexaFile* file = opened.File();
        ASSERT_EQ(0, vilkFindBlockStatic(opened.Header(), file));
        int status = -1;
        staticItemS* first = vilkStaticRead(file, &status);
        EXPECT_NE(nullptr, first) << c.what;
        vilkStaticDestroy(&first);
        EXPECT_EQ(nullptr, vilkStaticRead(file, &status)) << c.what;
        EXPECT_EQ(c.status, status) << c.what;
    }
}

}  // namespace
