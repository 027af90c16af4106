// The map library: short names and the geographical test on every kind of projection text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/vqcart/VqCart.h"

namespace {

// A geographic and a projected system in WKT, to test both results on the same syntax.
const char kWgs84Wkt[] =
    "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
    "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]";
const char kUtmWkt[] =
    "PROJCS[\"WGS 84 / UTM zone 32N\",GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\","
    "6378137,298.257223563]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]],"
    "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"latitude_of_origin\",0],"
    "PARAMETER[\"central_meridian\",9],PARAMETER[\"scale_factor\",0.9996],"
    "PARAMETER[\"false_easting\",500000],PARAMETER[\"false_northing\",0],UNIT[\"metre\",1]]";

// One case: the projection text, its expected short name and whether it counts as geographical.
struct Case {
    const char* text;
    const char* shortName;
    bool geographical;
};

TEST(VqCart, ShortNamesAndGeographical) {
    // Outer blanks are trimmed, bare names such as "LONG/LAT", "lat/long" and "Geographic" are
    // geographic while "LONG/LAT/X" is not, and unparsable texts keep themselves as their short
    // name.
    const Case cases[] = {
        {kWgs84Wkt, "WGS 84", true},
        {kUtmWkt, "WGS 84 / UTM zone 32N", false},
        {"EPSG:4326", "WGS 84", true},
        {"EPSG:25832", "ETRS89 / UTM zone 32N", false},
        {"+proj=longlat +datum=WGS84", "unknown", true},
        {"+proj=utm +zone=32 +datum=WGS84", "unknown", false},
        {"  LONG/LAT ", "LONG/LAT", true},
        {"lat/long", "lat/long", true},
        {"Geographic", "Geographic", true},
        {"UTM-32", "UTM-32", false},
        {"WGS 84", "WGS 84", false},  // a bare name is never looked up
        {"", "", false},
        {"PROJCS[garbage", "PROJCS[garbage", false},
        {"EPSG:999999999", "EPSG:999999999", false},
        {"+proj=nonsense", "+proj=nonsense", false},
        {"Local grid 7", "Local grid 7", false},
        {"\tEPSG:4326  ", "WGS 84", true},
        {"+proj=longlat +ellps=WGS84 +towgs84=1,2,3", "unknown", true},  // a bound CRS
        {"GEOGCRS[\"Test\",DATUM[\"World Geodetic System 1984\",ELLIPSOID[\"WGS 84\","
         "6378137,298.257223563]],CS[ellipsoidal,2],AXIS[\"lat\",north],AXIS[\"lon\",east],"
         "ANGLEUNIT[\"degree\",0.0174532925199433]]",
         "Test", true},
        {"EPSG:", "EPSG:", false},
        {"[", "[", false},
        {"+", "+", false},
        {"   ", "", false},
        {"LONG/LAT/X", "LONG/LAT/X", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.geographical, CVqMapProjection::IsGeographical(c.text)) << c.text;
        const std::string name = CVqPRJParser::ShortName(CString(c.text)).str();
        // "unknown" marks proj strings whose short name is not fixed by the test; only a non-empty
        // name is required.
        if (std::string(c.shortName) != "unknown")
            EXPECT_EQ(c.shortName, name) << c.text;
        else
            EXPECT_FALSE(name.empty()) << c.text;
    }
    // A null text is not geographical and does not crash.
    EXPECT_FALSE(CVqMapProjection::IsGeographical(nullptr));
}

// Arbitrary bytes, long texts and broken structures neither crash nor throw.
TEST(VqCart, ArbitraryTextIsHarmless) {
    // Starts with very long texts and truncated structures, then adds 200 generated texts, each
    // also inside a proj prefix and a GEOGCS bracket.
    std::vector<std::string> texts = {std::string(100000, '['), std::string(5000, '+'),
                                      "GEOGCS[\"x\",DATUM[",    "EPSG:4326[",
                                      "+proj=utm +zone=",       "PROJCS[\"a\",GEOGCS[\"b\"]]"};
    // A fixed seed makes every run produce the same texts.
    unsigned seed = 12345;
    for (int n = 0; n < 200; ++n) {
        std::string text;
        // Lengths run 1 to 40 as n cycles through n % 40.
        for (int i = 0; i < 1 + n % 40; ++i) {
            // The unsigned multiply wraps modulo 2^32, a linear congruential step.
            seed = seed * 1103515245u + 12345u;
            // Bytes fall in 1 to 255, never 0, so c_str does not cut a text short.
            text.push_back(static_cast<char>(1 + (seed >> 16) % 255));
        }
        texts.push_back(text);
        texts.push_back("+proj=" + text);
        texts.push_back("GEOGCS[" + text + "]");
    }
    for (const std::string& text : texts) {
        EXPECT_NO_THROW(CVqMapProjection::IsGeographical(text.c_str()));
        EXPECT_NO_THROW(CVqPRJParser::ShortName(CString(text.c_str())));
    }
}

}  // namespace
