// `vilk preview` run as a program on the sample files: the PNG it writes, and its refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "preview/PreviewImage.h"
#include "tests/support/PngFile.h"
#include "tests/support/ToolRun.h"

namespace {

// Fixture that runs the built tool on the samples, with one scratch folder for each test.
class VilkPreview : public ::testing::Test {
protected:
    vqtest::ToolRun Vilk(const std::string& args) const {
        // The tool's path is put in single quotes by literal concatenation, so a path with spaces
        // stays one shell word. The tests read "-o out.png" back as Path("out.png"), so they rely
        // on the command running in m_folder.
        return vqtest::RunTool(m_folder, "'" VILK_TOOL "' preview " + args);
    }
    static std::string Sample(const std::string& name) {
        // Quotes a sample path the same way; VQ_SAMPLE_DIR is joined at compile time and the name
        // at run time.
        return std::string("'" VQ_SAMPLE_DIR "/") + name + ".vilk'";
    }
    std::string Path(const std::string& name) const { return m_folder.Path(name); }

    vqtest::TestFolder m_folder;
};

// Counts distinct 0xRRGGBB colours. The i + 2 bound stops before a trailing partial triple.
std::size_t ColourCount(const VqPreviewImage& image) {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        colours.insert(image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]);
    return colours.size();
}

TEST_F(VilkPreview, WritesAPngOfTheAskedSizeForMapsLinesAndLayers) {
    struct Case {
        std::string file, args, size;
        int width, height;
    };
    // An empty size expects the default of 640 x 480. "300X200" shows that an upper-case X is
    // accepted. 64 x 64 is the smallest size the refusal at 20x20 allows.
    const Case cases[] = {
        {"lake_2d_flow", "--item 1 --step 48", "--size 321x203", 321, 203},
        {"tide_prediction", "--item 1", "", 640, 480},
        {"river_1d_levels", "--item 2 --step 3", "--size 400x300", 400, 300},
        {"sea_3d_temperature", "--item 1 --layer 9", "--size 500x500", 500, 500},
        {"bathymetry_static_only", "--item 1 --static", "--size 300X200", 300, 200},
        {"harbour_curvilinear", "--item 1", "--size 64x64", 64, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.args);
        const vqtest::ToolRun run =
            Vilk(Sample(c.file) + " " + c.args + " " + c.size + " -o out.png");
        // Success means status 0 with nothing on stdout or stderr. More than 20 colours shows a
        // drawn picture rather than blank paper.
        ASSERT_EQ(0, run.status) << run.err;
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.empty());
        VqPreviewImage image;
        ASSERT_TRUE(vqtest::ReadPng(Path("out.png"), &image));
        EXPECT_EQ(c.width, image.width);
        EXPECT_EQ(c.height, image.height);
        EXPECT_GT(ColourCount(image), 20u);
    }
}

TEST_F(VilkPreview, RefusesBadItemsStepsLayersSizesAndFilesWithTheirStatus) {
    struct Case {
        std::string args;
        int status;
        std::string message;
    };
    const std::string lake = Sample("lake_2d_flow");
    // Status 2 covers wrong arguments and status 1 covers files that cannot be opened, read or
    // written. Step 49 is refused because 49 steps counted from 0 end at 48. The empty message for
    // "--item one" matches any stderr, since find("") is 0.
    const Case cases[] = {
        {lake + " --item 7 -o x.png", 2, "no dynamic item 7\n"},
        {lake + " --item 1 --step 49 -o x.png", 2,
         "no time step 49 (the item has 49, counted from 0)\n"},
        {lake + " --item 1 --size 20x20 -o x.png", 2,
         "--size 20x20: not WIDTHxHEIGHT with each side from 64 to 8192 pixels\n"},
        {lake + " --item 1 --size 640 -o x.png", 2, "not WIDTHxHEIGHT"},
        {lake + " --item 1 --step 1 --static -o x.png", 2, "excludes"},
        {lake + " --item one -o x.png", 2, ""},
        {lake + " -o x.png", 2, "--item"},
        {"missing.vilk --item 1 -o x.png", 1, "missing.vilk: "},
        {Sample("broken_truncated") + " --item 1 -o x.png", 1, "damaged or truncated"},
        {lake + " --item 1 -o no/such/folder/x.png", 1, "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const vqtest::ToolRun run = Vilk(c.args);
        EXPECT_EQ(c.status, run.status) << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << run.err;
        // No refusal may leave an output file behind.
        EXPECT_FALSE(std::ifstream(Path("x.png")).good());
    }
    EXPECT_EQ(0, Vilk("--help").status);
}

// Pixels of the marks' colour on white paper.
std::size_t MarkPixels(const VqPreviewImage& image) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        count += image.rgb[i] == 220 && image.rgb[i + 1] == 0 && image.rgb[i + 2] == 170;
    return count;
}

TEST_F(VilkPreview, RequestMarksValuesOutsideItsRangeAndIsRefusedLikeVilkSelectRefusesIt) {
    // The lake's flow lies between these far limits; the low maximum puts every value above.
    const std::string within =
        m_folder.Put("within.json", R"({"items": [{"min": -1e30, "max": 1e30}]})");
    const std::string above = m_folder.Put("above.json", R"({"items": [{"max": -1e30}]})");
    const std::string lake = Sample("lake_2d_flow") + " --item 1 --size 400x300 ";
    // With the wide limits only the legend's swatch carries the mark colour, so fewer than 100
    // pixels are expected. With max = -1e30 every cell is marked, giving more than 5000.
    for (const auto& [request, marked] : {std::pair{within, false}, std::pair{above, true}}) {
        SCOPED_TRACE(request);
        const vqtest::ToolRun run = Vilk(lake + "--request '" + request + "' -o out.png");
        ASSERT_EQ(0, run.status) << run.err;
        VqPreviewImage image;
        ASSERT_TRUE(vqtest::ReadPng(Path("out.png"), &image));
        EXPECT_EQ(400, image.width);
        EXPECT_EQ(300, image.height);
        // Only the swatch of the legend's line carries the colour when nothing is marked.
        if (marked)
            EXPECT_GT(MarkPixels(image), 5000u);
        else
            EXPECT_LT(MarkPixels(image), 100u);
    }
    // "maximum" is not the key "max". Like malformed JSON and a missing request file, it is a
    // usage error with status 2, not a file error with status 1.
    const std::string bad = m_folder.Put("bad.json", R"({"items": [{"maximum": 1}]})");
    const std::string notJson = m_folder.Put("not.json", "{");
    for (const std::string& request : {bad, notJson, Path("missing.json")}) {
        SCOPED_TRACE(request);
        const vqtest::ToolRun run = Vilk(lake + "--request '" + request + "' -o x.png");
        EXPECT_EQ(2, run.status) << run.err;
        EXPECT_NE(std::string::npos, run.err.find("vilk preview: ")) << run.err;
        EXPECT_FALSE(std::ifstream(Path("x.png")).good());
    }
    // A bad request is met before the file: a missing file with a sound request is still 1.
    EXPECT_EQ(1, Vilk("missing.vilk --item 1 --request '" + within + "' -o x.png").status);
}

}  // namespace
