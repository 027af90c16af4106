// The map library: short names and the geographical test on every kind of projection text.
#include <gtest/gtest.h>

#include <string>

#include "libs/vqcart/VqCart.h"

namespace {

// Two projection texts in the bracketed well-known-text form, one geographical and one projected,
// each with the name its short name should be.
const char kWgs84Wkt[] =
    "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
    "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]";
const char kUtmWkt[] =
    "PROJCS[\"WGS 84 / UTM zone 32N\",GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\","
    "6378137,298.257223563]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]],"
    "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"latitude_of_origin\",0],"
    "PARAMETER[\"central_meridian\",9],PARAMETER[\"scale_factor\",0.9996],"
    "PARAMETER[\"false_easting\",500000],PARAMETER[\"false_northing\",0],UNIT[\"metre\",1]]";

// One projection text with its expected short name and whether it is geographical; a shortName of
// "unknown" means only that the name must not be empty.
struct Case {
    const char* text;
    const char* shortName;
    bool geographical;
};

TEST(VqCart, ShortNamesAndGeographical) {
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.geographical, CVqMapProjection::IsGeographical(c.text)) << c.text;
        const std::string name = CVqPRJParser::ShortName(CString(c.text)).str();
        // The "+proj=" strings for a datum or zone have no fixed expected name, so for them the
        // test only requires the short name to be non-empty.
        if (std::string(c.shortName) != "unknown")
            EXPECT_EQ(c.shortName, name) << c.text;
        else
            EXPECT_FALSE(name.empty()) << c.text;
    }
    // A null text is not geographical.
    EXPECT_FALSE(CVqMapProjection::IsGeographical(nullptr));
}

}  // namespace
